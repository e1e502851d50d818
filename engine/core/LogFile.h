#pragma once
// Kelvo::LogFile — the whole log, every level, written to a file while the
// object lives: lines as the filter left them, markup stripped, each one
// flushed so a crash keeps what came before it. The previous run's file is
// kept beside it with ".1" appended. Both are the player's alone (0600), and
// both are emptied when the log's history is forgotten (Log::ForgetHistory).
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace Kelvo {

class LogFile {
public:
    // Null (logged) when the file cannot be made.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Empties the file and removes the previous run's.
    void Clear();

private:
    explicit LogFile(std::filesystem::path path);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::ofstream out_;
    int listener_ = 0;
    int forgetting_ = 0;
};

} // namespace Kelvo
