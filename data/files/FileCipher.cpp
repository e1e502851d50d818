/*
 * Puts XXTEA between the file manager and its callers, with a separate key for assets,
 * configuration bundles and game data. Files are read whole, transformed in memory and written
 * back whole. Functions returning an optional keep a failure apart from empty content, while those
 * returning a plain string turn both into an empty one. Game data that cannot be deciphered is
 * also moved aside before the caller starts afresh.
 */
#include "data/files/FileCipher.h"

#include "framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/FileManager.h"
#include "data/files/MD5Utils.h"
#include "data/files/XXTEAHelper.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "data/text/LogRedaction.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/loop/Engine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Framework {

namespace {

// Returns a reference to one of its arguments, so both must outlive its use; a temporary must not
// be passed if the result is kept.
const std::string& KeyOr(const std::string& key, const std::string& fallback) { return key.empty() ? fallback : key; }

} // namespace

std::optional<std::string> FileCipher::DecryptText(const Bytes& bytes) {
    const auto plain = XXTEAHelper::Decrypt(bytes, CipherKeys::Current().assetFileKey);
    if (!plain) return std::nullopt;
    return ToText(*plain);
}

// An unreadable file, one that does not decipher and an empty text all come back as an empty
// string; ReadAssetFile or DecryptText tells them apart.
std::string FileCipher::ReadTextDeciphered(const std::string& path) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return {};
    return DecryptText(*bytes).value_or(std::string());
}

bool FileCipher::WriteTextEnciphered(const std::string& path, const std::string& text) {
    return FileManager::Instance().WriteBytes(path, XXTEAHelper::Encrypt(ToBytes(text), CipherKeys::Current().assetFileKey));
}

std::optional<Bytes> FileCipher::ReadAssetFile(const std::string& path) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return XXTEAHelper::Decrypt(*bytes, CipherKeys::Current().assetFileKey);
}

std::optional<Bytes> FileCipher::EncipherFileBytes(const std::string& path) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return XXTEAHelper::Encrypt(*bytes, CipherKeys::Current().assetFileKey);
}

// Nothing is written when the read fails. A second run enciphers the enciphered bytes again, and
// one decryption then no longer gives the original.
bool FileCipher::EncipherFileInPlace(const std::string& path) {
    const auto enciphered = EncipherFileBytes(path);
    return enciphered && FileManager::Instance().WriteBytes(path, *enciphered);
}

bool FileCipher::EncipherConfigFile(const std::string& path, const std::string& key) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return false;
    const std::string& used = KeyOr(key, CipherKeys::Current().configBundleKey);
    return FileManager::Instance().WriteBytes(path, XXTEAHelper::Encrypt(*bytes, used));
}

// Falls back to the same key as EncipherConfigFile, so a bundle written with an empty key is read
// with an empty key.
std::optional<Bytes> FileCipher::DecryptBundleBytes(const Bytes& bytes, const std::string& key) {
    return XXTEAHelper::Decrypt(bytes, KeyOr(key, CipherKeys::Current().configBundleKey));
}

bool FileCipher::EncryptAssetBundle(const std::string& bundleName, const std::string& path, const std::string& key) {
    // A prefix test: "data/config" is enciphered as a whole, "ui/data/x" is not. Other bundles
    // keep their own bytes and get an enciphered header in front.
    if (bundleName.rfind("data/", 0) == 0) {
        CLog::Log("单独混淆配置文件：" + path);
        return EncipherConfigFile(path, key);
    }
    std::int64_t length = 0;
    const std::string digest = MD5Utils::MD5File(path, length);
    const auto bundle = FileManager::Instance().ReadFileBytes(path);
    // The empty digest must be caught here, since the header loop divides by its length.
    if (digest.empty() || !bundle) {
        CLog::Error("加密文件错误：" + path);
        CLog::Error("异常信息：无法读取文件");
        return false;
    }
    Bytes header(AppSetting::BundleOffset);
    // The digest is repeated to fill the header, which is then reversed: with digest "abc" and
    // five bytes, "abcab" becomes "bacba".
    for (std::size_t i = 0; i < header.size(); ++i) header[i] = static_cast<std::uint8_t>(digest[i % digest.size()]);
    std::reverse(header.begin(), header.end());
    Bytes out = XXTEAHelper::Encrypt(header, KeyOr(key, CipherKeys::Current().assetFileKey));
    // The cipher's output need not be as long as its input. Cutting or zero-filling it here makes
    // the bundle begin exactly at BundleOffset.
    out.resize(AppSetting::BundleOffset);
    out.insert(out.end(), bundle->begin(), bundle->end());
    return FileManager::Instance().WriteBytes(path, out);
}

