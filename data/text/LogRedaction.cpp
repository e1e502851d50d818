#include "data/text/LogRedaction.h"

#include "data/text/JsonText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <vector>

namespace Framework::LogRedaction {

namespace {

// Names ending in one of these are secret. Purchases travel with "orderSign",
// "sign", "signature", "purchaseToken", "receipt" and "receipt-data".
constexpr std::array<std::string_view, 27> kSecretEndings = {
    "token",    "password", "passwd",   "pwd",   "secret",    "session", "sessionid", "cookie",
    "authorization", "apikey", "deviceid", "devid", "androidid", "uuid", "phone",     "phonenumber",
    "mobile",   "zelid",    "idfa",     "oaid",  "imei",      "signature", "cdkey",  "sign",
    "receipt",  "receiptdata", "signeddata"};
// Ends in "sign" but names no signature.
constexpr std::string_view kNotASignature = "design";

constexpr std::string_view kMask = "***";
constexpr std::size_t kShortestMaskedValue = 6;

struct MaskedValues {
    std::mutex lock;
    std::vector<std::string> values;
};

MaskedValues& Masked() {
    static MaskedValues masked;
    return masked;
}

void MaskKnownValues(std::string& text) {
    MaskedValues& masked = Masked();
    std::lock_guard guard(masked.lock);
    for (const std::string& value : masked.values)
        for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + kMask.size()))
            text.replace(at, value.size(), kMask);
}

// A JSON text in a string in a string ...: deeper than this is left alone.
constexpr int kMaxDepth = 4;

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

std::string Normalised(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '_' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ---- JSON strings ------------------------------------------------------------------

// The index of the closing quote of the string opened at `open`; npos when unclosed.
std::size_t StringEnd(std::string_view text, std::size_t open) {
    return Tools::JsonText::ClosingQuote(text, open + 1);
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

std::string RedactText(std::string_view text, int depth);

// A key's value starting at `at`: masked when the key is secret. Returns where
// the scan goes on.
std::size_t Value(std::string_view text, std::size_t at, std::string_view key, std::string& out) {
    if (at < text.size() && text[at] == '"') {
        const std::size_t end = StringEnd(text, at);
        if (end != std::string_view::npos && IsSecretName(key, true)) {
            out += '"';
            out += kMask;
            out += '"';
            return end + 1;
        }
        return at; // the string itself is scanned next
    }
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == '-' || text[end] == '+'))
        ++end;
    if (end > at && IsSecretName(key, false)) {
        out += '"';
        out += kMask;
        out += '"';
        return end;
    }
    return at;
}

// JSON members and string literals; a string holding a text with secrets is
// redacted inside and escaped again.
std::string RedactJson(std::string_view text, int depth) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        if (end == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view raw = text.substr(i + 1, end - i - 1);
        const std::size_t colon = SkipSpaces(text, end + 1);
        if (colon < text.size() && text[colon] == ':') {
            out.append(text.substr(i, colon + 1 - i));
            const std::size_t valueAt = SkipSpaces(text, colon + 1);
            out.append(text.substr(colon + 1, valueAt - colon - 1));
            i = Value(text, valueAt, Tools::JsonText::Unescape(raw), out);
            continue;
        }
        const std::string inner = Tools::JsonText::Unescape(raw);
        const std::string redacted = depth < kMaxDepth ? RedactText(inner, depth + 1) : inner;
        if (redacted == inner) out.append(text.substr(i, end + 1 - i));
        else out += Tools::JsonText::Quote(redacted);
        i = end + 1;
    }
    return out;
}

// "name=value" pairs, as in a query or a form body.
std::string RedactPairs(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t eq = text.find('='); eq != std::string_view::npos; eq = text.find('=', eq + 1)) {
        std::size_t start = eq;
        while (start > 0 && NameChar(text[start - 1])) --start;
        if (start == eq || !IsSecretName(text.substr(start, eq - start))) continue;
        std::size_t end = eq + 1;
        while (end < text.size() && text[end] != '&' && text[end] != '"' && text[end] != '\\' &&
               !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        out.append(text.substr(copied, eq + 1 - copied));
        out += kMask;
        copied = end;
        eq = end - 1;
    }
    out.append(text.substr(copied));
    return out;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Percent escapes of printable ASCII undone; others stay encoded, so the
// result never holds a control character the source did not.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            const int byte = Hex(text[i + 1]) * 16 + Hex(text[i + 2]);
            if (byte >= 0x20 && byte < 0x7f) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string RedactText(std::string_view text, int depth) {
    std::string out = RedactPairs(RedactJson(text, depth));
    if (text.find('%') == std::string_view::npos) return out;
    // An encoded secret is logged decoded and masked; an encoded text
    // without secrets stays as it was.
    const std::string decoded = PercentDecoded(out);
    if (decoded == out) return out;
    const std::string redacted = RedactPairs(RedactJson(decoded, depth));
    return redacted == decoded ? out : redacted;
}

} // namespace

bool IsSecretName(std::string_view name, bool textValue) {
    const std::string key = Normalised(name);
    if (textValue && key == "code") return true;
    const auto endsWith = [&](std::string_view ending) {
        return key.size() >= ending.size() && key.compare(key.size() - ending.size(), ending.size(), ending) == 0;
    };
    return !endsWith(kNotASignature) && std::any_of(kSecretEndings.begin(), kSecretEndings.end(), endsWith);
}

std::string Redact(std::string_view text) {
    std::string out = RedactText(text, 0);
    MaskKnownValues(out);
    return out;
}

void MaskValue(std::string value) {
    if (value.size() < kShortestMaskedValue) return;
    MaskedValues& masked = Masked();
    std::lock_guard guard(masked.lock);
    if (std::find(masked.values.begin(), masked.values.end(), value) == masked.values.end())
        masked.values.push_back(std::move(value));
}

void ForgetValues() {
    MaskedValues& masked = Masked();
    std::lock_guard guard(masked.lock);
    masked.values.clear();
}

std::string HeaderValue(std::string_view name, std::string_view value) {
    return IsSecretName(name) ? std::string(kMask) : std::string(value);
}

} // namespace Framework::LogRedaction
