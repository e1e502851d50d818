/*
 * Turns records into checksummed bytes in a file and back again. Append builds head and body in
 * one buffer, then copies it into the mapping or, where it does not fit there, writes it with
 * pwrite; both reach the same file, so Read needs only pread. AppendBody and ParseBody must agree
 * field by field, since the bytes carry no field names. Reading does not move the append position,
 * which starts at 0, so Read has to come before the first Append overwrites the front.
 */
#include "tools/devserver/RedoLog.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace DevServer {

namespace {

// FNV-1a: enough to tell a whole record from a torn or stale one.
std::uint64_t Checksum(const char* bytes, std::size_t count) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    return hash;
}

// Writes the value in the machine's own byte order and width, so the type passed here must match
// the one given to Reader::Get.
template <typename T>
void Put(std::string& out, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads what was put, in order; fails (false) at the end of the bytes.
class Reader {
public:
    Reader(const char* bytes, std::size_t count) : at_(bytes), end_(bytes + count) {}
    template <typename T>
    bool Get(T& value) {
        // Compares against the bytes left instead of advancing first, so the pointer never passes
        // the end.
        if (static_cast<std::size_t>(end_ - at_) < sizeof value) return false;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool Get(std::string& text, std::uint32_t length) {
        // The length comes from the file and may be garbage; checking it before assign keeps a
        // torn one from causing a huge allocation.
        if (static_cast<std::size_t>(end_ - at_) < length) return false;
        text.assign(at_, length);
        at_ += length;
        return true;
    }
    bool AtEnd() const { return at_ == end_; }

private:
    const char* at_;
    const char* end_;
};

// The fixed underlying type makes Put write a tag of one byte, which ParseBody reads as a uint8_t.
enum : std::uint8_t { kInteger, kText };

// The record's body, after what `body` holds: its number, then each
// statement and its values.
void AppendBody(std::string& body, const RedoLog::Record& record) {
    Put(body, record.number);
    Put(body, static_cast<std::uint32_t>(record.statements.size()));
    for (const RedoLog::Statement& statement : record.statements) {
        Put(body, static_cast<std::uint16_t>(statement.sql));
        Put(body, static_cast<std::uint16_t>(statement.values.size()));
        for (const RedoLog::Value& value : statement.values) {
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                Put(body, kInteger);
                Put(body, *number);
            } else {
                const std::string& text = std::get<std::string>(value);
                Put(body, kText);
                Put(body, static_cast<std::uint32_t>(text.size()));
                body.append(text);
            }
        }
    }
}

// False on a short body, an unknown tag or leftover bytes; the record may then be partly filled
// and must be dropped.
bool ParseBody(Reader& in, RedoLog::Record& record) {
    std::uint32_t statements = 0;
    if (!in.Get(record.number) || !in.Get(statements)) return false;
    for (std::uint32_t s = 0; s < statements; ++s) {
        std::uint16_t sql = 0, values = 0;
        if (!in.Get(sql) || !in.Get(values)) return false;
        RedoLog::Statement& statement = record.statements.emplace_back();
        statement.sql = sql;
        for (std::uint16_t v = 0; v < values; ++v) {
            std::uint8_t type = 0;
            if (!in.Get(type)) return false;
            if (type == kInteger) {
                std::int64_t number = 0;
                if (!in.Get(number)) return false;
                statement.values.emplace_back(number);
            } else {
                std::uint32_t length = 0;
                std::string text;
                if (type != kText || !in.Get(length) || !in.Get(text, length)) return false;
                statement.values.emplace_back(std::move(text));
            }
        }
    }
    return in.AtEnd();
}

} // namespace

RedoLog::RedoLog(const std::string& path, std::uint64_t reserve) : path_(path) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path);
    // Mapped only when its blocks are reserved: a copy into a hole on a full
    // disk would kill the server. Otherwise every append is a write.
    if (posix_fallocate(fd_, 0, static_cast<off_t>(reserve)) != 0) return;
    void* mapping = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (mapping == MAP_FAILED) return;
    mapped_ = static_cast<char*>(mapping);
    mappedBytes_ = reserve;
}

RedoLog::~RedoLog() {
    if (mapped_) munmap(mapped_, mappedBytes_);
    close(fd_);
}

std::vector<RedoLog::Record> RedoLog::Read() const {
    struct stat info {};
    std::string bytes(fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    std::vector<Record> records;
    // Only the bytes really read are parsed, so a failed or short read just ends the log earlier.
    Reader in(bytes.data(), got);
    for (;;) {
        std::uint32_t length = 0;
        std::uint64_t checksum = 0;
        std::string body;
        if (!in.Get(length) || !in.Get(checksum) || !in.Get(body, length)) break;
        Reader fields(body.data(), body.size());
        Record record;
        // The unused zeros of the reserve end the log here: they read as length 0 and checksum 0,
        // but the hash of no bytes is 1469598103934665603.
        if (Checksum(body.data(), body.size()) != checksum || !ParseBody(fields, record)) break;
        // The first record may have any number. If 8 and 9 were written over the equally long 5
        // and 6, the old 7 behind them is whole but is not 10, so reading stops.
        if (!records.empty() && record.number != records.back().number + 1) break;
        records.push_back(std::move(record));
    }
    return records;
}

void RedoLog::Append(const Record& record) {
    // The length and checksum go in front once the body after them is written.
    constexpr std::size_t kHead = sizeof(std::uint32_t) + sizeof(std::uint64_t);
    std::string& bytes = bytes_;
    // Leaves 12 bytes for the head. A record of one statement with one integer has a body of 8 + 4
    // + 2 + 2 + 1 + 8 = 25 bytes, 37 in all.
    bytes.assign(kHead, '\0');
    AppendBody(bytes, record);
    const auto length = static_cast<std::uint32_t>(bytes.size() - kHead);
    const std::uint64_t checksum = Checksum(bytes.data() + kHead, length);
    std::memcpy(bytes.data(), &length, sizeof length);
    std::memcpy(bytes.data() + sizeof length, &checksum, sizeof checksum);
    // A record that would cross the end of the mapping goes wholly through pwrite, never half and
    // half.
    if (end_ + bytes.size() <= mappedBytes_) {
        std::memcpy(mapped_ + end_, bytes.data(), bytes.size());
    } else {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n =
                pwrite(fd_, bytes.data() + written, bytes.size() - written, static_cast<off_t>(end_ + written));
            if (n < 0 && errno == EINTR) continue;
            // A part written stays behind the end: the next append writes over it.
            if (n <= 0) throw std::runtime_error("cannot write " + path_ + ": " + std::strerror(n < 0 ? errno : ENOSPC));
            written += static_cast<std::size_t>(n);
        }
    }
    // Moves only after the whole record is in place, so a throw above leaves Size unchanged.
    end_ += bytes.size();
}

} // namespace DevServer
