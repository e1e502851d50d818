#pragma once
// RedoLog — the store's writes as they are acknowledged, appended to a file
// before the answer leaves: a kill -9 loses none of them, while the database
// takes them in a moment later, many in one transaction. Each record is one
// write: its number, its statements with their values, and a
// checksum. A record cut short (the server killed inside the write, or a
// disk that filled up) fails its checksum and ends the log there: what
// follows it was never acknowledged.
//
// Its file's first `reserve` bytes are reserved on the disk and mapped into
// memory: an append is a copy into the mapping, with no system call, and a
// kill -9 loses nothing copied (the pages are the kernel's). The log starts
// over at the front of the file once the database holds every record
// (Clear), so the file keeps its blocks. What an earlier run left behind the last record is told apart by
// its number: records follow each other one number apart. The file is
// readable by its owner only.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace DevServer {

class RedoLog {
public:
    using Value = std::variant<std::int64_t, std::string>;
    struct Statement {
        int sql = 0; // which of the store's statements
        std::vector<Value> values;
    };
    struct Record {
        std::uint64_t number = 0; // rises by one a record, across restarts
        std::vector<Statement> statements;
    };

    // Opens (or makes) the file, with room for `reserve` bytes; throws on
    // failure. Appends start at the front: Read what is there first.
    RedoLog(const std::string& path, std::uint64_t reserve);
    ~RedoLog();
    RedoLog(const RedoLog&) = delete;
    RedoLog& operator=(const RedoLog&) = delete;

    // Every whole record from the front of the file, oldest first, up to the
    // first that is torn or does not follow the one before.
    std::vector<Record> Read() const;
    // Appends the record in one write; throws when it is not wholly written
    // (and then leaves the file as it was).
    void Append(const Record& record);
    void Clear() { end_ = 0; }
    // The bytes of the records appended since the last Clear.
    std::uint64_t Size() const { return end_; }

private:
    std::string path_;
    int fd_ = -1;
    char* mapped_ = nullptr; // the first mappedBytes_ of the file, when they could be reserved
    std::uint64_t mappedBytes_ = 0;
    std::uint64_t end_ = 0;
    std::string bytes_; // the last record appended: kept, so that appends stop allocating
};

} // namespace DevServer
