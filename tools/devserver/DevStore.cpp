#include "tools/devserver/DevStore.h"

#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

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
    // Fetched once: an implicit fetch on every call takes OpenSSL's global lock.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!sha256 || EVP_Digest(text.data(), text.size(), digest, &length, sha256, nullptr) != 1)
        throw std::runtime_error("sha256 failed");
    return Hex(digest, length);
}

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::atomic<std::uint64_t> nextGeneration{1};
// This thread's connection to each open store.
thread_local std::map<std::uint64_t, std::unique_ptr<DevStore::Connection>> connections;
// The store whose group this thread is committing, if any: its calls then
// read and write in that transaction.
thread_local const DevStore* committing = nullptr;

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
    : commits_([this](const std::vector<GroupCommit::Pending*>& group) { Commit(group); }),
      tokenSeconds_(tokenSeconds), generation_(nextGeneration++) {
    // Left on, SQLite counts every allocation under one global mutex, which
    // the request threads then queue on. Too late (and refused) once SQLite
    // has started in this process.
    // A connection is never used by two threads at once (each thread has its
    // own; the writer's is used by one leader at a time): SQLite need not lock
    // around every call.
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
    writer_ = std::make_unique<Connection>(path_);
    LoadCache();
    checkpoints_ = std::thread([this] { Checkpoints(); });
}

// ---- group commit ----------------------------------------------------------------------

void DevStore::Write(const std::function<void(Connection&)>& write) {
    if (committing == this) return write(*writer_);
    commits_.Run([&] { write(*writer_); });
}

void DevStore::Together(const std::function<void()>& work) {
    Write([&](Connection&) { work(); });
}

std::exception_ptr DevStore::CommitTogether(const std::vector<GroupCommit::Pending*>& writes) {
    Connection& db = *writer_;
    struct Committing {
        explicit Committing(const DevStore* store) { committing = store; }
        ~Committing() { committing = nullptr; }
    } inTransaction(this);
    try {
        Query(db, "BEGIN IMMEDIATE").Step();
        for (GroupCommit::Pending* pending : writes) (*pending->write)();
        Query(db, "COMMIT").Step();
        cache_.Commit();
        return nullptr;
    } catch (...) {
        sqlite3_exec(db.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        cache_.Rollback();
        return std::current_exception();
    }
}

void DevStore::Commit(const std::vector<GroupCommit::Pending*>& group) {
    const std::exception_ptr failure = CommitTogether(group);
    if (!failure) return;
    if (group.size() == 1) {
        group.front()->failure = failure;
        return;
    }
    // One write threw (or the commit failed): each goes again in a
    // transaction of its own, so only what fails is refused.
    for (GroupCommit::Pending* pending : group) pending->failure = CommitTogether({pending});
}

DevStore::~DevStore() {
    {
        const std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    checkpoints_.join();
    connections.erase(generation_);
}

void DevStore::Checkpoints() {
    Connection& db = Db();
    std::unique_lock lock(stopMutex_);
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; }))
        sqlite3_wal_checkpoint_v2(db.db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    connections.erase(generation_);
}

DevStore::Connection& DevStore::Db() {
    if (committing == this) return *writer_;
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
    Connection& db = Db();
    Query accounts(db, "SELECT uid, userId, deviceId, userExt, attachment, isDataUploaded, state, timeUnReg,"
                       " tokensReplacedBelow, tokensExpiredBelow FROM accounts");
    while (accounts.Step()) {
        const Account account = AccountOf(accounts);
        // A mark may lie past every token still kept: new ones come after it.
        nextTokenId_ = std::max({nextTokenId_, account.tokensReplacedBelow, account.tokensExpiredBelow});
        cache_.Put(account);
    }
    Query tokens(db, "SELECT id, hash, uid, expires FROM issued_tokens");
    while (tokens.Step()) {
        nextTokenId_ = std::max(nextTokenId_, tokens.Int(0) + 1);
        cache_.PutToken(tokens.Text(1), AccountCache::Token{tokens.Int(0), tokens.Int(2), tokens.Int(3)});
    }
    cache_.Commit();
}

Account DevStore::FindOrCreate(const std::string& userId, const std::string& deviceId, bool& made) {
    made = false;
    if (auto known = cache_.Find(userId)) return *known;
    Account account;
    Write([&](Connection& db) {
        // Another request may have made it since.
        if (auto known = cache_.Find(userId)) return void(account = *known);
        Query(db, "INSERT INTO accounts (userId, deviceId) VALUES (?, ?)").Bind(1, userId).Bind(2, deviceId).Step();
        made = true;
        account.uid = sqlite3_last_insert_rowid(db.db());
        account.userId = userId;
        account.deviceId = deviceId;
        cache_.Put(account);
    });
    return account;
}

std::optional<Account> DevStore::Find(const std::string& userId) { return cache_.Find(userId); }

void DevStore::SetExt(std::int64_t uid, const std::string& ext) {
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET userExt = ? WHERE uid = ?").Bind(1, ext).Bind(2, uid).Step();
        cache_.Change(uid, [&](Account& account) { account.userExt = ext; });
    });
}

