#pragma once
// ContentBuild — turns the authored content folder into the packaged-files
// folder the game reads (see content/README.md for both layouts).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ContentBuild {

enum class BundleForm {
    Plain,      // bundles as built, list in clear
    Enciphered, // old loader: 512-byte header, "data/" bundles under XXTEA, seed in the list header
    Xor,        // new loader's stream form: every byte XORed with BundleStream::KEY
};

struct Options {
    std::filesystem::path content;
    // Folders of generated content (tools' output); their assets/ are packed like content/assets.
    std::vector<std::filesystem::path> generated;
    std::filesystem::path out;
    BundleForm form = BundleForm::Plain;
    bool releaseList = false; // the list enciphered, as AppSetting::IsReleaseAB reads it
    // The new loader's package version (empty: build.json's resourceVersion).
    std::string packageVersion;
    // Also writes the package as a server publishes it: the version file,
    // the manifest and every bundle file under its MD5.
    std::filesystem::path patchOut;
};

// One bundle to build: its name, entries (entry name -> source file) and dependencies.
struct BundlePlan {
    std::string name;
    std::vector<std::pair<std::string, std::filesystem::path>> entries;
    std::vector<std::string> dependencies;
};

// Every error is printed; false when the packaged folder could not be made.
bool Run(const Options& options);

} // namespace ContentBuild
