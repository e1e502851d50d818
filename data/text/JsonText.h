#pragma once
// JsonText — quoting of texts for the JSON writers, and its undoing for the
// readers. Quotes, backslashes and control characters are escaped; everything
// else (UTF-8 included) is copied, so a text without such characters is
// written exactly as before.
#include <string>
#include <string_view>

namespace Framework::Tools::JsonText {

void AppendQuoted(std::string& out, std::string_view text);
std::string Quote(std::string_view text);

// The index of the quote that closes a string whose content starts at `from`
// (a backslash always takes the character after it); npos when unclosed.
std::size_t ClosingQuote(std::string_view text, std::size_t from);

// A string's content with its escapes undone. Lenient where old files need
// it: an unknown escape and a \u without four hex digits stay as written.
// A lone surrogate becomes U+FFFD, so the result is always valid UTF-8.
std::string Unescape(std::string_view raw);

} // namespace Framework::Tools::JsonText
