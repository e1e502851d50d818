#pragma once
// ELangType — the 25 display languages; LocalELangLibrary — the bit mask of
// the languages a build ships (bit = 1 << ELangType value).
//
// Plain enums on purpose: stored settings and the project file hold the raw
// numbers, and masks are combined with | and &.
#include <array>
#include <string>

namespace Framework {

enum ELangType : int {
    ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, AR, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs,
};

inline constexpr int kLangTypeCount = 25;

// Same member names as ELangType, one bit each.
namespace LocalELangLibrary {
inline constexpr int Bit(int lang) { return 1 << lang; }
inline constexpr int ZH_CN = Bit(ELangType::ZH_CN);
inline constexpr int ZH_TW = Bit(ELangType::ZH_TW);
inline constexpr int EN = Bit(ELangType::EN);
inline constexpr int All = (1 << kLangTypeCount) - 1;
} // namespace LocalELangLibrary

inline constexpr bool IsLangType(int value) { return value >= 0 && value < kLangTypeCount; }

// "ZH_CN", "Fr", ...; the decimal number for a value outside the enum.
std::string LangTypeName(int lang);
// The BCP 47 tag text components take, so Han characters and shaping follow
// the language ("zh-Hans", "zh-Hant", "ja", "ar", "th", ...); "en" outside the enum.
std::string LangTypeTag(int lang);
// The member name of a single library bit ("ZH_TW"); the number otherwise.
std::string LangLibraryName(int bit);

} // namespace Framework
