#include "ui/lang/ELangType.h"

#include <string>
#include <string_view>

namespace Framework {

namespace {
constexpr std::array<std::string_view, kLangTypeCount> kNames{
    "ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po", "Ge", "AR", "It", "Ma",
    "Vi",    "In",    "Th", "PL", "Tr", "Sv", "Ro", "Nl", "Nb", "Fi", "Hu", "Cs"};
constexpr std::array<std::string_view, kLangTypeCount> kTags{
    "zh-Hans", "zh-Hant", "en", "ja", "ko", "ru", "es", "fr", "pt", "de", "ar", "it", "ms",
    "vi",      "id",      "th", "pl", "tr", "sv", "ro", "nl", "nb", "fi", "hu", "cs"};
} // namespace

std::string LangTypeTag(int lang) {
    return std::string(IsLangType(lang) ? kTags[static_cast<std::size_t>(lang)] : std::string_view("en"));
}

std::string LangTypeName(int lang) {
    if (IsLangType(lang)) return std::string(kNames[static_cast<std::size_t>(lang)]);
    return std::to_string(lang);
}

std::string LangLibraryName(int bit) {
    for (int lang = 0; lang < kLangTypeCount; ++lang)
        if (bit == LocalELangLibrary::Bit(lang)) return std::string(kNames[static_cast<std::size_t>(lang)]);
    return std::to_string(bit);
}

} // namespace Framework
