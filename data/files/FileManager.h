#pragma once
// FileManager — every local file the framework reads or writes goes through
// here. Writes are atomic: the bytes go to "<path>.tmp" first and replace the
// file only once they are all on disk, so a failed or killed write leaves the
// previous file whole. Write failures raise the save-error toast, at most once
// every 3 seconds of game time.
#include "data/files/Bytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

// The text encodings SaveFileByCode writes (no byte-order mark).
enum class TextEncoding { UTF8, UTF16LE };

class FileManager {
public:
    // Kept for older callers; no operation uses it.
    static constexpr const char* SAVE_PATH = "savePath.txt";

    static FileManager& Instance();

    // ---- tests ------------------------------------------------------------
    bool IsFileExists(const std::string& path) const;
    bool IsDirectoryExists(const std::string& folder) const;
    std::int64_t GetFileSize(const std::string& path) const;

    // ---- writing (false when the write failed) -----------------------------
    // Creates the folder part of the path; with deleteBlocking a file that
    // stands where the folder should be is removed first.
    void CheckFileSavePath(const std::string& path, bool deleteBlocking) const;
    bool WriteBytes(const std::string& path, const Bytes& bytes);
    bool SaveFile(const std::string& path, const std::string& text);
    // Appends the text and a line end.
    bool SaveLine(const std::string& path, const std::string& text);
    // These two remove a file standing where the folder should be.
    bool SaveFileByCode(const std::string& path, const std::string& text, TextEncoding encoding);
    // Each line followed by a line end.
    bool SaveAllLines(const std::string& path, const std::vector<std::string>& lines);

    // ---- reading -----------------------------------------------------------
    // Empty text when the file is missing.
    std::string ReadFileText(const std::string& path) const;
    std::optional<std::vector<std::string>> ReadAllLines(const std::string& path) const;
    std::optional<Bytes> ReadFileBytes(const std::string& path) const;

    // ---- files and folders -------------------------------------------------
    void DeleteFile(const std::string& path) const;
    void DelFolder(const std::string& folder) const;
    // Empties the folder and keeps it.
    void DeletDir(const std::string& folder) const;
    // Removes the folder when it and its subfolders hold no files.
    bool RemoveEmptyDirectory(const std::string& folder) const;
    void CheckDirection(const std::string& folder) const;
    // A copy or move onto the source itself (by any spelling of its path)
    // leaves it as it is.
    void CopyFile(const std::string& source, const std::string& target) const;
    void MoveFile(const std::string& source, const std::string& target) const;
    // An empty target folder is replaced; a target holding anything is an error.
    void MoveFolder(const std::string& source, const std::string& target) const;

    // ---- listings ("\" turned into "/" in the direct listings) -------------
    std::optional<std::vector<std::string>> GetSubFolders(const std::string& folder) const;
    std::vector<std::string> GetSubFiles(const std::string& folder, const std::string& extension) const;
    std::vector<std::string> GetSubFilesExcept(const std::string& folder, const std::string& extension) const;
    // Recursive: the folder's files first, then each subfolder in turn. The
    // extension is compared lower-cased; an empty one takes every file.
    std::optional<std::vector<std::string>> GetAllFiles(const std::string& folder, const std::string& extension) const;
    // Recursive, the files whose extension differs (compared exactly).
    std::optional<std::vector<std::string>> GetAllFilesExcept(const std::string& folder,
                                                              const std::string& extension) const;

    // Recursive, by a list of extensions (compared lower-cased).
    std::vector<std::string> GetAllFilesIncludeList(const std::string& folder,
                                                    const std::vector<std::string>& extensions) const;
    std::vector<std::string> GetAllFilesExceptList(const std::string& folder,
                                                   const std::vector<std::string>& extensions) const;

    // ---- enciphered files (see FileCipher) -------------------------------------
    bool SaveFileByEncrypt(const std::string& path, const std::string& text);
    std::string ReadFilByEncrypt(const std::string& path) const;
    bool SaveGameData(const std::string& path, const std::string& text);
    std::string ReadGameData(const std::string& path) const;
    // nullopt when the bytes do not decipher; callers treat that as empty.
    std::optional<std::string> DecryptString(const Bytes& bytes) const;
    bool EncryptFile(const std::string& path);
    bool EncryptAssetBundle(const std::string& bundleName, const std::string& path, const std::string& key);

    // ---- a mini-game platform's key-value store ------------------------------
    // The SDK layer plugs the store in; without it a write goes nowhere and
    // a read gives the empty text.
    struct WebGLStore {
        std::function<void(const std::string& key, const std::string& value)> set;
        std::function<std::string(const std::string& key, const std::string& defaultValue)> get;
    };
    void SetWebGLStore(WebGLStore store);
    void SaveWebGLFile(const std::string& key, const std::string& value);
    std::string ReadWebGLFile(const std::string& key) const;

    // ---- save-error toast --------------------------------------------------
    // The platform side shows the toast; until it is set failures only log.
    void SetSaveErrorToast(std::function<void()> toast);

private:
    FileManager() = default;
    void ShowSaveError(const std::string& path, const std::string& reason);
    // CheckFileSavePath removing what blocks the folder; false (toast shown) when it fails.
    bool ClearSavePath(const std::string& path);
    bool WriteAtomically(const std::string& path, const char* data, std::size_t size);

    std::function<void()> saveErrorToast_;
    WebGLStore webGLStore_;
    double nextToastTime_ = 0;
};

} // namespace Framework
