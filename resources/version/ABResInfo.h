#pragma once
// ABResInfo / ABResFile — a record-style reading of the bundle list.
// Lines: "File|ObfuscatorName|MD5|Size" (4 fields) or, as GetFileString
// writes them, "File|MD5|Size|isStreaming|Version" (5 fields); fewer than 4
// fields, a size that is not a number and a repeated File are skipped.
#include <cstdint>
#include <map>
#include <string>

namespace Framework {

struct ABResFile {
    std::string File;
    std::string ObfuscatorName;
    std::string MD5;
    std::uint64_t Size = 0;
    bool isStreaming = false;
    std::int32_t Version = 0;

    // File|MD5|Size|True or False|Version
    std::string GetFileString() const;
};

struct ABResInfo {
    ABResInfo(const std::string& text, bool isStreaming);
    void Dispose() { dicFileInfo.clear(); }

    std::int32_t Version = 0;
    std::string VersionData;
    std::map<std::string, ABResFile> dicFileInfo;
};

} // namespace Framework
