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

// The account's home from the user database, when it names one.
std::string AccountHome() {
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
    return {};
}

// A folder of this user's own under the temporary directory: made 0700, and
// taken only when it is a real folder owned by this user with no one else's
// access (another local user could have planted a link or a folder there).
// Empty when it is not.
std::string PrivateTemporaryFolder(const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(getuid()));
    mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 077) != 0) {
        Log::Error(folder.string() + " is not this user's private folder: not used");
        return {};
    }
    return folder.string();
}

// Without HOME the account's home; without one, a private temporary folder.
std::string UserHomeData() {
    if (const std::string home = AccountHome(); !home.empty()) return home + "/.local/share/vemt";
    const std::string folder = PrivateTemporaryFolder("vemt-data-");
    if (folder.empty()) {
        Log::Error("No home folder for the saves: set --data-dir or VEMT_DATA_DIR");
        return {};
    }
    Log::Warning("No home folder: saves go to " + folder + "; set --data-dir or VEMT_DATA_DIR to keep them");
    return folder;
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
    std::string path;
    if (!Env("XDG_CACHE_HOME").empty()) path = Env("XDG_CACHE_HOME") + "/vemt";
    else if (!Env("HOME").empty()) path = Env("HOME") + "/.cache/vemt";
    else if (const std::string home = AccountHome(); !home.empty()) path = home + "/.cache/vemt";
    else path = PrivateTemporaryFolder("vemt-cache-");
    if (path.empty()) return path;
    Ensure(path);
    // What is cached came for this player: no one else reads it.
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    return path;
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
