#pragma once
// LogRedaction — masks secrets (login and session tokens, cookies, keys,
// phone, device ids, passwords, redeem codes) in texts that go to the log.
// The texts sent stay as they are.
//
// A name is secret when, lower-cased and without '_' and '-', it ends in one
// of the secret words ("X-Auth-Token", "refresh_token", "Set-Cookie",
// "Device-Id", "orderSign", "receipt_data" ...), or, for a text value, is
// "code". Names are found
// as JSON members, also inside a JSON text held in a string (at any depth)
// and percent-encoded, and as "name=value" pairs. The result stays well-formed:
// a masked value, text or number, becomes the text "***".
//
// Values the game knows to be personal (the device id) are masked wherever
// they stand, also in plain sentences, once MaskValue has been told them.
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

// Masks this value in every later Redact (any thread). Values shorter than
// six characters are ignored: they would mask ordinary words and numbers.
void MaskValue(std::string value);
// Forgets every value given to MaskValue (an account wiped, tests).
void ForgetValues();

} // namespace Framework::LogRedaction
