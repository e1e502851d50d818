/*
 * Searches, splits, formats, compares and converts text. The helpers that take a pattern compile
 * it themselves, so a malformed one throws std::regex_error, and an empty text or pattern gives an
 * empty result. SplitStr cuts at a plain character instead and feeds the version comparison. The
 * Unicode helpers go through whole code points, while ToLower, Trim and the path helpers work byte
 * by byte.
 */
#include "data/text/StringTools.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>
#include <stdexcept>

#include <locale.h>
#include <wctype.h>

namespace Framework {

std::string StringTools::GetFirstMatch(const std::string& text, const std::string& pattern) {
    if (text.empty() || pattern.empty()) return {};
    std::smatch match;
    // Searches anywhere in the text and returns the whole match, not a capture group.
    if (!std::regex_search(text, match, std::regex(pattern))) return {};
    return match.str();
}

std::vector<std::string> StringTools::GetAllMatchs(const std::string& text, const std::string& pattern) {
    std::vector<std::string> matches;
    if (text.empty() || pattern.empty()) return matches;
    // The iterators keep a pointer to the expression, so it must be a named object that outlives
    // the loop.
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
        matches.push_back(it->str());
    return matches;
}

// An empty replacement also gives an empty result. In the replacement, $1 and $& stand for a group
// and the whole match.
std::string StringTools::Replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    if (text.empty() || pattern.empty() || replacement.empty()) return {};
    return std::regex_replace(text, std::regex(pattern), replacement);
}

std::vector<std::string> StringTools::Split(const std::string& text, const std::string& pattern) {
    std::vector<std::string> parts;
    if (text.empty() || pattern.empty()) return parts;
    const std::regex expression(pattern);
    auto rest = text.cbegin();
    std::smatch match;
    // A match of length zero ends the splitting, since it would not move rest forward and the loop
    // would never finish.
    while (rest != text.cend() && std::regex_search(rest, text.cend(), match, expression) && match.length(0) > 0) {
        parts.emplace_back(rest, match[0].first);
        rest = match[0].second;
    }
    // The remainder is added even when empty, so "a,b," split at "," gives "a", "b" and "".
    parts.emplace_back(rest, text.cend());
    return parts;
}

// Takes "-3" and "5.", but not ".5", "+1", "1e5" or an empty text.
bool StringTools::IsNumber(const std::string& text) {
    static const std::regex number(R"(^\-?[0-9]+(\.[0-9]*)?$)");
    return std::regex_match(text, number);
}

std::string StringTools::ChangePathFormat(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string StringTools::GetExName(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    return std::string(path.substr(dot + 1));
}

std::string StringTools::RemoveExName(std::string_view path) {
    const auto dot = path.rfind('.');
    // A dot at index 0 is kept, so a name like ".cfg" does not become empty.
    if (dot == std::string_view::npos || dot == 0) return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string StringTools::RemoveReturn(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// Empty pieces are kept: "1..2" gives "1", "" and "2". Only an empty text gives no pieces.
std::vector<std::string> StringTools::SplitStr(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// The text before separator n, counted from 0: for "a/b/c", 0 gives "a" and 1 gives "a/b". When n
// is too large the cut falls at the last separator, so 5 gives "a/b" too; a text without
// separators comes back whole.
std::string StringTools::SubstringIndexOf(std::string_view text, char separator, int n) {
    if (n < 0) return std::string(text);
    int seen = 0;
    std::size_t last = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        if (seen++ == n) return std::string(text.substr(0, i));
        last = i;
    }
    return std::string(last == std::string_view::npos ? text : text.substr(0, last));
}

// Gives the first UTF-16 unit, so a character above U+FFFF yields its high surrogate, not its code
// point.
int StringTools::String2Unicode(std::string_view character) {
    const std::u16string units = ToUtf16(character);
    return units.empty() ? 0 : units.front();
}

std::vector<int> StringTools::String2Unicodes(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return std::vector<int>(units.begin(), units.end());
}

std::string StringTools::Format(const std::string& text, const std::vector<std::string>& arguments) {
    const std::size_t count = GetAllMatchs(text, R"(\{[0-9]+\})").size();
    std::string result = text;
    for (std::size_t i = 0; i < count && i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Stepping past the inserted text keeps an argument that contains its own placeholder from
        // being replaced again without end.
        for (std::size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += arguments[i].size())
            result.replace(at, placeholder.size(), arguments[i]);
    }
    return result;
}

namespace {

// A part past the end counts as 0, which makes "1.2" equal to "1.2.0".
long long VersionPart(const std::vector<std::string>& parts, std::size_t i) {
    if (i >= parts.size()) return 0;
    const std::string& part = parts[i];
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be read as a number, so "", "3b" and a value too large for long long all
    // throw.
    if (error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("version part is not a number: " + part);
    return value;
}

} // namespace

// True when a is the higher version, or when b is empty; equal versions give false. Parts compare
// as numbers, so "1.10" is above "1.9". The first difference decides, and the parts after it are
// never parsed, so a bad part there does not throw.
bool StringTools::isNeedUpdata(std::string_view a, std::string_view b) {
    if (b.empty()) return true;
    const auto partsA = SplitStr(a, '.');
    const auto partsB = SplitStr(b, '.');
    const std::size_t n = std::max(partsA.size(), partsB.size());
    for (std::size_t i = 0; i < n; ++i) {
        const long long va = VersionPart(partsA, i), vb = VersionPart(partsB, i);
        if (va > vb) return true;
        if (vb > va) return false;
    }
    return false;
}

std::u16string StringTools::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    // The engine's decoder turns overlong forms, surrogates and values past
    // U+10FFFF into U+FFFD, so no lone surrogate can come out here.
    for (const Kelvo::DecodedChar& decoded : Kelvo::DecodeUtf8(utf8)) {
        char32_t code = decoded.codepoint;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here: its upper ten bits, 0x3D, make 0xD83D and its lower ten,
            // 0x200, make 0xDE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string StringTools::ToUtf8(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // Joins a high half with the low half after it, and ++i consumes that second unit. The
        // bounds test must come before utf16[i + 1] is read. A half without its partner falls to
        // the next branch and becomes U+FFFD.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        Kelvo::AppendUtf8(out, code);
    }
    return out;
}

std::string StringTools::Trim(std::string_view text) {
    // The cast is needed because std::isspace is undefined for negative values other than EOF,
    // which UTF-8 bytes can be as plain char.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string StringTools::FoldCase(std::string_view text) {
    // The C library's Unicode tables; C.UTF-8 is built into the library, so
    // the user's own locale settings play no part.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string out;
    out.reserve(text.size());
    for (const Kelvo::DecodedChar& decoded : Kelvo::DecodeUtf8(text)) {
        char32_t c = decoded.codepoint;
        // If the locale could not be created, only ASCII letters are folded and other characters
        // pass unchanged.
        if (unicode) c = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode));
        else if (c < 0x80) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        // This comes after lower-casing, where capital sigma has already become σ; ς is lower case
        // itself and would otherwise stay different.
        if (c == U'ς') c = U'σ'; // the final sigma folds with the others
        Kelvo::AppendUtf8(out, c);
    }
    return out;
}

// Lower-cases single bytes by the C library's current locale, so multi-byte letters need FoldCase
// instead.
std::string StringTools::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace Framework
