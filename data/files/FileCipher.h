#pragma once
// FileCipher — file enciphering with the three keys of CipherKeys: the data
// managers' save files, enciphered asset and text files, configuration
// bundles. Save files are written atomically (see FileManager); a save file
// that cannot be deciphered is kept beside itself as "<file>.bad" before the
// manager starts anew, so a damaged save is never overwritten.
#include "data/files/Bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace Framework {

class FileCipher {
public:
    // ---- asset-file key ----------------------------------------------------
    // nullopt when the bytes do not decipher.
    static std::optional<std::string> DecryptText(const Bytes& bytes);
    // Empty when missing or unreadable.
    static std::string ReadTextDeciphered(const std::string& path);
    static bool WriteTextEnciphered(const std::string& path, const std::string& text);
    static std::optional<Bytes> ReadAssetFile(const std::string& path);
    static bool EncipherFileInPlace(const std::string& path);
    // The file's bytes enciphered; the file is left as it is. None when missing.
    static std::optional<Bytes> EncipherFileBytes(const std::string& path);

    // ---- configuration-bundle key -----------------------------------------
    // An empty key text means the configuration-bundle key.
    static bool EncipherConfigFile(const std::string& path, const std::string& key);
    static std::optional<Bytes> DecryptBundleBytes(const Bytes& bytes, const std::string& key);
    // A configuration bundle ("data/...") is enciphered whole; any other gets
    // a 512-byte header made from its MD5 in front of its bytes.
    static bool EncryptAssetBundle(const std::string& bundleName, const std::string& path, const std::string& key);

    // ---- game-data key -----------------------------------------------------
    static bool WriteGameDataFile(const std::string& path, const std::string& text);
    // Empty when missing; a file that does not decipher is kept aside.
    static std::string ReadGameDataFile(const std::string& path);

    // ---- data managers' save files -----------------------------------------
    // The file of a key: in the user's folder or the game's shared one.
    static std::string DataFilePath(const std::string& key, bool userFolder);
    static bool WriteDataFile(const std::string& key, const std::string& text, bool userFolder);
    static std::string ReadDataFile(const std::string& key, bool userFolder);
    static void DeleteDataFile(const std::string& key, bool userFolder);
    // Empties the game's and the user-data folders and disables saving.
    static void ClearLocalData();
    // What ClearLocalData switches off: the data managers' saving, which sits
    // above the files; the start-up hooks it in.
    static void SetLocalDataClearedHook(std::function<void()> hook);

    // Moves an unreadable file to "<path>.bad" and logs it; returns the new path.
    static std::string KeepDamagedFile(const std::string& path, const std::string& reason);

private:
    static std::function<void()>& LocalDataClearedHook();
    // The deciphered text of a game-data file; nothing when there is no file,
    // or when it does not decipher (then it is kept aside with `reason`).
    static std::optional<std::string> ReadGameDataText(const std::string& path, const std::string& reason);
};

} // namespace Framework