bool FileCipher::WriteGameDataFile(const std::string& path, const std::string& text) {
    return FileManager::Instance().WriteBytes(path, XXTEAHelper::Encrypt(ToBytes(text), CipherKeys::Current().gameDataKey));
}

// Empty results have two causes: an unreadable file is left alone, while one that does not
// decipher is set aside so that the next save does not overwrite it. The reason only goes into the
// log.
std::optional<std::string> FileCipher::ReadGameDataText(const std::string& path, const std::string& reason) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    const auto plain = XXTEAHelper::Decrypt(*bytes, CipherKeys::Current().gameDataKey);
    if (!plain) {
        KeepDamagedFile(path, reason);
        return std::nullopt;
    }
    return ToText(*plain);
}

std::string FileCipher::ReadGameDataFile(const std::string& path) {
    return ReadGameDataText(path, "读取本地文件[" + path + "]发生异常").value_or(std::string());
}

std::string FileCipher::DataFilePath(const std::string& key, bool userFolder) {
    const GamePath& paths = GamePath::Instance();
    // No separator is added between folder and key, so the folder path has to end with its own.
    return (userFolder ? paths.DodeZazuDataPath() : paths.DodeZazuDataBasePath()) + key + ".txt";
}

namespace {

// A save's text undoes its cipher for anyone reading the log: only a
// developer build shows it (redacted), a player's shows the size.
std::string SaveText(const std::string& text) {
    if (Kelvo::Engine::options().developer) return LogRedaction::Redact(text);
    return std::to_string(text.size()) + " bytes";
}

} // namespace

bool FileCipher::WriteDataFile(const std::string& key, const std::string& text, bool userFolder) {
    const std::string path = DataFilePath(key, userFolder);
    // Logged before the write, so this line alone does not show that the save succeeded.
    CLog::GameModelLog("Login:存储本地数据文件=savePath:[" + path + "]  str[" + SaveText(text) + "]");
    if (!WriteGameDataFile(path, text)) {
        CLog::Error("存储本地文件发生异常：" + path);
        return false;
    }
    return true;
}

std::string FileCipher::ReadDataFile(const std::string& key, bool userFolder) {
    const std::string path = DataFilePath(key, userFolder);
    auto text = ReadGameDataText(path, "读取[" + key + "]本地文件发生异常:无法解密");
    if (!text) return {};
    CLog::GameModelLog("Login:读取本地数据文件=savePath:[" + path + "]  str[" + SaveText(*text) + "]");
    // Dereferencing the optional gives an lvalue; the move avoids copying the whole save.
    return std::move(*text);
}

void FileCipher::DeleteDataFile(const std::string& key, bool userFolder) {
    // A failed delete is logged and goes no further, so callers see no exception and get no
    // result.
    try {
        FileManager::Instance().DeleteFile(DataFilePath(key, userFolder));
    } catch (const std::exception& error) {
        CLog::Error(std::string("删除本地文件发生异常") + error.what());
    }
}

void FileCipher::ClearLocalData() {
    const GamePath& paths = GamePath::Instance();
    FileManager::Instance().DeletDir(paths.RootPath() + AppSetting::DodeZazuName());
    FileManager::Instance().DeletDir(paths.RootPath() + "UserData");
    // Runs once both folders have been handed over for deletion, and before the log history is
    // dropped, so lines the hook logs are dropped with it. An empty hook is skipped.
    if (const auto& hook = LocalDataClearedHook()) hook();
    // The logs carry the account's lines too.
    Kelvo::Log::ForgetHistory();
    // Comes after the history is forgotten, so the note of the clearing itself is not lost with
    // it.
    CLog::GFDefaultLog("清空本地数据文件夹");
}

// There is one hook: setting another replaces it, and an empty function removes it.
void FileCipher::SetLocalDataClearedHook(std::function<void()> hook) { LocalDataClearedHook() = std::move(hook); }

std::function<void()>& FileCipher::LocalDataClearedHook() {
    // Built on first use, so a hook can be set even while other files' statics are still being
    // initialised.
    static std::function<void()> hook;
    return hook;
}

// Returns where the damaged file now lies. If it cannot be moved that is the old path, and the
// next write there replaces it.
std::string FileCipher::KeepDamagedFile(const std::string& path, const std::string& reason) {
    const auto kept = Kelvo::KeepFileAside(path);
    if (!kept) {
        CLog::Error(reason + "，文件无法移走[" + path + "]");
        return path;
    }
    CLog::Error(reason + "，损坏的文件已保留为[" + kept->string() + "]，数据重新开始");
    return kept->string();
}

} // namespace Framework
