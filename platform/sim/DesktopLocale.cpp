#include "platform/sim/DesktopLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace Platform {

namespace {

struct Entry {
    std::string_view name; // ISO 639 code, region form or table column, lower case
    int code;
};

// The phone's codes; the columns of the language table are accepted too.
constexpr Entry kLanguages[] = {
    {"en", 0},    {"zh", 1},     {"zh_cn", 1}, {"zh_sg", 1}, {"zh_hans", 1}, {"zh_tw", 2}, {"zh_hk", 2},
    {"zh_mo", 2}, {"zh_hant", 2}, {"fr", 3},   {"it", 4},    {"de", 5},      {"ge", 5},    {"es", 6},
    {"sp", 6},    {"nl", 8},     {"ru", 9},    {"ko", 10},   {"ja", 11},     {"hu", 12},   {"pt", 13},
    {"po", 13},   {"ar", 14},    {"nb", 15},   {"no", 15},   {"nn", 15},     {"pl", 16},   {"tr", 17},
    {"ro", 19},   {"id", 22},    {"in", 22},   {"vi", 23},   {"ms", 25},     {"ma", 25},   {"th", 26},
    {"sv", 27},   {"fi", 28},    {"cs", 29},
};

std::optional<int> Find(std::string_view name) {
    for (const Entry& entry : kLanguages)
        if (entry.name == name) return entry.code;
    return std::nullopt;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<int> DesktopLocale::LanguageCode(std::string_view locale) {
    // "ll_RR.charset@modifier": the charset and modifier never matter here.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c == '-' ? '_' : static_cast<char>(std::tolower(c));
    });
    if (text.empty()) return std::nullopt;
    if (auto exact = Find(text)) return exact;
    return Find(text.substr(0, text.find('_')));
}

int DesktopLocale::Choose(std::string_view option) {
    if (!option.empty()) {
        if (auto code = LanguageCode(option)) return *code;
        Kelvo::Log::Warning("Unknown language '" + std::string(option) + "' (see --help); using the desktop's");
    }
    // The first variable that is set decides, even when it names no
    // language of ours: that is what the desktop itself shows.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Env(variable);
        if (value.empty()) continue;
        return LanguageCode(value).value_or(kSimplifiedChinese);
    }
    return kSimplifiedChinese;
}

} // namespace Platform
