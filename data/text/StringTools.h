#pragma once
// StringTools — text helpers on regular expressions and plain splitting.
// "None" results are the empty text or an empty list: callers never have to
// tell the two apart.
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class StringTools {
public:
    // ---- regular expressions (ECMAScript syntax) ---------------------------
    static std::string GetFirstMatch(const std::string& text, const std::string& pattern);
    static std::vector<std::string> GetAllMatchs(const std::string& text, const std::string& pattern);
    // Empty when the replacement is empty, as a guard against wiping a text.
    static std::string Replace(const std::string& text, const std::string& pattern, const std::string& replacement);
    // Empty parts are kept, a trailing one included.
    static std::vector<std::string> Split(const std::string& text, const std::string& pattern);
    static bool IsNumber(const std::string& text);

    // ---- paths and characters ----------------------------------------------
    static std::string ChangePathFormat(std::string path);
    // The text after the last dot; empty when there is none.
    static std::string GetExName(std::string_view path);
    // Everything before the last dot; the path itself when there is no dot.
    static std::string RemoveExName(std::string_view path);
    static std::string RemoveReturn(std::string_view text);
    static std::vector<std::string> SplitStr(std::string_view text, char separator);
    static std::string SubstringIndexOf(std::string_view text, char separator, int n);
    static int String2Unicode(std::string_view character);
    static std::vector<int> String2Unicodes(std::string_view text);

    // Fills {0} .. {count-1}, count being the number of placeholders found.
    static std::string Format(const std::string& text, const std::vector<std::string>& arguments);
    // True when version a is newer than b (or b is empty). A part that is no
    // decimal integer throws std::invalid_argument.
    static bool isNeedUpdata(std::string_view a, std::string_view b);

    // ---- encodings ----------------------------------------------------------
    // Invalid UTF-8 bytes become U+FFFD.
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static std::string Trim(std::string_view text);
    static std::string ToLower(std::string_view text);
    // UTF-8 text in one case for comparing without regard to it, in every
    // script that has cases (Latin, Cyrillic, Greek, Armenian, Georgian ...):
    // "ÉTAPE" and "étape" fold alike. Broken bytes fold to U+FFFD.
    static std::string FoldCase(std::string_view text);
};

} // namespace Framework
