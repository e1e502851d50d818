#include "engine/core/LogFile.h"

#include "engine/core/Log.h"
#include "engine/core/LogMarkup.h"

#include <system_error>

namespace Kelvo {

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (std::filesystem::exists(path, error)) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, error);
    }
    std::unique_ptr<LogFile> file(new LogFile(path));
    if (!file->out_) {
        Log::Error("Cannot write the log file " + path.string());
        return nullptr;
    }
    file->listener_ = Log::AddListener([raw = file.get()](LogLevel level, std::string_view message) {
        std::lock_guard lock(raw->mutex_);
        raw->out_ << '[' << Log::LevelName(level) << "] " << LogMarkup::Strip(message) << '\n' << std::flush;
    });
    return file;
}

LogFile::LogFile(std::filesystem::path path) : path_(std::move(path)), out_(path_, std::ios::trunc) {}

LogFile::~LogFile() {
    if (listener_) Log::RemoveListener(listener_);
}

} // namespace Kelvo
