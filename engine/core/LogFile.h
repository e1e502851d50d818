#pragma once
// Kelvo::LogFile — the whole log, every level, written to a file while the
// object lives: lines as the filter left them, markup stripped, each one
// flushed so a crash keeps what came before it. The previous run's file is
// kept beside it with ".1" appended.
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

private:
    explicit LogFile(std::filesystem::path path);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::ofstream out_;
    int listener_ = 0;
};

} // namespace Kelvo
