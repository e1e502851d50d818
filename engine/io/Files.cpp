/*
 * Reads whole files, renames damaged ones out of the way and replaces files through a temporary
 * one beside them. The functions share no state and report failure by their return value; only the
 * writer logs.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Kelvo {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it comes back as an empty string
    // rather than none.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& path, std::string* why) {
    std::filesystem::path kept = path;
    kept += ".bad";
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as a taken name. With
    // .bad and .bad.1 present the loop ends at .bad.2.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++n) {
        kept = path;
        kept += ".bad." + std::to_string(n);
    }
    std::filesystem::rename(path, kept, error);
    if (!error) return kept;
    if (why) *why = error.message();
    return std::nullopt;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents) {
    std::error_code error;
    // An error here is not checked; a folder that is still absent makes the open below fail.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    auto fail = [&](const char* step) {
        Log::Error("Cannot write " + path.string() + " (" + step + "): " + std::strerror(errno));
        return false;
    };
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open");
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        // write may take only part: of 10 bytes with 4 written, the next round starts at byte 4
        // with 6 left.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            std::filesystem::remove(temporary, error);
            return fail("write");
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Flushed before the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::filesystem::remove(temporary, error);
        return fail("flush");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return fail("rename");
    }
    return true;
}

} // namespace Kelvo
