#pragma once
// DevStore — the development server's accounts, game data, attachments and
// log records in one SQLite file (WAL journal, synchronous=NORMAL: a commit
// survives the server's death, kill -9 included; only a crash of the machine
// itself may lose the last commits). Each thread of the HTTP server has its
// own connection with its statements prepared once, and reads side by side.
// Writes go through a GroupCommit on one writer connection: the writes
// waiting together share one transaction, and each returns only once it is
// committed. Work run with Together (a writing route: its token check and
// its change) reads on the writer's connection inside that transaction,
// whose pages stay cached, where a reader's cache is dropped by every
// commit. Another thread folds the journal into the file a few times a
// second, so no request pays for a checkpoint.
//
// Accounts and token hashes are also kept in an AccountCache, so that a
// login or a token check asks the database nothing; the writes still go to
// the database first, in the same transaction.
//
// Tokens are kept as SHA-256 hashes and expire; the data folder is made
// readable by its owner only (it holds device ids).
#include "tools/devserver/Account.h"
#include "tools/devserver/AccountCache.h"
#include "tools/devserver/GroupCommit.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace DevServer {

// Whether a token is known and still valid, and whose it is.
enum class TokenState { Missing, Unknown, Replaced, Valid };

struct StoredData {
    std::string text;
    std::int64_t version = 0;
};

struct LogRecord {
    std::string batch, time, appver, pkg, devId, message, zelId;
    int seq = 0;
};

class DevStore {
public:
    // Opens (or makes) "<folder>/devserver.db"; throws on failure. A token
    // lasts `tokenSeconds`.
    explicit DevStore(const std::string& folder, std::int64_t tokenSeconds = 7 * 24 * 3600);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    // Runs the work as one write: every call of this store inside it reads
    // and writes in one transaction, committed (with the writes of other
    // requests) before this returns; what the work throws is rethrown and
    // nothing of it is stored.
    void Together(const std::function<void()>& work);

    // ---- accounts --------------------------------------------------------
    // The account of the user id, made when missing; `made` says which.
    Account FindOrCreate(const std::string& userId, const std::string& deviceId, bool& made);
    std::optional<Account> Find(const std::string& userId);
    void SetExt(std::int64_t uid, const std::string& ext);
    void SetAttachment(std::int64_t uid, const std::string& attachment);
    void MarkDataUploaded(std::int64_t uid);
    // State 1 unregisters the account (its tokens stop working), 0 takes it back.
    void SetUnregistered(std::int64_t uid, int state, std::int64_t at);

    // ---- tokens ------------------------------------------------------------
    // A token not yet stored, made before a write so the write need not wait for it.
    struct NewToken {
        std::string text, hash;
    };
    static NewToken MakeToken();
    // Stores the token for the account; its text.
    std::string IssueToken(std::int64_t uid, const NewToken& token = MakeToken());
    // The hash a token is kept under (made outside a write, which then waits for no hashing).
    static std::string TokenHash(const std::string& token);
    // The state of the token of this hash (none: empty); for a valid one, its account.
    TokenState Check(const std::string& hash, Account& account);
    // Every token of the account stops working with "replaced".
    void ReplaceTokens(std::int64_t uid);
    void ExpireTokens(std::int64_t uid);

    // ---- game data ----------------------------------------------------------
    // Stores the texts, each at its stored version plus one (the first at 0),
    // in one transaction; the versions now stored.
    std::map<std::string, std::int64_t> Store(std::int64_t uid, const std::map<std::string, std::string>& texts);
    std::map<std::string, StoredData> Load(std::int64_t uid, const std::vector<std::string>& keys);
    std::map<std::string, StoredData> LoadAll(std::int64_t uid);
    void DeleteAll(std::int64_t uid);
    // Copies every key of one account over another's.
    void CopyData(std::int64_t from, std::int64_t to);

    // ---- logs -------------------------------------------------------------------
    void AddLogs(const std::vector<LogRecord>& records);
    int LogCount();
    std::vector<LogRecord> Logs();

    class Connection;

private:
    Connection& Db();
    // Runs the write in the next group commit; returns once it is committed
    // (rethrowing what it threw).
    void Write(const std::function<void(Connection&)>& write);
    void Commit(const std::vector<GroupCommit::Pending*>& group);
    // Runs the writes in one transaction and commits it; what was thrown
    // (everything rolled back), or null.
    std::exception_ptr CommitTogether(const std::vector<GroupCommit::Pending*>& writes);
    void Checkpoints();
    void UpgradeOlderStore(Connection& db);
    void LoadCache();

    std::string path_;
    std::unique_ptr<Connection> writer_; // used by the request that commits
    GroupCommit commits_;
    std::int64_t tokenSeconds_;
    std::uint64_t generation_;
    AccountCache cache_;
    std::int64_t nextTokenId_ = 1; // the writer's only
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread checkpoints_;
};

} // namespace DevServer