void DevStore::SetAttachment(std::int64_t uid, const std::string& attachment) {
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET attachment = ? WHERE uid = ?").Bind(1, attachment).Bind(2, uid).Step();
        cache_.Change(uid, [&](Account& account) { account.attachment = attachment; });
    });
}

void DevStore::MarkDataUploaded(std::int64_t uid) {
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET isDataUploaded = 1 WHERE uid = ?").Bind(1, uid).Step();
        cache_.Change(uid, [](Account& account) { account.isDataUploaded = true; });
    });
}

void DevStore::SetUnregistered(std::int64_t uid, int state, std::int64_t at) {
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET state = ?, timeUnReg = ? WHERE uid = ?")
            .Bind(1, std::int64_t{state}).Bind(2, at).Bind(3, uid).Step();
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
    Write([&](Connection& db) {
        // Numbers a rollback skipped stay unused: only their order counts.
        const std::int64_t id = nextTokenId_++, expires = NowSeconds() + tokenSeconds_;
        Query(db, "INSERT INTO issued_tokens (id, hash, uid, expires) VALUES (?, ?, ?, ?)")
            .Bind(1, id).Bind(2, token.hash).Bind(3, uid).Bind(4, expires).Step();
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
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET tokensReplacedBelow = ? WHERE uid = ?").Bind(1, nextTokenId_).Bind(2, uid).Step();
        cache_.Change(uid, [this](Account& account) { account.tokensReplacedBelow = nextTokenId_; });
    });
}

void DevStore::ExpireTokens(std::int64_t uid) {
    Write([&](Connection& db) {
        Query(db, "UPDATE accounts SET tokensExpiredBelow = ? WHERE uid = ?").Bind(1, nextTokenId_).Bind(2, uid).Step();
        cache_.Change(uid, [this](Account& account) { account.tokensExpiredBelow = nextTokenId_; });
    });
}

std::map<std::string, std::int64_t> DevStore::Store(std::int64_t uid, const std::map<std::string, std::string>& texts) {
    std::map<std::string, std::int64_t> versions;
    Write([&](Connection& db) {
        for (const auto& [key, text] : texts) {
            // The server chooses the version: it counts the key's stored uploads.
            Query upsert(db, "INSERT INTO gamedata (uid, key, text, version) VALUES (?, ?, ?, 0)"
                             " ON CONFLICT (uid, key) DO UPDATE SET text = excluded.text, version = version + 1"
                             " RETURNING version");
            upsert.Bind(1, uid).Bind(2, key).Bind(3, text);
            if (upsert.Step()) versions[key] = upsert.Int(0);
            while (upsert.Step()) {}
        }
    });
    return versions;
}

std::map<std::string, StoredData> DevStore::Load(std::int64_t uid, const std::vector<std::string>& keys) {
    std::map<std::string, StoredData> found;
    for (const std::string& key : keys) {
        Query query(Db(), "SELECT text, version FROM gamedata WHERE uid = ? AND key = ?");
        query.Bind(1, uid).Bind(2, key);
        if (query.Step()) found[key] = StoredData{query.Text(0), query.Int(1)};
    }
    return found;
}

std::map<std::string, StoredData> DevStore::LoadAll(std::int64_t uid) {
    Query query(Db(), "SELECT key, text, version FROM gamedata WHERE uid = ?");
    query.Bind(1, uid);
    std::map<std::string, StoredData> all;
    while (query.Step()) all[query.Text(0)] = StoredData{query.Text(1), query.Int(2)};
    return all;
}

void DevStore::DeleteAll(std::int64_t uid) {
    Write([&](Connection& db) {
        Query(db, "DELETE FROM gamedata WHERE uid = ?").Bind(1, uid).Step();
    });
}

void DevStore::CopyData(std::int64_t from, std::int64_t to) {
    Write([&](Connection& db) {
        Query(db, "INSERT OR REPLACE INTO gamedata (uid, key, text, version) SELECT ?, key, text, version"
                    " FROM gamedata WHERE uid = ?")
            .Bind(1, to).Bind(2, from).Step();
    });
}

void DevStore::AddLogs(const std::vector<LogRecord>& records) {
    Write([&](Connection& db) {
        for (const LogRecord& r : records) {
            Query(db, "INSERT INTO logs (batch, time, appver, pkg, devId, message, zelId, seq)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, r.batch).Bind(2, r.time).Bind(3, r.appver).Bind(4, r.pkg).Bind(5, r.devId)
                .Bind(6, r.message).Bind(7, r.zelId).Bind(8, std::int64_t{r.seq}).Step();
        }
    });
}

int DevStore::LogCount() {
    Query query(Db(), "SELECT COUNT(*) FROM logs");
    query.Step();
    return static_cast<int>(query.Int(0));
}

std::vector<LogRecord> DevStore::Logs() {
    Query query(Db(), "SELECT batch, time, appver, pkg, devId, message, zelId, seq FROM logs ORDER BY id");
    std::vector<LogRecord> records;
    while (query.Step())
        records.push_back(LogRecord{query.Text(0), query.Text(1), query.Text(2), query.Text(3), query.Text(4),
                                    query.Text(5), query.Text(6), static_cast<int>(query.Int(7))});
    return records;
}

} // namespace DevServer
