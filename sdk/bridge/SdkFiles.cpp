/*
 * Stores JSON documents as enciphered files. Writing goes from dump to cipher to disk, and reading
 * runs the same steps backwards with the same key, so a changed assetFileKey turns existing files
 * into unreadable ones.
 */
#include "sdk/bridge/SdkFiles.h"

#include "framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/FileManager.h"
#include "data/files/XXTEAHelper.h"

namespace ZelSDK {

using Framework::CLog;
using nlohmann::json;

std::optional<json> SdkFiles::ReadEnciphered(const std::string& path) {
    auto& files = Framework::FileManager::Instance();
    if (!files.IsFileExists(path)) return std::nullopt;
    const auto bytes = files.ReadFileBytes(path);
    std::optional<Framework::Bytes> plain;
    if (bytes) plain = Framework::XXTEAHelper::Decrypt(*bytes, Framework::CipherKeys::Current().assetFileKey);
    // An empty plaintext counts as no data, so the file stays in place instead of being moved
    // aside.
    if (plain && plain->empty()) return std::nullopt;
    if (plain) {
        // The false turns exceptions off: bad JSON comes back as a discarded value and falls
        // through to the move below.
        auto parsed = json::parse(Framework::ToText(*plain), nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    CLog::Error("SDK: 本地文件无法读取, 已移到一旁: " + path);
    // Failed reading, decryption and parsing all end here.
    files.MoveFile(path, path + ".unreadable");
    return std::nullopt;
}

bool SdkFiles::WriteEnciphered(const std::string& path, const json& document) {
    auto& files = Framework::FileManager::Instance();
    files.CheckFileSavePath(path, false);
    const auto bytes = Framework::XXTEAHelper::Encrypt(Framework::ToBytes(document.dump()), Framework::CipherKeys::Current().assetFileKey);
    const bool written = files.WriteBytes(path, bytes);
    if (!written) CLog::Error("SDK: 本地文件写入失败: " + path);
    return written;
}

void SdkFiles::Delete(const std::string& path) {
    auto& files = Framework::FileManager::Instance();
    if (files.IsFileExists(path)) files.DeleteFile(path);
}

} // namespace ZelSDK
