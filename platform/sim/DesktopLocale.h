#pragma once
// Platform::DesktopLocale — the simulated phone's language from the desktop:
// --language first, then the POSIX locale variables (LC_ALL, LC_MESSAGES,
// LANG, in that order of precedence). Answers are the phone's locale language
// codes (0 English, 1 simplified Chinese, 2 traditional Chinese, 3 French ...),
// the codes getLocaleLanguageCode reports. A locale with no language of ours
// ("C", Greek ...) leaves the phone on simplified Chinese, the game's default.
#include <optional>
#include <string_view>

namespace Platform {

class DesktopLocale {
public:
    static constexpr int kSimplifiedChinese = 1;

    // "en_US.UTF-8", "zh_TW", "pt-BR", "de", or one of the language table's
    // column names ("ge", "sp", "zh_tw" ...); nothing for an unknown one.
    static std::optional<int> LanguageCode(std::string_view locale);
    // The code for the option if it names a language, else from the
    // environment, else simplified Chinese.
    static int Choose(std::string_view option);
};

} // namespace Platform
