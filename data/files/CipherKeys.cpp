/*
 * Loads the key set once, on first use, and lets a later settings file replace it. Parsing starts
 * from the defaults and overwrites only what the text supplies.
 */
#include "data/files/CipherKeys.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <nlohmann/json.hpp>

namespace Framework {

namespace {

CipherKeys FromPackagedSettings() {
    const std::filesystem::path file = std::filesystem::path(Kelvo::Paths::packagedDataPath()) / CipherKeys::SettingsFileName;
    const auto text = Kelvo::ReadTextFile(file);
    return text ? CipherKeys::FromSettings(*text, file.string()) : CipherKeys{};
}

} // namespace

CipherKeys& CipherKeys::Current() {
    // The packaged file is read during the first call only; later calls return the same object.
    static CipherKeys keys = FromPackagedSettings();
    return keys;
}

CipherKeys CipherKeys::FromSettings(std::string_view json, const std::string& source) {
    CipherKeys keys;
    // Parsing without exceptions: broken JSON gives a discarded value, which fails the object
    // check below.
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) {
        Kelvo::Log::Error("Cipher keys: " + source + " is no JSON object; the default keys are used");
        return keys;
    }
    for (auto [name, key] : {std::pair{"gameDataKey", &keys.gameDataKey}, std::pair{"assetFileKey", &keys.assetFileKey},
                             std::pair{"configBundleKey", &keys.configBundleKey}}) {
        const auto found = settings.find(name);
        // An empty string counts as absent, so its default stays.
        if (found != settings.end() && found->is_string() && !found->get<std::string>().empty()) *key = found->get<std::string>();
        else Kelvo::Log::Error(std::string("Cipher keys: ") + source + " gives no text for " + name + "; its default is used");
    }
    return keys;
}

bool CipherKeys::LoadSettings(const std::filesystem::path& file) {
    const auto text = Kelvo::ReadTextFile(file);
    if (!text) {
        Kelvo::Log::Error("Cipher keys: cannot read " + file.string());
        return false;
    }
    // Replaces all three keys at once. True means the file was read: text that is no JSON object
    // still puts the defaults in use.
    Current() = FromSettings(*text, file.string());
    return true;
}

} // namespace Framework
