#pragma once
// DevStore — the development server's accounts, game data, attachments and
// log records in one SQLite file (WAL journal, synchronous=NORMAL), with a
// redo log beside it.
//
// Writes run one at a time, each under a BriefMutex on its own request's
// thread, against the memory (AccountCache: accounts, token hashes, each
// key's version), recording the statements that store it; its record is
// appended to the redo log before the lock is let go. So an answered write
// survives the server's death, kill -9 included (only a crash of the
// machine itself may lose the last ones: neither file is synced per
// request), and no request waits for SQLite. A thread of its own applies the
// records to the database, as many as have gathered in one transaction, and
// the log starts over once the database holds them all; at start the store
// applies what a kill left in the log. Reads ask the database on the
// thread's own connection, side by side, once it holds every write
// answered so far. Another thread folds the journal into the file a few
// times a second.
//
// Work run with Together (a writing route: its token check and its change)
// runs as one write: all of it or nothing.
//
// Tokens are kept as SHA-256 hashes and expire; the data folder is made
// readable by its owner only (it holds device ids).
#include "tools/devserver/Account.h"
#include "tools/devserver/AccountCache.h"
#include "tools/devserver/BriefMutex.h"
#include "tools/devserver/FunctionRef.h"
#include "tools/devserver/RedoLog.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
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

    // Runs the work as one write: every write of this store inside it is
    // stored together, in the redo log (with the writes of other requests)
    // before this returns; what the work throws is rethrown and nothing of
    // it is stored.
    void Together(FunctionRef work);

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
    // Runs the write; returns once its record is in the redo log (rethrowing
    // what it threw, and then nothing of it is stored).
    void Write(FunctionRef write);
    // Adds a statement to the record of the write under way.
    void Record(int sql, std::vector<RedoLog::Value> values);
    // The write under the lock: against the memory, then into the redo log.
    void Commit(FunctionRef write);
    // Runs the records' statements in one transaction, with the number of the last.
    static void Apply(Connection& db, const std::vector<RedoLog::Record>& records);
    void Recover();
    void ApplyRecords();
    // The database refused the records: said once, and the readers waiting fail.
    void Refused(const std::vector<RedoLog::Record>& records, const char* error);
    // Returns once the database holds the record of this number and those
    // before; throws while the database refuses them.
    void WaitApplied(std::uint64_t number);
    // Returns once the database holds every write answered so far.
    void CaughtUp();
    void Checkpoints();
    void UpgradeOlderStore(Connection& db);
    void LoadCache();

    static constexpr std::uint64_t kRedoLimit = 8u << 20; // bytes the log may hold before it starts over
    // How long written records may wait for the applier when nobody reads.
    static constexpr std::chrono::milliseconds kApplyDelay{2};
    // How often the applier tries again records the database refused.
    static constexpr std::chrono::milliseconds kRetryDelay{1000};

    std::string path_;
    std::unique_ptr<Connection> writer_; // the applier's
    std::unique_ptr<RedoLog> redo_;
    BriefMutex writing_;
    std::int64_t tokenSeconds_;
    std::uint64_t generation_;
    AccountCache cache_;
    // The writer's only (it holds writing_):
    RedoLog::Record* recording_ = nullptr;
    std::int64_t nextTokenId_ = 1;
    std::int64_t nextUid_ = 1;
    // The records between the writers and the applier: the latest written
    // first, each naming the one before (owned by the list until the
    // applier takes them all).
    struct Queued {
        RedoLog::Record record;
        Queued* next = nullptr;
    };
    std::atomic<Queued*> queued_{nullptr};
    std::atomic<std::uint64_t> lastNumber_{0};    // the last record written (the writer's)
    std::atomic<std::uint64_t> appliedNumber_{0}; // the last the database holds (the applier's)
    // For waiting on the applier and calling it.
    std::mutex applyMutex_;
    std::condition_variable applyWanted_, applied_;
    bool applyNow_ = false; // someone waits for the applier
    // The database refused the records waiting: reads fail until it takes them.
    bool refusing_ = false;
    bool stopping_ = false;
    std::thread applier_;
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool checkpointsStopping_ = false;
    std::thread checkpoints_;
};

} // namespace DevServer
