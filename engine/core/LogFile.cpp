/*
 * Writes the log to a private file for as long as the object lives. Open moves the last run's file
 * aside, creates an empty one, opens the stream on it, and only then subscribes to Log for new
 * lines and for the call to forget. The mutex keeps Clear and the listener, which may run on any
 * thread, from using the stream at once.
 */
#include "engine/core/LogFile.h"

#include "engine/core/Log.h"
#include "engine/core/LogMarkup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Kelvo {

namespace {

// The log holds personal lines: only the player may read it, and a link
// planted in its place is not written through.
bool CreatePrivate(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode passed to open counts only for a newly created file, so an existing one is brought
    // to 0600 here.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path Previous(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    // Appends to the name itself: "game.log" becomes "game.log.1".
    previous += ".1";
    return previous;
}

} // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // symlink_status looks at the link, not its target, so only a real file is moved aside.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
        std::filesystem::rename(path, Previous(path), error);
        std::filesystem::permissions(Previous(path), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     error);
    }
    if (!CreatePrivate(path)) {
        Log::Error("Cannot write the log file " + path.string());
        return nullptr;
    }
    std::unique_ptr<LogFile> file(new LogFile(path));
    if (!file->out_) {
        Log::Error("Cannot write the log file " + path.string());
        return nullptr;
    }
    // The raw pointer stays good because the destructor removes this listener first.
    file->listener_ = Log::AddListener([raw = file.get()](LogLevel level, std::string_view message) {
        std::lock_guard lock(raw->mutex_);
        raw->out_ << '[' << Log::LevelName(level) << "] " << LogMarkup::Strip(message) << '\n' << std::flush;
    });
    file->forgetting_ = Log::historyForgotten().Add([raw = file.get()] { raw->Clear(); });
    return file;
}

// Appending: a file cut to nothing by Clear goes on from its new end.
LogFile::LogFile(std::filesystem::path path) : path_(std::move(path)), out_(path_, std::ios::app) {}

LogFile::~LogFile() {
    // Both subscriptions end before the members go; an id still 0 means Open gave up before
    // subscribing.
    if (forgetting_) Log::historyForgotten().Remove(forgetting_);
    if (listener_) Log::RemoveListener(listener_);
}

void LogFile::Clear() {
    std::lock_guard lock(mutex_);
    out_.flush();
    std::error_code error;
    std::filesystem::resize_file(path_, 0, error);
    std::filesystem::remove(Previous(path_), error);
}

} // namespace Kelvo
