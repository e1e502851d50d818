/*
 * Does the local file work behind one shared manager: saving, reading, copying, moving, deleting
 * and listing. Whole-file saves meet in WriteAtomically, which prepares the folder, fills a
 * temporary neighbour and renames it over the target, while SaveLine appends straight to the file.
 * Failed saves here end in ShowSaveError, which logs them and spaces out the toast by a stored
 * time. Copies, moves and most deletions let filesystem_error reach the caller. Listings pass an
 * extension filter to a flat or a recursive walker. Enciphered files go to FileCipher, and
 * key-value calls go to functions that have to be plugged in beforehand.
 */
#include "data/files/FileManager.h"

#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/files/FilePathHelper.h"
#include "data/text/StringTools.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Framework {

namespace {

// The last "/" decides, and "\" counts just when the path holds no "/", so "a/b\c.txt" gives "a".
// A file at the root such as "/x" gives the empty text as well, which CheckFileSavePath takes as
// nothing to create.
std::string FolderPart(const std::string& path) {
    auto at = path.rfind('/');
    if (at == std::string::npos) at = path.rfind('\\');
    // A bare file name has no folder to create.
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    // One write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte
    // 4 with 6 left. With size 0 the loop is skipped and the result is true, so saving an empty
    // text still produces a file.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before any byte went out, so the same range is tried
            // again instead of failing the save.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Whether both paths name one file, however spelt ("a", "./a", a link to it).
bool SameFile(const std::string& source, const std::string& target) {
    std::error_code error;
    // The error-code overload answers false instead of throwing when the target does not exist
    // yet, so a first copy or move goes ahead.
    return fs::equivalent(source, target, error);
}

std::string ExtensionOf(const fs::path& file) {
    return FilePathHelper::GetExName(file.generic_string());
}

// The folder's own files first, then each subfolder's whole list in turn.
template <class Keep>
void CollectFiles(const fs::path& folder, const Keep& keep, std::vector<std::string>& out) {
    // Subfolders wait here until the loop ends; descending at once would mix deeper files in
    // between this folder's own. Within one folder the order is whatever the iterator yields, so
    // callers needing a fixed order must sort.
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) subfolders.push_back(entry.path());
        else if (keep(ExtensionOf(entry.path()))) out.push_back(entry.path().string());
    }
    for (const auto& sub : subfolders) CollectFiles(sub, keep, out);
}

// The files directly in the folder whose extension the filter keeps, "\" turned into "/".
template <class Keep>
std::vector<std::string> DirectFiles(const std::string& folder, const Keep& keep) {
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder gives an empty list here, unlike the optional-returning listings, which
    // answer nullopt.
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && keep(ExtensionOf(entry.path())))
            files.push_back(StringTools::ChangePathFormat(entry.path().string()));
    return files;
}

// Lowers the wanted extensions once before a walk, so the filter lowers just the extension of the
// file at hand.
std::vector<std::string> Lowered(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& text : texts) out.push_back(StringTools::ToLower(text));
    return out;
}

} // namespace

FileManager& FileManager::Instance() {
    static FileManager instance;
    return instance;
}

bool FileManager::IsFileExists(const std::string& path) const {
    std::error_code error;
    // With an error code passed, a missing path or a failing lookup reads as false and nothing is
    // thrown. Folders are false too.
    return fs::is_regular_file(path, error);
}

bool FileManager::IsDirectoryExists(const std::string& folder) const {
    std::error_code error;
    return fs::is_directory(folder, error);
}

std::int64_t FileManager::GetFileSize(const std::string& path) const {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file and an empty one both give 0; IsFileExists tells them apart.
    return error ? 0 : static_cast<std::int64_t>(size);
}

// Throws filesystem_error when the folder cannot be made. WriteAtomically and ClearSavePath turn
// that into false and a save error, whereas CopyFile passes it on to its caller.
void FileManager::CheckFileSavePath(const std::string& path, bool deleteBlocking) const {
    const std::string folder = FolderPart(path);
    if (folder.empty()) return;
    // Looks at the direct parent alone: for "a/b/c.txt" a file named "a/b" is removed, but a file
    // named "a" stays and create_directories fails.
    if (deleteBlocking && IsFileExists(folder)) fs::remove(folder);
    if (!IsDirectoryExists(folder)) fs::create_directories(folder);
}

bool FileManager::WriteAtomically(const std::string& path, const char* data, std::size_t size) {
    try {
        CheckFileSavePath(path, false);
    } catch (const fs::filesystem_error& error) {
        ShowSaveError(path, error.what());
        return false;
    }
    // The temporary file sits in the target's own folder because rename can replace a file in one
    // step only within one file system. Leftovers of an earlier broken write are cut to nothing by
    // O_TRUNC.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ShowSaveError(path, std::strerror(errno));
        return false;
    }
    // fsync has to succeed before the rename below; otherwise the new name could reach the disk
    // ahead of the contents, and a power loss could leave a damaged file in place of the old one.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno and hide why the write or fsync failed.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    // The checks run left to right, so rename is reached only after a full write and a good close.
    // On any failure the target keeps its old contents and the temporary file is removed.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Copied into a string before unlink runs, since unlink may change errno.
        const std::string reason = std::strerror(written && closed ? errno : writeError);
        ::unlink(temporary.c_str());
        ShowSaveError(path, reason);
        return false;
    }
    return true;
}

