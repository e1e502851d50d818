/*
 * Turns the form's fields into the bytes of a POST body: data() walks them in order and Encode
 * appends each name and value to one string.
 */
#include "engine/net/WebForm.h"

namespace Kelvo {
namespace {

// Letters, digits and "-._~" stay; every other byte of the UTF-8 text is %XX.
void Encode(const std::string& text, std::string& out) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) out += static_cast<char>(c);
        else if (c == ' ') out += '+';
        else {
            // High nibble first: the UTF-8 bytes C3 A9 become %C3%A9.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
}

} // namespace

std::vector<std::uint8_t> WebForm::data() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even an empty name and value leave '=' behind, so an empty body means the first field.
        if (!body.empty()) body += '&';
        Encode(name, body);
        body += '=';
        Encode(value, body);
    }
    return {body.begin(), body.end()};
}

} // namespace Kelvo
