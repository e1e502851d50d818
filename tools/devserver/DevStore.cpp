#include "tools/devserver/DevStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace DevServer {

namespace {

// One prepared statement, finalized on every way out.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db) + " in " + sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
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
    sqlite3_stmt* stmt_ = nullptr;
};

std::string RandomHex(int bytes) {
    static std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        const unsigned value = device() & 0xFF;
        text += digits[value >> 4];
        text += digits[value & 0xF];
    }
    return text;
}

constexpr const char* kAccountColumns = "uid, userId, deviceId, userExt, attachment, isDataUploaded, state, timeUnReg";

} // namespace

DevStore::DevStore(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / "devserver.db").string();
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT UNIQUE NOT NULL,"
         " deviceId TEXT, userExt TEXT DEFAULT '', attachment TEXT DEFAULT '', isDataUploaded INTEGER DEFAULT 0,"
         " state INTEGER DEFAULT 0, timeUnReg INTEGER DEFAULT 0)");
    // Account numbers look like real ones from the first.
    Exec("INSERT OR IGNORE INTO sqlite_sequence (name, seq) SELECT 'accounts', 100000 WHERE NOT EXISTS"
         " (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')");
    Exec("CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, uid INTEGER NOT NULL, state INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS gamedata (uid INTEGER NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL,"
         " version INTEGER NOT NULL, PRIMARY KEY (uid, key))");
    Exec("CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY AUTOINCREMENT, batch TEXT, time TEXT, appver TEXT,"
         " pkg TEXT, devId TEXT, message TEXT, zelId TEXT, seq INTEGER)");
}

DevStore::~DevStore() { sqlite3_close(db_); }

void DevStore::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + text + " in " + sql);
    }
}

Account DevStore::ReadAccount(const std::string& where, const std::string& value) {
    Statement query(db_, std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + where + " = ?");
    query.Bind(1, value);
    Account account;
    if (!query.Step()) return account;
    account.uid = query.Int(0);
    account.userId = query.Text(1);
    account.deviceId = query.Text(2);
    account.userExt = query.Text(3);
    account.attachment = query.Text(4);
    account.isDataUploaded = query.Int(5) != 0;
    account.state = static_cast<int>(query.Int(6));
    account.timeUnReg = query.Int(7);
    return account;
}

Account DevStore::FindOrCreate(const std::string& userId, const std::string& deviceId, bool& made) {
    std::lock_guard lock(mutex_);
    Account account = ReadAccount("userId", userId);
    made = account.uid == 0;
    if (!made) return account;
    Statement insert(db_, "INSERT INTO accounts (userId, deviceId) VALUES (?, ?)");
    insert.Bind(1, userId).Bind(2, deviceId).Step();
    return ReadAccount("userId", userId);
}

std::optional<Account> DevStore::Find(const std::string& userId) {
    std::lock_guard lock(mutex_);
    Account account = ReadAccount("userId", userId);
    if (account.uid == 0) return std::nullopt;
    return account;
}

std::optional<Account> DevStore::FindUid(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Account account = ReadAccount("uid", std::to_string(uid));
    if (account.uid == 0) return std::nullopt;
    return account;
}

void DevStore::SetExt(std::int64_t uid, const std::string& ext) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE accounts SET userExt = ? WHERE uid = ?").Bind(1, ext).Bind(2, uid).Step();
}

void DevStore::SetAttachment(std::int64_t uid, const std::string& attachment) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE accounts SET attachment = ? WHERE uid = ?").Bind(1, attachment).Bind(2, uid).Step();
}

void DevStore::MarkDataUploaded(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE accounts SET isDataUploaded = 1 WHERE uid = ?").Bind(1, uid).Step();
}

void DevStore::SetUnregistered(std::int64_t uid, int state, std::int64_t at) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE accounts SET state = ?, timeUnReg = ? WHERE uid = ?")
        .Bind(1, std::int64_t{state}).Bind(2, at).Bind(3, uid).Step();
}

std::string DevStore::IssueToken(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    const std::string token = RandomHex(16);
    Statement(db_, "INSERT INTO tokens (token, uid, state) VALUES (?, ?, 1)").Bind(1, token).Bind(2, uid).Step();
    return token;
}

