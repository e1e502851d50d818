#pragma once
// LogRedaction — masks secrets (login and session tokens, cookies, keys,
// phone, device ids, passwords, redeem codes) in texts that go to the log.
// The texts sent stay as they are.
//
// A name is secret when, lower-cased and without '_' and '-', it ends in one
// of the secret words ("X-Auth-Token", "refresh_token", "Set-Cookie",
// "Device-Id" ...), or is "sign" or, for a text value, "code". Names are found
// as JSON members, also inside a JSON text held in a string (at any depth)
// and percent-encoded, and as "name=value" pairs. The result stays well-formed:
// a masked value, text or number, becomes the text "***".
#include <string>
#include <string_view>

namespace Framework::LogRedaction {

// "token":"abc" becomes "token":"***", "phone":1.5e10 becomes "phone":"***".
std::string Redact(std::string_view text);
// The header's value, or "***" for a secret header name.
std::string HeaderValue(std::string_view name, std::string_view value);
// Whether a member, pair or header of this name is masked; a "code" only
// when its value is a text.
bool IsSecretName(std::string_view name, bool textValue = true);

} // namespace Framework::LogRedaction
