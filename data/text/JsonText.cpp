#include "data/text/JsonText.h"

#include "engine/text/Utf8.h"

namespace Framework::Tools::JsonText {

namespace {

// The four hex digits at `at` as a number; false when they are not four digits.
bool Hex4(std::string_view text, std::size_t at, char32_t& out) {
    if (at + 4 > text.size()) return false;
    out = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
        const char h = text[k];
        const int digit = h >= '0' && h <= '9'   ? h - '0'
                          : h >= 'a' && h <= 'f' ? h - 'a' + 10
                          : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                 : -1;
        if (digit < 0) return false;
        out = out * 16 + static_cast<char32_t>(digit);
    }
    return true;
}

// The \u escape whose hex digits start at `at` (a surrogate pair taken
// whole) appended to `out`; returns the index after what it read, or npos
// when the digits are broken.
std::size_t AppendCodePoint(std::string_view raw, std::size_t at, std::string& out) {
    char32_t code = 0;
    if (!Hex4(raw, at, code)) return std::string_view::npos;
    at += 4;
    char32_t low = 0;
    if (code >= 0xD800 && code < 0xDC00 && raw.substr(at, 2) == "\\u" && Hex4(raw, at + 2, low) &&
        low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        // Past the low half: backslash, u and four digits.
        at += 6;
    }
    if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
    Kelvo::AppendUtf8(out, code);
    return at;
}

} // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of the
            // control range.
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

std::size_t ClosingQuote(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        // Skips the escaped character: in a\"b" the quote at index 2 is passed over and 4 is
        // returned.
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i;
    }
    return std::string_view::npos;
}

std::string Unescape(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash with nothing after it is kept as text.
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        switch (escaped) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            const std::size_t next = AppendCodePoint(raw, i + 1, out);
            // Nothing was appended on failure and i still stands on the u, so the loop goes on
            // with the characters after it. On success i is set to the last character read,
            // because the loop adds one.
            if (next == std::string_view::npos) out += "\\u";
            else i = next - 1;
            break;
        }
        default:
            // Not an escape: old files wrote backslashes as they were.
            out += '\\';
            out += escaped;
        }
    }
    return out;
}

} // namespace Framework::Tools::JsonText
