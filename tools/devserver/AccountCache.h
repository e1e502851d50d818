#pragma once
// AccountCache — the store's accounts and token hashes in memory, in front
// of its database, so that a token check or an account look-up takes no
// query. The database stays the truth: the cache is filled from it at start,
// and only the store's writer changes it, inside the transaction that
// changes the database, keeping what it replaced until the transaction ends;
// a rollback puts that back.
#include "tools/devserver/Account.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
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
    // The transaction ended: committed (what was replaced is forgotten) or rolled back (it is put back).
    void Commit();
    void Rollback();

private:
    void PutLocked(const Account& account);
    void EraseLocked(std::int64_t uid);

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::int64_t, Account> accounts_;
    std::unordered_map<std::string, std::int64_t> uids_; // userId → uid
    std::unordered_map<std::string, Token> tokens_;
    // What puts back each change of the open transaction, oldest first
    // (the writer's only: it needs no lock).
    std::vector<std::function<void()>> undo_;
};

} // namespace DevServer
