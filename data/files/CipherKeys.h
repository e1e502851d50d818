#pragma once
// CipherKeys — the three XXTEA key texts, as settings. Files already stored
// can only be read back with the key they were written with, so the defaults
// must not change. The keys are never written to a log.
//
// On first use the keys are read from the packaged settings file
// "CipherKeys.json" ({"gameDataKey": "...", "assetFileKey": "...",
// "configBundleKey": "..."}); a member it lacks, or one that is no text, keeps
// its default (logged), and without the file every key is its default. The
// content build enciphers with the same file, so the two always agree.
#include <filesystem>
#include <string>
#include <string_view>

namespace Framework {

struct CipherKeys {
    std::string gameDataKey = "kemPul";        // every data manager's save file
    std::string assetFileKey = "Ravavari";     // enciphered asset and text files
    std::string configBundleKey = "TolvaRekin"; // enciphered configuration bundles

    static constexpr const char* SettingsFileName = "CipherKeys.json";

    // The keys in use.
    static CipherKeys& Current();
    // The keys a settings text gives, over the defaults.
    static CipherKeys FromSettings(std::string_view json, const std::string& source);
    // Current() from this settings file; false (logged) when it cannot be read,
    // and the keys stay as they were.
    static bool LoadSettings(const std::filesystem::path& file);
};

} // namespace Framework
