#pragma once
// JsonText — quoting of texts for the JSON writers. Quotes, backslashes and
// control characters are escaped; everything else (UTF-8 included) is copied,
// so a text without such characters is written exactly as before.
#include <string>
#include <string_view>

namespace Framework::Tools::JsonText {

void AppendQuoted(std::string& out, std::string_view text);
std::string Quote(std::string_view text);

} // namespace Framework::Tools::JsonText
