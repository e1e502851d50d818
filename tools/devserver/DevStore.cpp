#include "tools/devserver/DevStore.h"

// SHA256_Init and its kin are deprecated for the EVP interface, which is slower here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>
#include <sqlite3.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace DevServer {

// ---- one connection and its prepared statements --------------------------------------

class DevStore::Connection {
public:
    explicit Connection(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path);
        }
        sqlite3_busy_timeout(db_, 10000);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // The store's own thread checkpoints (DevStore::Checkpoints).
        Exec("PRAGMA wal_autocheckpoint=0");
    }
    ~Connection() {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error("sqlite: " + text + " in " + sql);
        }
    }
    // `sql` is a literal: its address names the statement, so a look-up
    // neither copies nor compares the text.
    sqlite3_stmt* Prepared(const char* sql) {
        sqlite3_stmt*& statement = statements_[sql];
        if (!statement && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_) + " in " + sql);
        return statement;
    }
    sqlite3* db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

namespace {

// One use of a prepared statement: reset and unbound on every way out.
class Query {
public:
    Query(DevStore::Connection& connection, const char* sql)
        : db_(connection.db()), stmt_(connection.Prepared(sql)) {}
    ~Query() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // A text that outlives the query: SQLite reads it where it is instead of copying it.
    Query& BindLasting(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    Query& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int result = sqlite3_step(stmt_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
        return false;
    }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string hex(2 * count, '0');
    for (std::size_t i = 0; i < count; ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return hex;
}

// Straight from the kernel, a few tokens' worth a call: OpenSSL's generator
// takes a lock shared by every thread, and a call per token is a system call
// per login.
std::string RandomHex(std::size_t count) {
    thread_local std::array<unsigned char, 256> bytes;
    thread_local std::size_t used = bytes.size();
    if (count > bytes.size()) throw std::runtime_error("too many random bytes");
    if (used + count > bytes.size()) {
        if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("no random bytes");
        used = 0;
    }
    const std::string hex = Hex(bytes.data() + used, count);
    // Bytes handed out are not kept.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(used), count, 0);
    used += count;
    return hex;
}

std::string Sha256(const std::string& text) {
    // The digest's own functions, on a context on the stack: the EVP
    // interface counts references on one shared object at every call, a
    // cache line every request thread fights for.
    SHA256_CTX context;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (SHA256_Init(&context) != 1 || SHA256_Update(&context, text.data(), text.size()) != 1 ||
        SHA256_Final(digest, &context) != 1)
        throw std::runtime_error("sha256 failed");
    return Hex(digest, sizeof digest);
}

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::atomic<std::uint64_t> nextGeneration{1};
// This thread's connection to each open store.
thread_local std::map<std::uint64_t, std::unique_ptr<DevStore::Connection>> connections;
// The store whose write this thread is running, if any: the writes inside
// it join its record.
thread_local const DevStore* committing = nullptr;

// Every statement a write records, by its number in the redo log: numbers
// are kept, new statements go at the end.
enum Statement : int {
    kInsertAccount, kSetExt, kSetAttachment, kMarkDataUploaded, kSetUnregistered, kIssueToken, kReplaceTokens,
    kExpireTokens, kStoreData, kDeleteAll, kCopyData, kAddLog,
};
constexpr const char* kStatements[] = {
    "INSERT INTO accounts (uid, userId, deviceId) VALUES (?, ?, ?)",
    "UPDATE accounts SET userExt = ? WHERE uid = ?",
    "UPDATE accounts SET attachment = ? WHERE uid = ?",
    "UPDATE accounts SET isDataUploaded = 1 WHERE uid = ?",
    "UPDATE accounts SET state = ?, timeUnReg = ? WHERE uid = ?",
    "INSERT INTO issued_tokens (id, hash, uid, expires) VALUES (?, ?, ?, ?)",
    "UPDATE accounts SET tokensReplacedBelow = ? WHERE uid = ?",
    "UPDATE accounts SET tokensExpiredBelow = ? WHERE uid = ?",
    "INSERT INTO gamedata (uid, key, text, version) VALUES (?, ?, ?, ?)"
    " ON CONFLICT (uid, key) DO UPDATE SET text = excluded.text, version = excluded.version",
    "DELETE FROM gamedata WHERE uid = ?",
    "INSERT OR REPLACE INTO gamedata (uid, key, text, version) SELECT ?, key, text, version FROM gamedata WHERE uid = ?",
    "INSERT INTO logs (batch, time, appver, pkg, devId, message, zelId, seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
};
constexpr int kStatementCount = static_cast<int>(std::size(kStatements));
static_assert(kStatementCount == kAddLog + 1, "one text a statement");

Account AccountOf(const Query& query) {
    Account account;
    account.uid = query.Int(0);
    account.userId = query.Text(1);
    account.deviceId = query.Text(2);
    account.userExt = query.Text(3);
    account.attachment = query.Text(4);
    account.isDataUploaded = query.Int(5) != 0;
    account.state = static_cast<int>(query.Int(6));
    account.timeUnReg = query.Int(7);
    account.tokensReplacedBelow = query.Int(8);
    account.tokensExpiredBelow = query.Int(9);
    return account;
}

} // namespace

DevStore::DevStore(const std::string& folder, std::int64_t tokenSeconds)
    : tokenSeconds_(tokenSeconds), generation_(nextGeneration++) {
    // Left on, SQLite counts every allocation under one global mutex, which
    // the request threads then queue on. Too late (and refused) once SQLite
    // has started in this process.
    // A connection is never used by two threads at once (each thread has its
    // own; the writer's is the applier's): SQLite need not lock around every call.
    static const int counting = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) | sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    (void)counting;
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // Device ids live in here: the owner's only.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    path_ = (fs::path(folder) / "devserver.db").string();
    Connection& db = Db();
    db.Exec("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT UNIQUE NOT NULL,"
            " deviceId TEXT, userExt TEXT DEFAULT '', attachment TEXT DEFAULT '', isDataUploaded INTEGER DEFAULT 0,"
            " state INTEGER DEFAULT 0, timeUnReg INTEGER DEFAULT 0, tokensReplacedBelow INTEGER DEFAULT 0,"
            " tokensExpiredBelow INTEGER DEFAULT 0)");
    // Account numbers look like real ones from the first.
    db.Exec("INSERT OR IGNORE INTO sqlite_sequence (name, seq) SELECT 'accounts', 100000 WHERE NOT EXISTS"
            " (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')");
    // Tokens of older stores were kept in the clear: they go.
    db.Exec("DROP TABLE IF EXISTS tokens");
    // Tokens are looked up in memory only: the table is a log in the order
    // issued, so a login's write lands on its last page and no index, and a
    // bind or an expiry moves a mark of the account instead of every token.
    db.Exec("CREATE TABLE IF NOT EXISTS issued_tokens (id INTEGER PRIMARY KEY, hash TEXT NOT NULL, uid INTEGER NOT NULL,"
            " expires INTEGER NOT NULL)");
    UpgradeOlderStore(db);
    db.Exec("DELETE FROM issued_tokens WHERE expires <= " + std::to_string(NowSeconds()));
    db.Exec("CREATE TABLE IF NOT EXISTS gamedata (uid INTEGER NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL,"
            " version INTEGER NOT NULL, PRIMARY KEY (uid, key)) WITHOUT ROWID");
    db.Exec("CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY AUTOINCREMENT, batch TEXT, time TEXT, appver TEXT,"
            " pkg TEXT, devId TEXT, message TEXT, zelId TEXT, seq INTEGER)");
    // The number of the last redo record the database holds, changed in the
    // transaction that applies it: no record is applied twice.
    db.Exec("CREATE TABLE IF NOT EXISTS redo_applied (number INTEGER NOT NULL)");
    db.Exec("INSERT INTO redo_applied SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM redo_applied)");
    writer_ = std::make_unique<Connection>(path_);
    redo_ = std::make_unique<RedoLog>((fs::path(folder) / "devserver.redo").string(), kRedoLimit);
    Recover();
    LoadCache();
    applier_ = std::thread([this] { ApplyRecords(); });
    checkpoints_ = std::thread([this] { Checkpoints(); });
}

// ---- writes ----------------------------------------------------------------------------

void DevStore::Write(FunctionRef write) {
    if (committing == this) return write();
    const std::lock_guard lock(writing_);
    Commit(write);
}

void DevStore::Together(FunctionRef work) { Write(work); }

void DevStore::Record(int sql, std::vector<RedoLog::Value> values) {
    recording_->statements.push_back(RedoLog::Statement{sql, std::move(values)});
}

// The write runs against memory and records its statements; its record is
// appended to the redo log, and only then does it return: an answer leaves
// once its write is in the file. One that throws takes its changes back.
void DevStore::Commit(FunctionRef write) {
    struct Committing {
        explicit Committing(const DevStore* store) { committing = store; }
        ~Committing() { committing = nullptr; }
    } inWrite(this);
    RedoLog::Record record;
    recording_ = &record;
    try {
        write();
        recording_ = nullptr;
        if (!record.statements.empty()) {
            // The log starts over once the database holds all of it; under
            // steady writes, this write waits for the applier to get there
            // (and fails while the database refuses what the log holds).
            if (redo_->Size() > kRedoLimit) {
                WaitApplied(lastNumber_.load(std::memory_order_relaxed));
                redo_->Clear();
            }
            record.number = lastNumber_.load(std::memory_order_relaxed) + 1;
            redo_->Append(record);
        }
    } catch (...) {
        recording_ = nullptr;
        cache_.Rollback();
        throw;
    }
    if (!record.statements.empty()) {
        // Handed over without a lock: the applier, which may be slow to get
        // its CPU, never holds up a write. It looks by itself a moment later.
        const std::uint64_t number = record.number;
        auto queued = std::make_unique<Queued>(Queued{std::move(record), queued_.load(std::memory_order_relaxed)});
        while (!queued_.compare_exchange_weak(queued->next, queued.get(), std::memory_order_release)) {}
        (void)queued.release(); // the applier's now, and maybe gone already
        lastNumber_.store(number, std::memory_order_release);
    }
    cache_.Commit();
}

// ---- the database takes the records in ---------------------------------------------------

void DevStore::Apply(Connection& db, const std::vector<RedoLog::Record>& records) {
    Query(db, "BEGIN IMMEDIATE").Step();
    try {
        for (const RedoLog::Record& record : records)
            for (const RedoLog::Statement& statement : record.statements) {
                if (statement.sql < 0 || statement.sql >= kStatementCount) throw std::runtime_error("unknown statement");
                Query query(db, kStatements[statement.sql]);
                for (std::size_t i = 0; i < statement.values.size(); ++i) {
                    const int index = static_cast<int>(i) + 1;
                    if (const auto* number = std::get_if<std::int64_t>(&statement.values[i])) query.Bind(index, *number);
                    else query.BindLasting(index, std::get<std::string>(statement.values[i]));
                }
                while (query.Step()) {}
            }
        Query(db, "UPDATE redo_applied SET number = ?").Bind(1, static_cast<std::int64_t>(records.back().number)).Step();
        Query(db, "COMMIT").Step();
    } catch (...) {
        sqlite3_exec(db.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The records a kill left in the redo log that the database does not hold yet.
void DevStore::Recover() {
    Connection& db = *writer_;
    Query applied(db, "SELECT number FROM redo_applied");
    applied.Step();
    std::uint64_t number = static_cast<std::uint64_t>(applied.Int(0));
    std::vector<RedoLog::Record> missing;
    for (RedoLog::Record& record : redo_->Read())
        if (record.number > number) missing.push_back(std::move(record));
    if (!missing.empty()) {
        try {
            Apply(db, missing);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("the database refuses the writes the redo log holds (") + error.what() +
                                     "); they stay in devserver.redo for the next start");
        }
        number = missing.back().number;
    }
    appliedNumber_ = number;
    lastNumber_ = number;
    redo_->Clear();
}

void DevStore::ApplyRecords() {
    std::vector<RedoLog::Record> records; // oldest first; kept when the database refused them
    for (bool stopping = false;;) {
        {
            // A reader waiting for it, or the store closing, calls it at once.
            std::unique_lock lock(applyMutex_);
            applyWanted_.wait_for(lock, kApplyDelay, [this] { return applyNow_ || stopping_; });
            applyNow_ = false;
            stopping = stopping_;
        }
        std::vector<RedoLog::Record> taken;
        for (std::unique_ptr<Queued> queued(queued_.exchange(nullptr, std::memory_order_acquire)); queued;
             queued.reset(queued->next))
            taken.push_back(std::move(queued->record));
        records.insert(records.end(), std::make_move_iterator(taken.rbegin()), std::make_move_iterator(taken.rend()));
        if (records.empty()) {
            if (stopping) return;
            continue;
        }
        try {
            Apply(*writer_, records);
        } catch (const std::exception& error) {
            // Kept, and tried again now and then: the redo log holds them
            // meanwhile (at a stop too, for the next start).
            Refused(records, error.what());
            if (stopping) return;
            std::unique_lock lock(applyMutex_);
            applyWanted_.wait_for(lock, kRetryDelay, [this] { return stopping_; });
            continue;
        }
        appliedNumber_.store(records.back().number, std::memory_order_release);
        records.clear();
        bool refused = false;
        {
            const std::lock_guard lock(applyMutex_);
            refused = std::exchange(refusing_, false);
        }
        if (refused) std::fprintf(stderr, "devserver: the database takes the writes again\n");
        applied_.notify_all();
    }
}

void DevStore::Refused(const std::vector<RedoLog::Record>& records, const char* error) {
    {
        const std::lock_guard lock(applyMutex_);
        if (std::exchange(refusing_, true)) return;
    }
    std::fprintf(stderr,
                 "devserver: the database refuses the writes of redo records %llu to %llu (%s); they stay in"
                 " devserver.redo and are tried again every second and at the next start; until the database"
                 " takes them, reads get an error\n",
                 static_cast<unsigned long long>(records.front().number),
                 static_cast<unsigned long long>(records.back().number), error);
    applied_.notify_all();
}

void DevStore::WaitApplied(std::uint64_t number) {
    if (appliedNumber_.load(std::memory_order_acquire) >= number) return;
    std::unique_lock lock(applyMutex_);
    applyNow_ = true;
    applyWanted_.notify_one();
    applied_.wait(lock, [&] { return appliedNumber_.load(std::memory_order_acquire) >= number || refusing_; });
    if (appliedNumber_.load(std::memory_order_acquire) < number)
        throw std::runtime_error("the database refuses the writes before this request");
}

void DevStore::CaughtUp() { WaitApplied(lastNumber_.load(std::memory_order_acquire)); }

DevStore::~DevStore() {
    {
        const std::lock_guard lock(applyMutex_);
        stopping_ = true;
    }
    applyWanted_.notify_all();
    applier_.join();
    // Nothing is left once the server stopped; were anything, the redo log keeps it.
    for (std::unique_ptr<Queued> queued(queued_.exchange(nullptr)); queued; queued.reset(queued->next)) {}
    {
        const std::lock_guard lock(stopMutex_);
        checkpointsStopping_ = true;
    }
    stopped_.notify_all();
    checkpoints_.join();
    connections.erase(generation_);
}

void DevStore::Checkpoints() {
    Connection& db = Db();
    std::unique_lock lock(stopMutex_);
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(200), [this] { return checkpointsStopping_; }))
        sqlite3_wal_checkpoint_v2(db.db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    connections.erase(generation_);
}

DevStore::Connection& DevStore::Db() {
    std::unique_ptr<Connection>& connection = connections[generation_];
    if (!connection) connection = std::make_unique<Connection>(path_);
    return *connection;
}

namespace {

// Whether the query finds a row (its statement done before anything else runs).
bool Finds(DevStore::Connection& db, const char* sql, const std::string& value) {
    Query query(db, sql);
    return query.Bind(1, value).Step();
}

} // namespace

// A store of the version before has no token marks and keeps one row per
// token with its state: the tokens still valid move over (numbered anew,
// after any mark), the replaced and expired ones go.
void DevStore::UpgradeOlderStore(Connection& db) {
    for (const char* column : {"tokensReplacedBelow", "tokensExpiredBelow"})
        if (!Finds(db, "SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?", column))
            db.Exec(std::string("ALTER TABLE accounts ADD COLUMN ") + column + " INTEGER DEFAULT 0");
    if (!Finds(db, "SELECT 1 FROM sqlite_master WHERE name = ?", "token_hashes")) return;
    db.Exec("BEGIN IMMEDIATE");
    db.Exec("INSERT INTO issued_tokens (hash, uid, expires) SELECT hash, uid, expires FROM token_hashes WHERE state = 1");
    db.Exec("DROP TABLE token_hashes");
    db.Exec("COMMIT");
}

void DevStore::LoadCache() {
    Connection& db = *writer_;
    Query accounts(db, "SELECT uid, userId, deviceId, userExt, attachment, isDataUploaded, state, timeUnReg,"
                       " tokensReplacedBelow, tokensExpiredBelow FROM accounts");
    while (accounts.Step()) {
        const Account account = AccountOf(accounts);
        // A mark may lie past every token still kept: new ones come after it.
        nextTokenId_ = std::max({nextTokenId_, account.tokensReplacedBelow, account.tokensExpiredBelow});
        nextUid_ = std::max(nextUid_, account.uid + 1);
        cache_.Put(account);
    }
    // Numbers of removed accounts are not given again.
    Query sequence(db, "SELECT seq FROM sqlite_sequence WHERE name = 'accounts'");
    if (sequence.Step()) nextUid_ = std::max(nextUid_, sequence.Int(0) + 1);
    Query tokens(db, "SELECT id, hash, uid, expires FROM issued_tokens");
    while (tokens.Step()) {
        nextTokenId_ = std::max(nextTokenId_, tokens.Int(0) + 1);
        cache_.PutToken(tokens.Text(1), AccountCache::Token{tokens.Int(0), tokens.Int(2), tokens.Int(3)});
    }
    Query versions(db, "SELECT uid, key, version FROM gamedata");
    while (versions.Step()) cache_.PutVersion(versions.Int(0), versions.Text(1), versions.Int(2));
    cache_.Commit();
}

Account DevStore::FindOrCreate(const std::string& userId, const std::string& deviceId, bool& made) {
    made = false;
    if (auto known = cache_.Find(userId)) return *known;
    Account account;
    Write([&] {
        // Another request may have made it since.
        if (auto known = cache_.Find(userId)) return void(account = *known);
        account.uid = nextUid_++;
        account.userId = userId;
        account.deviceId = deviceId;
        Record(kInsertAccount, {account.uid, userId, deviceId});
        made = true;
        cache_.Put(account);
    });
    return account;
}

std::optional<Account> DevStore::Find(const std::string& userId) { return cache_.Find(userId); }

void DevStore::SetExt(std::int64_t uid, const std::string& ext) {
    Write([&] {
        Record(kSetExt, {ext, uid});
        cache_.Change(uid, [&](Account& account) { account.userExt = ext; });
    });
}

void DevStore::SetAttachment(std::int64_t uid, const std::string& attachment) {
    Write([&] {
        Record(kSetAttachment, {attachment, uid});
        cache_.Change(uid, [&](Account& account) { account.attachment = attachment; });
    });
}

void DevStore::MarkDataUploaded(std::int64_t uid) {
    Write([&] {
        Record(kMarkDataUploaded, {uid});
        cache_.Change(uid, [](Account& account) { account.isDataUploaded = true; });
    });
}

void DevStore::SetUnregistered(std::int64_t uid, int state, std::int64_t at) {
    Write([&] {
        Record(kSetUnregistered, {std::int64_t{state}, at, uid});
        cache_.Change(uid, [&](Account& account) {
            account.state = state;
            account.timeUnReg = at;
        });
    });
}

DevStore::NewToken DevStore::MakeToken() {
    NewToken token{RandomHex(16), {}};
    token.hash = Sha256(token.text);
    return token;
}

std::string DevStore::IssueToken(std::int64_t uid, const NewToken& token) {
    Write([&] {
        // Numbers a rollback skipped stay unused: only their order counts.
        const std::int64_t id = nextTokenId_++, expires = NowSeconds() + tokenSeconds_;
        Record(kIssueToken, {id, token.hash, uid, expires});
        cache_.PutToken(token.hash, AccountCache::Token{id, uid, expires});
    });
    return token.text;
}

std::string DevStore::TokenHash(const std::string& token) { return Sha256(token); }

TokenState DevStore::Check(const std::string& hash, Account& account) {
    if (hash.empty()) return TokenState::Missing;
    const auto found = cache_.FindToken(hash);
    if (!found) return TokenState::Unknown;
    account = found->second;
    const AccountCache::Token& issued = found->first;
    // An unregistered account's tokens and expired ones no longer work.
    if (account.state == 1 || issued.expires <= NowSeconds() || issued.id < account.tokensExpiredBelow)
        return TokenState::Unknown;
    return issued.id < account.tokensReplacedBelow ? TokenState::Replaced : TokenState::Valid;
}

void DevStore::ReplaceTokens(std::int64_t uid) {
    Write([&] {
        Record(kReplaceTokens, {nextTokenId_, uid});
        cache_.Change(uid, [this](Account& account) { account.tokensReplacedBelow = nextTokenId_; });
    });
}

void DevStore::ExpireTokens(std::int64_t uid) {
    Write([&] {
        Record(kExpireTokens, {nextTokenId_, uid});
        cache_.Change(uid, [this](Account& account) { account.tokensExpiredBelow = nextTokenId_; });
    });
}

std::map<std::string, std::int64_t> DevStore::Store(std::int64_t uid, const std::map<std::string, std::string>& texts) {
    std::map<std::string, std::int64_t> versions;
    Write([&] {
        for (const auto& [key, text] : texts) {
            // The server chooses the version: it counts the key's stored uploads.
            const std::optional<std::int64_t> stored = cache_.Version(uid, key);
            const std::int64_t version = stored ? *stored + 1 : 0;
            Record(kStoreData, {uid, key, text, version});
            cache_.PutVersion(uid, key, version);
            versions[key] = version;
        }
    });
    return versions;
}

std::map<std::string, StoredData> DevStore::Load(std::int64_t uid, const std::vector<std::string>& keys) {
    CaughtUp();
    std::map<std::string, StoredData> found;
    for (const std::string& key : keys) {
        Query query(Db(), "SELECT text, version FROM gamedata WHERE uid = ? AND key = ?");
        query.Bind(1, uid).Bind(2, key);
        if (query.Step()) found[key] = StoredData{query.Text(0), query.Int(1)};
    }
    return found;
}

std::map<std::string, StoredData> DevStore::LoadAll(std::int64_t uid) {
    CaughtUp();
    Query query(Db(), "SELECT key, text, version FROM gamedata WHERE uid = ?");
    query.Bind(1, uid);
    std::map<std::string, StoredData> all;
    while (query.Step()) all[query.Text(0)] = StoredData{query.Text(1), query.Int(2)};
    return all;
}

void DevStore::DeleteAll(std::int64_t uid) {
    Write([&] {
        Record(kDeleteAll, {uid});
        cache_.EraseVersions(uid);
    });
}

void DevStore::CopyData(std::int64_t from, std::int64_t to) {
    Write([&] {
        Record(kCopyData, {to, from});
        cache_.CopyVersions(from, to);
    });
}

void DevStore::AddLogs(const std::vector<LogRecord>& records) {
    Write([&] {
        for (const LogRecord& r : records)
            Record(kAddLog, {r.batch, r.time, r.appver, r.pkg, r.devId, r.message, r.zelId, std::int64_t{r.seq}});
    });
}

int DevStore::LogCount() {
    CaughtUp();
    Query query(Db(), "SELECT COUNT(*) FROM logs");
    query.Step();
    return static_cast<int>(query.Int(0));
}

std::vector<LogRecord> DevStore::Logs() {
    CaughtUp();
    Query query(Db(), "SELECT batch, time, appver, pkg, devId, message, zelId, seq FROM logs ORDER BY id");
    std::vector<LogRecord> records;
    while (query.Step())
        records.push_back(LogRecord{query.Text(0), query.Text(1), query.Text(2), query.Text(3), query.Text(4),
                                    query.Text(5), query.Text(6), static_cast<int>(query.Int(7))});
    return records;
}

} // namespace DevServer
