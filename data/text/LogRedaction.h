#pragma once
// LogRedaction — masks secrets (login token, phone, device id, passwords) in
// texts that go to the log: JSON members, "name=value" pairs and header
// values of those names. The texts sent stay as they are.
#include <string>
#include <string_view>

namespace Framework::LogRedaction {

// "token":"abc" becomes "token":"***"; numbers are masked the same way.
std::string Redact(std::string_view text);
// The header's value, or "***" for a secret header.
std::string HeaderValue(std::string_view name, std::string_view value);

} // namespace Framework::LogRedaction
