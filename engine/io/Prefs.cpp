/*
 * Keeps the prefs in memory as one JSON object, read from prefs.json on first access. Setters and
 * deletes change only that object and mark it dirty; nothing reaches the disk until Save.
 */
#include "engine/io/Prefs.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KelvoJson.h"
#include "engine/io/Paths.h"

#include <optional>

namespace Kelvo {
namespace {

struct PrefsState {
    std::optional<Json> values;
    bool dirty = false;
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

std::filesystem::path File() { return std::filesystem::path(Paths::persistentDataPath()) / "prefs.json"; }

Json& Values() {
    auto& s = S();
    if (s.values) return *s.values;
    // Set before reading, so a missing file leaves an empty object and later calls do not read
    // again.
    s.values = Json::object();
    auto path = File();
    auto text = ReadTextFile(path);
    if (!text) return *s.values;
    Json json = Json::parse(*text, nullptr, false);
    // Text that fails to parse gives a discarded value, which is no object either, so it shares
    // the branch below with valid JSON such as [1].
    if (json.is_object()) {
        s.values = std::move(json);
    } else {
        // Keep the damaged file for a later look instead of overwriting it.
        const auto aside = KeepFileAside(path);
        Log::Error("Prefs file " + path.string() + " is damaged; kept as " + (aside ? aside->string() : "nothing") +
                   ", prefs start empty");
    }
    return *s.values;
}

// The pointer leads into the shared object: use it before the next Put, delete or Reload.
const Json* Find(std::string_view key) {
    Json& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    Values()[std::string(key)] = std::move(value);
    S().dirty = true;
}

} // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Json* value = Find(key);
    // A value of another type counts as absent: a stored 2.0 gives the default here, as a stored 2
    // does in GetFloat.
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}
void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : defaultValue;
}
void Prefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
    // Erasing an absent key changes nothing, so it causes no write.
    if (Values().erase(std::string(key)) > 0) S().dirty = true;
}

void Prefs::DeleteAll() {
    Values() = Json::object();
    S().dirty = true;
}

bool Prefs::Save() {
    auto& s = S();
    if (!s.values || !s.dirty) return true;
    // On failure dirty stays set, so a later Save tries again.
    if (!WriteFileAtomic(File(), s.values->dump(1, '\t'))) return false;
    s.dirty = false;
    return true;
}

// Unsaved changes are dropped; the next access reads the file anew.
void Prefs::Reload() { S() = PrefsState{}; }

} // namespace Kelvo
