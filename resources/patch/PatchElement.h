#pragma once
// PatchElement — one line of the bundle list: a bundle's logical name, the
// name of its file on disk, its MD5, size and version.
#include <cstdint>
#include <string>

namespace Framework {

struct PatchElement {
    std::string EName;
    std::string ObfuscatorName;
    std::string MD5;
    std::uint64_t Size = 0;
    std::int32_t Version = 0;
    bool IsEncrypAB = false;

    // EName|ObfuscatorName|MD5|Size|Version, read back by PatchManifest.
    std::string GetFileString() const;

    friend bool operator==(const PatchElement&, const PatchElement&) = default;
};

} // namespace Framework
