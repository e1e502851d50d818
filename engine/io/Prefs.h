#pragma once
// Kelvo::Prefs — small key-value settings (int, float, string) kept in
// "prefs.json" in the persistent data folder. Changes stay in memory until
// Save (the frame loop also saves on quit); the file is replaced atomically.
// A key holds one type: reading it as another gives the default.
// An unreadable file is kept aside as "prefs.json.bad" and prefs start empty.
#include <string>
#include <string_view>

namespace Kelvo {

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False (with an error line) when the file could not be written.
    static bool Save();

    // Forgets the loaded values; the next call reads the file again (tests,
    // or after the data folder changed).
    static void Reload();
};

} // namespace Kelvo
