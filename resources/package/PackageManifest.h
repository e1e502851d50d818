#pragma once
// PackageManifest — one version of a resource package: every bundle file
// with its size, MD5 and tags. The content build writes it as
// "PackageManifest_<version>.json"; the version number alone goes into
// "PackageVersion.txt". Versions are decimal integers.
//
//   { "package": "DefaultPackage", "version": "12",
//     "files": [ { "bundle": "data/config.ab", "size": 5120,
//                  "md5": "0cc1...", "tags": ["config"], "form": "plain" } ] }
//
// A bundle file lies under its MD5 (in a cache and on a server), so two
// versions of one bundle never share a file name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Package {

struct PackageFile {
    std::string Bundle; // bundle name, e.g. "data/config.ab"
    std::int64_t Size = 0;
    std::string MD5;
    std::vector<std::string> Tags;
    // How the file is stored: "plain", or one of the enciphered forms the
    // decryption services read ("offset", "memory", "stream").
    std::string Form = "plain";

    // The file's name in a cache and on a server.
    const std::string& FileName() const { return MD5; }
    bool HasAnyTag(const std::vector<std::string>& tags) const;
};

class PackageManifest {
public:
    std::string PackageName;
    std::string Version;
    std::vector<PackageFile> Files;

    static std::string ManifestFileName(const std::string& version) { return "PackageManifest_" + version + ".json"; }
    static constexpr const char* VersionFileName = "PackageVersion.txt";

    // Null with an error line when the text is not a manifest (bad JSON, a
    // missing field, a version that is not a number, a bundle name that
    // could leave the package folder, an MD5 that is not 32 hex digits).
    static std::optional<PackageManifest> Parse(const std::string& text, const std::string& what);
    std::string ToJson() const;

    const PackageFile* Find(const std::string& bundle) const;
    // Whether the version text is a decimal integer (what versions compare as).
    static bool IsVersion(const std::string& text);
};

} // namespace Framework::Package
