#include "engine/io/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kelvo {
namespace {

struct PathState {
    std::optional<std::string> persistent;
    std::optional<std::string> packaged;
};

PathState& S() {
    static PathState state;
    return state;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Ensure(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Error("Cannot create folder " + path + ": " + error.message());
    return path;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : self.parent_path();
}

// Without HOME the account's home from the user database; without one, a
// folder of this user's own under the temporary directory, never a shared one.
std::string UserHomeData() {
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return std::string(user->pw_dir) + "/.local/share/vemt";
    const auto folder = std::filesystem::temp_directory_path() / ("vemt-data-" + std::to_string(getuid()));
    mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        Log::Error("No home folder and " + folder.string() + " is not this user's own: set --data-dir or VEMT_DATA_DIR");
        return {};
    }
    Log::Warning("No home folder: saves go to " + folder.string() + "; set --data-dir or VEMT_DATA_DIR to keep them");
    return folder.string();
}

} // namespace

std::string Paths::persistentDataPath() {
    auto& s = S();
    if (!s.persistent) {
        std::string path = Env("VEMT_DATA_DIR");
        if (path.empty() && !Env("XDG_DATA_HOME").empty()) path = Env("XDG_DATA_HOME") + "/vemt";
        if (path.empty() && !Env("HOME").empty()) path = Env("HOME") + "/.local/share/vemt";
        if (path.empty()) path = UserHomeData();
        s.persistent = Ensure(path);
    }
    return *s.persistent;
}

std::string Paths::packagedDataPath() {
    auto& s = S();
    if (!s.packaged) {
        std::string path = Env("VEMT_PACKAGED_DIR");
        s.packaged = path.empty() ? (ExecutableFolder() / "packaged").string() : path;
    }
    return *s.packaged;
}

std::filesystem::path Paths::executableFolder() { return ExecutableFolder(); }

std::string Paths::temporaryCachePath() {
    std::string base = Env("TMPDIR");
    // Per user: a shared /tmp name could be taken over by someone else.
    std::string folder = "vemt-" + std::to_string(getuid());
    return Ensure((std::filesystem::path(base.empty() ? "/tmp" : base) / folder).string());
}

bool Paths::IsWritable(const std::string& folder) {
    if (folder.empty()) return false;
    const std::filesystem::path probe = std::filesystem::path(folder) / ".vemt-write-check";
    const bool written = static_cast<bool>(std::ofstream(probe) << "ok");
    std::error_code error;
    std::filesystem::remove(probe, error);
    return written;
}

void Paths::SetPersistentDataPath(std::string path) { S().persistent = Ensure(path); }
void Paths::SetPackagedDataPath(std::string path) { S().packaged = std::move(path); }
void Paths::Reset() { S() = PathState{}; }

} // namespace Kelvo