TokenState DevStore::Check(const std::string& token, std::int64_t& uid) {
    if (token.empty()) return TokenState::Missing;
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT uid, state FROM tokens WHERE token = ?");
    query.Bind(1, token);
    if (!query.Step()) return TokenState::Unknown;
    uid = query.Int(0);
    switch (query.Int(1)) {
        case 1: return TokenState::Valid;
        case 2: return TokenState::Replaced;
        default: return TokenState::Unknown;
    }
}

void DevStore::ReplaceTokens(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE tokens SET state = 2 WHERE uid = ? AND state = 1").Bind(1, uid).Step();
}

void DevStore::ExpireTokens(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE tokens SET state = 0 WHERE uid = ?").Bind(1, uid).Step();
}

int DevStore::Store(std::int64_t uid, const std::string& key, const std::string& text, std::optional<int> version,
                    bool& accepted) {
    std::lock_guard lock(mutex_);
    int stored = -1;
    std::string storedText;
    {
        Statement query(db_, "SELECT version, text FROM gamedata WHERE uid = ? AND key = ?");
        query.Bind(1, uid).Bind(2, key);
        if (query.Step()) {
            stored = static_cast<int>(query.Int(0));
            storedText = query.Text(1);
        }
    }
    const int next = version ? *version : stored + 1;
    // An older copy from a stale device never replaces a newer one, and of
    // two copies as new the first one stays.
    accepted = next > stored || (next == stored && text == storedText);
    if (next <= stored) return stored;
    Statement(db_, "INSERT OR REPLACE INTO gamedata (uid, key, text, version) VALUES (?, ?, ?, ?)")
        .Bind(1, uid).Bind(2, key).Bind(3, text).Bind(4, std::int64_t{next}).Step();
    return next;
}

std::map<std::string, StoredData> DevStore::Load(std::int64_t uid, const std::vector<std::string>& keys) {
    std::map<std::string, StoredData> all = LoadAll(uid);
    std::map<std::string, StoredData> found;
    for (const std::string& key : keys)
        if (auto entry = all.find(key); entry != all.end()) found.insert(*entry);
    return found;
}

std::map<std::string, StoredData> DevStore::LoadAll(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT key, text, version FROM gamedata WHERE uid = ?");
    query.Bind(1, uid);
    std::map<std::string, StoredData> all;
    while (query.Step()) all[query.Text(0)] = StoredData{query.Text(1), static_cast<int>(query.Int(2))};
    return all;
}

void DevStore::DeleteAll(std::int64_t uid) {
    std::lock_guard lock(mutex_);
    Statement(db_, "DELETE FROM gamedata WHERE uid = ?").Bind(1, uid).Step();
}

void DevStore::CopyData(std::int64_t from, std::int64_t to) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT OR REPLACE INTO gamedata (uid, key, text, version) SELECT ?, key, text, version"
                   " FROM gamedata WHERE uid = ?")
        .Bind(1, to).Bind(2, from).Step();
}

void DevStore::AddLogs(const std::vector<LogRecord>& records) {
    std::lock_guard lock(mutex_);
    Exec("BEGIN");
    for (const LogRecord& r : records) {
        Statement(db_, "INSERT INTO logs (batch, time, appver, pkg, devId, message, zelId, seq)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, r.batch).Bind(2, r.time).Bind(3, r.appver).Bind(4, r.pkg).Bind(5, r.devId)
            .Bind(6, r.message).Bind(7, r.zelId).Bind(8, std::int64_t{r.seq}).Step();
    }
    Exec("COMMIT");
}

int DevStore::LogCount() {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT COUNT(*) FROM logs");
    query.Step();
    return static_cast<int>(query.Int(0));
}

std::vector<LogRecord> DevStore::Logs() {
    std::lock_guard lock(mutex_);
    Statement query(db_, "SELECT batch, time, appver, pkg, devId, message, zelId, seq FROM logs ORDER BY id");
    std::vector<LogRecord> records;
    while (query.Step())
        records.push_back(LogRecord{query.Text(0), query.Text(1), query.Text(2), query.Text(3), query.Text(4),
                                    query.Text(5), query.Text(6), static_cast<int>(query.Int(7))});
    return records;
}

} // namespace DevServer