bool FileManager::WriteBytes(const std::string& path, const Bytes& bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool FileManager::SaveFile(const std::string& path, const std::string& text) {
    return WriteAtomically(path, text.data(), text.size());
}

bool FileManager::SaveLine(const std::string& path, const std::string& text) {
    if (!ClearSavePath(path)) return false;
    // Append mode adds to the existing file without a temporary copy, so the cost does not grow
    // with the file's length, but the atomic replacement of the other saves does not apply.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text << '\n';
    // Pushes the buffered bytes out now, so that a full disk shows in the stream state tested next
    // and not first in the destructor.
    out.flush();
    if (!out) ShowSaveError(path, "append failed");
    return static_cast<bool>(out);
}

bool FileManager::SaveFileByCode(const std::string& path, const std::string& text, TextEncoding encoding) {
    if (!ClearSavePath(path)) return false;
    if (encoding == TextEncoding::UTF8) return SaveFile(path, text);
    Bytes bytes;
    // Low byte first: "A" (0x0041) becomes 41 00 and U+4E2D becomes 2D 4E. A character beyond
    // U+FFFF arrives as two units, each written the same way.
    for (char16_t unit : StringTools::ToUtf16(text)) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return WriteBytes(path, bytes);
}

bool FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    if (!ClearSavePath(path)) return false;
    std::string text;
    // An empty list leaves the text empty, so the file is replaced by one of zero bytes.
    for (const auto& line : lines) text += line + '\n';
    return SaveFile(path, text);
}

bool FileManager::ClearSavePath(const std::string& path) {
    try {
        CheckFileSavePath(path, true);
        return true;
    } catch (const fs::filesystem_error& error) {
        ShowSaveError(path, error.what());
        return false;
    }
}

std::string FileManager::ReadFileText(const std::string& path) const {
    const auto bytes = ReadFileBytes(path);
    // Missing, unopenable and empty files all come out as the empty text; use ReadFileBytes where
    // the difference matters.
    return bytes ? ToText(*bytes) : std::string();
}

