#pragma once
// DevStore — the development server's accounts, game data, attachments and
// log records in one SQLite file (WAL journal), so a restart loses nothing.
// Every call runs under one lock: the HTTP server answers on many threads.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace DevServer {

struct Account {
    std::int64_t uid = 0;
    std::string userId;
    std::string deviceId;
    std::string userExt;
    std::string attachment;
    bool isDataUploaded = false;
    int state = 0; // 1 once unregistered
    std::int64_t timeUnReg = 0;
};

// Whether a token is known and still valid, and whose it is.
enum class TokenState { Missing, Unknown, Replaced, Valid };

struct StoredData {
    std::string text;
    int version = 0;
};

struct LogRecord {
    std::string batch, time, appver, pkg, devId, message, zelId;
    int seq = 0;
};

class DevStore {
public:
    // Opens (or makes) "<folder>/devserver.db"; throws on failure.
    explicit DevStore(const std::string& folder);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    // ---- accounts --------------------------------------------------------
    // The account of the user id, made when missing; `made` says which.
    Account FindOrCreate(const std::string& userId, const std::string& deviceId, bool& made);
    std::optional<Account> Find(const std::string& userId);
    std::optional<Account> FindUid(std::int64_t uid);
    void SetExt(std::int64_t uid, const std::string& ext);
    void SetAttachment(std::int64_t uid, const std::string& attachment);
    void MarkDataUploaded(std::int64_t uid);
    void SetUnregistered(std::int64_t uid, int state, std::int64_t at);

    // ---- tokens ------------------------------------------------------------
    std::string IssueToken(std::int64_t uid);
    TokenState Check(const std::string& token, std::int64_t& uid);
    // Every token of the account stops working with "replaced".
    void ReplaceTokens(std::int64_t uid);
    void ExpireTokens(std::int64_t uid);

    // ---- game data ----------------------------------------------------------
    // Stores the text when the client's version is newer than the stored one
    // (no version: the stored one plus one); returns the version now stored
    // and whether it is this text.
    int Store(std::int64_t uid, const std::string& key, const std::string& text, std::optional<int> version,
              bool& accepted);
    std::map<std::string, StoredData> Load(std::int64_t uid, const std::vector<std::string>& keys);
    std::map<std::string, StoredData> LoadAll(std::int64_t uid);
    void DeleteAll(std::int64_t uid);
    // Copies every key of one account over another's.
    void CopyData(std::int64_t from, std::int64_t to);

    // ---- logs -------------------------------------------------------------------
    void AddLogs(const std::vector<LogRecord>& records);
    int LogCount();
    std::vector<LogRecord> Logs();

private:
    void Exec(const std::string& sql);
    Account ReadAccount(const std::string& where, const std::string& value);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

} // namespace DevServer
