#pragma once
// The three shipped forms of a built bundle file and their writers; the build
// tool calls one of them once per bundle. Each returns how the run time loads
// the result and the bytes to ship in place of the built file.
//   offset form: N zero bytes (N = UTF-16 length of the bundle name), then the file
//   memory form: the whole file under XXTEA with the asset-file key
//   XOR form:    every byte XORed with BundleStream::KEY
#include "data/files/Bytes.h"

#include <optional>
#include <string>

namespace Framework {

enum class BundleLoadMethod { LoadFromFileOffset, LoadFromMemory, LoadFromStream };

struct EncryptResult {
    BundleLoadMethod loadMethod = BundleLoadMethod::LoadFromFileOffset;
    Bytes encryptedData;
};

// None (logged) when the file cannot be read.
struct FileStreamEncryption {
    static std::optional<EncryptResult> Encrypt(const std::string& bundleName, const std::string& filePath);
};
struct MemoryEncryption {
    static std::optional<EncryptResult> Encrypt(const std::string& bundleName, const std::string& filePath);
};
// The memory form for bundles whose names hold "data_level" or "data_config",
// the offset form for every other.
struct ZelEncryption {
    static std::optional<EncryptResult> Encrypt(const std::string& bundleName, const std::string& filePath);
    static std::size_t OffsetOf(const std::string& bundleName);
};

} // namespace Framework
