#pragma once
// AccountCache — the store's accounts, token hashes and the version of each
// stored key in memory, in front of its database, so that a token check, an
// account look-up or an upload's version takes no query. It is filled from
// the database at start; after that only the store's writer (one at a time)
// changes it, in the write that records the same change for the redo log,
// keeping what it replaced until the write is in the log; a rollback puts
// that back.
#include "tools/devserver/Account.h"
#include "tools/devserver/WriterFirstMutex.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace DevServer {

class AccountCache {
public:
    struct Token {
        std::int64_t id = 0; // in the order issued; the account's marks say which still work
        std::int64_t uid = 0;
        std::int64_t expires = 0;
    };

    std::optional<Account> Find(const std::string& userId) const;
    std::optional<Account> Find(std::int64_t uid) const;
    // The token of this hash and its account.
    std::optional<std::pair<Token, Account>> FindToken(const std::string& hash) const;

    // ---- the writer's changes, undone by Rollback ---------------------------------
    void Put(const Account& account);
    // Applies the change to the account of the uid, if there is one.
    void Change(std::int64_t uid, const std::function<void(Account&)>& change);
    void PutToken(const std::string& hash, const Token& token);
    // The stored version of the key (the writer's only: it takes no lock).
    std::optional<std::int64_t> Version(std::int64_t uid, const std::string& key) const;
    void PutVersion(std::int64_t uid, const std::string& key, std::int64_t version);
    void EraseVersions(std::int64_t uid);
    // The versions of one account's keys over another's, as a copy of its data.
    void CopyVersions(std::int64_t from, std::int64_t to);
    // The transaction ended: committed (what was replaced is forgotten) or
    // rolled back (it is put back).
    void Commit();
    void Rollback();

private:
    void PutLocked(const Account& account);
    void EraseLocked(std::int64_t uid);

    mutable WriterFirstMutex mutex_;
    std::unordered_map<std::int64_t, Account> accounts_;
    std::unordered_map<std::string, std::int64_t> uids_; // userId → uid
    std::unordered_map<std::string, Token> tokens_;
    std::unordered_map<std::int64_t, std::map<std::string, std::int64_t>> versions_; // uid → key → version
    // What puts back each change of the open transaction, oldest first
    // (the writer's only: it needs no lock).
    std::vector<std::function<void()>> undo_;
};

} // namespace DevServer
