/*
 * Turns a built bundle file into the bytes to ship, paired with the load method that can read
 * them. Each writer reads the whole file through ReadBuilt and gives up with an empty result if
 * that fails. ZelEncryption picks between two forms by bundle name.
 */
#include "resources/encryption/BundleEncryption.h"

#include "framework/log/CLog.h"
#include "data/files/CipherKeys.h"
#include "data/files/FileManager.h"
#include "data/files/XXTEAHelper.h"
#include "data/text/StringTools.h"
#include "resources/encryption/BundleStream.h"

namespace Framework {

namespace {
std::optional<Bytes> ReadBuilt(const std::string& filePath) {
    auto bytes = FileManager::Instance().ReadFileBytes(filePath);
    if (!bytes) CLog::Error("加密文件错误：" + filePath);
    return bytes;
}
} // namespace

std::optional<EncryptResult> FileStreamEncryption::Encrypt(const std::string&, const std::string& filePath) {
    auto bytes = ReadBuilt(filePath);
    if (!bytes) return std::nullopt;
    // XOR undoes itself: with the key 0xA7, 0x41 is shipped as 0xE6, and the same step on reading
    // gives 0x41 again.
    for (auto& byte : *bytes) byte ^= BundleStream::KEY;
    return EncryptResult{BundleLoadMethod::LoadFromStream, std::move(*bytes)};
}

std::optional<EncryptResult> MemoryEncryption::Encrypt(const std::string&, const std::string& filePath) {
    const auto bytes = ReadBuilt(filePath);
    if (!bytes) return std::nullopt;
    return EncryptResult{BundleLoadMethod::LoadFromMemory, XXTEAHelper::Encrypt(*bytes, CipherKeys::Current().assetFileKey)};
}

// Counts UTF-16 units, not the bytes of the string: an ASCII letter counts 1, and so does a
// Chinese character that takes three bytes in UTF-8.
std::size_t ZelEncryption::OffsetOf(const std::string& bundleName) { return StringTools::ToUtf16(bundleName).size(); }

std::optional<EncryptResult> ZelEncryption::Encrypt(const std::string& bundleName, const std::string& filePath) {
    // The match may lie anywhere in the name and is case-sensitive.
    if (bundleName.find("data_level") != std::string::npos || bundleName.find("data_config") != std::string::npos)
        return MemoryEncryption::Encrypt(bundleName, filePath);
    const auto bytes = ReadBuilt(filePath);
    if (!bytes) return std::nullopt;
    // The result does not carry the offset, so a reader has to work it out from the same bundle
    // name.
    Bytes shipped(OffsetOf(bundleName), 0);
    shipped.insert(shipped.end(), bytes->begin(), bytes->end());
    return EncryptResult{BundleLoadMethod::LoadFromFileOffset, std::move(shipped)};
}

} // namespace Framework
