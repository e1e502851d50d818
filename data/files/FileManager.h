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

class FileManager {
public:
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

    // ---- listings ("\" turned into "/" in the direct listings) -------------
    std::optional<std::vector<std::string>> GetSubFolders(const std::string& folder) const;
    std::vector<std::string> GetSubFiles(const std::string& folder, const std::string& extension) const;
    // Recursive: the folder's files first, then each subfolder in turn. The
    // extension is compared lower-cased; an empty one takes every file.
    std::optional<std::vector<std::string>> GetAllFiles(const std::string& folder, const std::string& extension) const;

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

    // ---- save-error toast --------------------------------------------------
    // The platform side shows the toast; until it is set failures only log.
    void SetSaveErrorToast(std::function<void()> toast);

private:
    FileManager() = default;
    void ShowSaveError(const std::string& path, const std::string& reason);
    bool WriteAtomically(const std::string& path, const char* data, std::size_t size);

    std::function<void()> saveErrorToast_;
    double nextToastTime_ = 0;
};

} // namespace Framework