std::optional<std::vector<std::string>> FileManager::ReadAllLines(const std::string& path) const {
    if (!IsFileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline drops only "\n", so the "\r" of Windows line ends is cut here: "a\r\nb\r\n"
        // gives "a" and "b", with no empty third line. An empty file gives an empty list, a
        // missing one nullopt.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<Bytes> FileManager::ReadFileBytes(const std::string& path) const {
    if (!IsFileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void FileManager::DeleteFile(const std::string& path) const {
    if (IsFileExists(path)) fs::remove(path);
}

void FileManager::DelFolder(const std::string& folder) const {
    if (IsDirectoryExists(folder)) fs::remove_all(folder);
}

void FileManager::DeletDir(const std::string& folder) const {
    if (!IsDirectoryExists(folder)) return;
    try {
        // An error stops the loop, leaving the remaining entries in place. It is logged but not
        // reported to the caller.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    } catch (const fs::filesystem_error& error) {
        CLog::Error(std::string("删除文件夹发生异常=") + error.what());
    }
}

bool FileManager::RemoveEmptyDirectory(const std::string& folder) const {
    if (folder.empty() || !IsDirectoryExists(folder)) return false;
    try {
        int kept = 0;
        bool hasFiles = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Works from the deepest level up, and empty subfolders go even when their parent
            // stays. With an empty "a" and a "b" holding one file, "a" is removed, "b" counts as
            // kept, and the result is false.
            if (entry.is_directory()) kept += RemoveEmptyDirectory(entry.path().string()) ? 0 : 1;
            else hasFiles = true;
        }
        if (kept > 0 || hasFiles) return false;
        return fs::remove(folder);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void FileManager::CheckDirection(const std::string& folder) const {
    if (!IsDirectoryExists(folder)) fs::create_directories(folder);
}

void FileManager::CopyFile(const std::string& source, const std::string& target) const {
    // copy_file treats source and target being one file as an error, so that case leaves early.
    if (!IsFileExists(source) || SameFile(source, target)) return;
    CheckFileSavePath(target, true);
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileManager::MoveFile(const std::string& source, const std::string& target) const {
    // Onto itself, the target's deletion would delete the source.
    if (!IsFileExists(source) || SameFile(source, target)) return;
    // The target's folder must already exist: unlike CopyFile, nothing here creates it, and rename
    // then throws.
    DeleteFile(target);
    fs::rename(source, target);
}

void FileManager::MoveFolder(const std::string& source, const std::string& target) const {
    if (!IsDirectoryExists(source)) return;
    // Called for its side effect of creating the parent folders, which rename needs.
    CheckDirection(target);
    // Takes away the folder just made, or an empty one that stood there. On a folder with contents
    // remove throws, so the source is not moved and nothing is merged.
    fs::remove(target);
    fs::rename(source, target);
}

std::optional<std::vector<std::string>> FileManager::GetSubFolders(const std::string& folder) const {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory()) folders.push_back(StringTools::ChangePathFormat(entry.path().string()));
    return folders;
}

std::vector<std::string> FileManager::GetSubFiles(const std::string& folder, const std::string& extension) const {
    // The extension is given without its dot and compared exactly: "png" matches "a.png" but not
    // "a.PNG".
    return DirectFiles(folder, [&](const std::string& ext) { return ext == extension; });
}

std::vector<std::string> FileManager::GetSubFilesExcept(const std::string& folder, const std::string& extension) const {
    return DirectFiles(folder, [&](const std::string& ext) { return ext != extension; });
}

std::optional<std::vector<std::string>> FileManager::GetAllFiles(const std::string& folder,
                                                                 const std::string& extension) const {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    std::vector<std::string> files;
    const std::string wanted = StringTools::ToLower(extension);
    CollectFiles(folder, [&](const std::string& ext) { return wanted.empty() || StringTools::ToLower(ext) == wanted; }, files);
    return files;
}

std::optional<std::vector<std::string>> FileManager::GetAllFilesExcept(const std::string& folder,
                                                                       const std::string& extension) const {
    if (!IsDirectoryExists(folder)) return std::nullopt;
    std::vector<std::string> files;
    CollectFiles(folder, [&](const std::string& ext) { return ext != extension; }, files);
    return files;
}

std::vector<std::string> FileManager::GetAllFilesIncludeList(const std::string& folder,
                                                             const std::vector<std::string>& extensions) const {
    std::vector<std::string> files;
    if (!IsDirectoryExists(folder)) return files;
    const auto wanted = Lowered(extensions);
    // An empty list of extensions matches no file here, while in GetAllFilesExceptList it lets
    // every file through.
    const auto keep = [&](const std::string& ext) {
        return std::find(wanted.begin(), wanted.end(), StringTools::ToLower(ext)) != wanted.end();
    };
    CollectFiles(folder, keep, files);
    return files;
}

std::vector<std::string> FileManager::GetAllFilesExceptList(const std::string& folder,
                                                            const std::vector<std::string>& extensions) const {
    std::vector<std::string> files;
    if (!IsDirectoryExists(folder)) return files;
    const auto unwanted = Lowered(extensions);
    const auto keep = [&](const std::string& ext) {
        return std::find(unwanted.begin(), unwanted.end(), StringTools::ToLower(ext)) == unwanted.end();
    };
    CollectFiles(folder, keep, files);
    return files;
}

bool FileManager::SaveFileByEncrypt(const std::string& path, const std::string& text) {
    return FileCipher::WriteTextEnciphered(path, text);
}

std::string FileManager::ReadFilByEncrypt(const std::string& path) const { return FileCipher::ReadTextDeciphered(path); }

bool FileManager::SaveGameData(const std::string& path, const std::string& text) {
    return FileCipher::WriteGameDataFile(path, text);
}

std::string FileManager::ReadGameData(const std::string& path) const { return FileCipher::ReadGameDataFile(path); }

std::optional<std::string> FileManager::DecryptString(const Bytes& bytes) const { return FileCipher::DecryptText(bytes); }

bool FileManager::EncryptFile(const std::string& path) { return FileCipher::EncipherFileInPlace(path); }

bool FileManager::EncryptAssetBundle(const std::string& bundleName, const std::string& path, const std::string& key) {
    return FileCipher::EncryptAssetBundle(bundleName, path, key);
}

void FileManager::SetWebGLStore(WebGLStore store) { webGLStore_ = std::move(store); }

void FileManager::SaveWebGLFile(const std::string& key, const std::string& value) {
    // The check comes first so the message, which copies the whole value, is not built when
    // logging is off.
    if (CLog::IsShowLog()) CLog::Log("调用小游戏存储数据：key[" + key + "] value[" + value + "]");
    if (webGLStore_.set) webGLStore_.set(key, value);
}

std::string FileManager::ReadWebGLFile(const std::string& key) const {
    // set and get are tested separately, so a store with just one of them filled in works for that
    // direction.
    const std::string value = webGLStore_.get ? webGLStore_.get(key, "") : std::string();
    if (CLog::IsShowLog()) CLog::Log("调用小游戏读取数据：key[" + key + "] value[" + value + "]");
    return value;
}

void FileManager::SetSaveErrorToast(std::function<void()> toast) { saveErrorToast_ = std::move(toast); }

void FileManager::ShowSaveError(const std::string& path, const std::string& reason) {
    CLog::Error("存储文件失败[" + path + "]：" + reason);
    const double now = Kelvo::Time::time();
    // Failures at 10.0, 11.5 and 13.0 seconds are all logged, but the toast is raised at 10.0 and
    // 13.0 only. The initial 0 means no failure has happened yet, so the first one is never held
    // back.
    if (now < nextToastTime_ && nextToastTime_ > 0) return;
    nextToastTime_ = now + 3.0;
    if (saveErrorToast_) saveErrorToast_();
}

} // namespace Framework
