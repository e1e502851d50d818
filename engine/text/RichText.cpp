/*
 * Turns marked-up source text into a flat list of styled characters and a list of inline quads.
 * Parse decodes the bytes, cuts them into character and tag tokens, pairs opening tags with
 * closing ones, and only then walks the tokens again to emit characters with the style in force.
 * Pairing has to finish first, because whether an opening tag is a tag or plain text depends on
 * what comes later. ParseTag judges the text between the angle brackets, and whatever it rejects
 * falls back to literal characters. Source byte offsets travel along, so a character can be traced
 * back to its place in the input.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Kelvo {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

// A token covers the decoded characters from first up to, not including, last. The color and size
// fields carry the value of an opening tag, and quad is filled for a quad tag alone.
struct Token {
    enum Type { Char, Open, Close, Quad } type = Char;
    size_t first = 0; // range of decoded chars this token covers
    size_t last = 0;  // one past
    TagKind kind = TagKind::Bold;
    glm::u8vec4 color{255};
    float size = 0.0f;
    RichTextQuad quad;
    // Quads set this as soon as they parse, opening and closing tags when they find their partner.
    // A tag left false is written out character by character.
    bool honoured = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one. One matching pair is removed, so quotes nested inside it stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    s = Unquote(Trim(s));
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: for "12px" parsing stops at the p, so there is no result
    // instead of 12. Empty input fails through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Values are packed as 0xRRGGBBAA. Names must be lower case, because the lookup lowers its input
// but not the table.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},   {"blue", 0x0000ffff},   {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},      {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},  {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},    {"navy", 0x000080ff},    {"olive", 0x808000ff},  {"orange", 0xffa500ff},
    {"purple", 0x800080ff},    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff}, {"teal", 0x008080ff},
    {"white", 0xffffffff},     {"yellow", 0xffff00ff},
}};

// Parses the inside of "<...>" (without the brackets) into a tag token.
bool ParseTag(std::string_view inner, Token& token) {
    if (inner.empty()) return false;
    if (inner.front() == '/') {
        // The rest must equal the tag name exactly, so "</b >" is rejected and stays visible text.
        const std::string name = Lower(inner.substr(1));
        token.type = Token::Close;
        if (name == "b") token.kind = TagKind::Bold;
        else if (name == "i") token.kind = TagKind::Italic;
        else if (name == "color") token.kind = TagKind::Color;
        else if (name == "size") token.kind = TagKind::Size;
        else return false;
        return true;
    }
    const std::string lower = Lower(inner);
    if (lower == "b" || lower == "i") {
        token.type = Token::Open;
        token.kind = lower == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (lower.starts_with("color=")) {
        // Lower changes bytes one for one, so positions found in the lowered copy also hold in
        // inner.
        const auto color = ParseRichTextColor(inner.substr(6));
        if (!color) return false;
        token.type = Token::Open;
        token.kind = TagKind::Color;
        token.color = *color;
        return true;
    }
    if (lower.starts_with("size=")) {
        const auto size = ParseNumber(inner.substr(5));
        // Zero is refused because a style size of 0 already means that no size tag is in force.
        if (!size || *size <= 0.0f) return false;
        token.type = Token::Open;
        token.kind = TagKind::Size;
        token.size = *size;
        return true;
    }
    // White space must follow the name, which keeps "quadrant" and a bare "quad" from being read
    // as quads.
    if (lower.starts_with("quad") && lower.size() > 4 && std::isspace(static_cast<unsigned char>(lower[4]))) {
        std::string_view rest = Trim(inner.substr(4));
        // The closing slash goes first, otherwise an unquoted last value would swallow it:
        // "size=20/" would give "20/", which is not a number.
        if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
        RichTextQuad quad;
        // Each pass takes one key=value pair off the front of rest. White space around the equals
        // sign is allowed, and a repeated key overwrites the earlier value.
        while (!(rest = Trim(rest)).empty()) {
            const size_t eq = rest.find('=');
            if (eq == std::string_view::npos || eq == 0) return false;
            const std::string key = Lower(Trim(rest.substr(0, eq)));
            rest.remove_prefix(eq + 1);
            rest = Trim(rest);
            size_t end = 0;
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                // A quoted value may contain spaces. A missing closing quote rejects the whole
                // tag, which also happens when a '>' inside the quotes has ended the tag early.
                end = rest.find(rest.front(), 1);
                if (end == std::string_view::npos) return false;
                quad.attributes[key] = std::string(rest.substr(1, end - 1));
                ++end;
            } else {
                // With no white space left the search returns npos, and min turns that into the
                // rest of the string.
                end = std::min(rest.size(), rest.find_first_of(" \t\r\n"));
                quad.attributes[key] = std::string(rest.substr(0, end));
            }
            rest.remove_prefix(end);
        }
        // These three are also read as numbers, while their text stays in the map. Absent keys
        // keep the defaults; a malformed or negative number rejects the tag, but zero passes.
        for (auto [key, target] : {std::pair{"size", &quad.size}, {"width", &quad.width}, {"height", &quad.height}}) {
            const auto it = quad.attributes.find(key);
            if (it == quad.attributes.end()) continue;
            const auto value = ParseNumber(it->second);
            if (!value || *value < 0.0f) return false;
            *target = *value;
        }
        token.type = Token::Quad;
        token.quad = std::move(quad);
        return true;
    }
    return false;
}

glm::u8vec4 Unpack(uint32_t rgba) {
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
            static_cast<uint8_t>(rgba)};
}

} // namespace

std::string RichTextQuad::Attribute(const std::string& key) const {
    const auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
}

std::optional<glm::u8vec4> ParseRichTextColor(std::string_view value) {
    value = Unquote(Trim(value));
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t rgba = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts in four bits, so eight digits fill the 32 bits exactly. Six digits
            // leave the alpha byte free: "#ff8000" becomes 0xff8000, then 0xff8000ff.
            rgba = (rgba << 4) | static_cast<uint32_t>(d);
        }
        if (hex.size() == 6) rgba = (rgba << 8) | 0xff;
        return Unpack(rgba);
    }
    const std::string name = Lower(value);
    for (const auto& named : kNamedColors) {
        if (named.name == name) return Unpack(named.rgba);
    }
    return std::nullopt;
}

RichText RichText::Parse(std::string_view source, bool richText) {
    const std::vector<DecodedChar> decoded = DecodeUtf8(source);
    RichText out;
    out.chars.reserve(decoded.size());
    if (!richText) {
        for (const auto& d : decoded) {
            RichChar c;
            c.codepoint = d.codepoint;
            c.sourceOffset = d.offset;
            out.chars.push_back(c);
        }
        return out;
    }

    // Tokens: single characters and candidate tags.
    constexpr size_t kMaxTagLength = 256;
    std::vector<Token> tokens;
    for (size_t i = 0; i < decoded.size();) {
        if (decoded[i].codepoint == U'<') {
            size_t j = i + 1;
            // Stopping at another '<' gives that one its own chance to start a tag: in "1 < 2
            // <b>x</b>" the first bracket stays literal and the bold pair still works.
            while (j < decoded.size() && j - i < kMaxTagLength && decoded[j].codepoint != U'>' &&
                   decoded[j].codepoint != U'<' && decoded[j].codepoint != U'\n')
                ++j;
            if (j < decoded.size() && decoded[j].codepoint == U'>') {
                // '<' takes one byte in UTF-8, so the inner text starts one byte after it. The
                // slice uses byte offsets, not decoded indices.
                const uint32_t begin = decoded[i].offset + 1;
                const std::string_view inner = source.substr(begin, decoded[j].offset - begin);
                Token token;
                if (ParseTag(inner, token)) {
                    token.first = i;
                    token.last = j + 1;
                    if (token.type == Token::Quad) {
                        token.quad.sourceOffset = decoded[i].offset;
                        token.quad.sourceLength = decoded[j].offset + 1 - decoded[i].offset;
                        token.honoured = true;
                    }
                    tokens.push_back(std::move(token));
                    i = j + 1;
                    continue;
                }
            }
        }
        // A new token is needed here, since ParseTag may already have changed the one it rejected:
        // "</foo>" sets its type to Close before failing.
        Token token;
        token.first = i;
        token.last = i + 1;
        tokens.push_back(std::move(token));
        ++i;
    }

    // Pair opening and closing tags; strays stay literal.
    std::vector<size_t> open;
    // A closing tag is compared with the innermost open tag alone. In "<b><i>x</b></i>" the </b>
    // meets <i> and stays literal, </i> then closes <i>, and <b> is left unpaired. The result
    // shows "<b>x</b>" with "x</b>" in italics.
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].type == Token::Open) {
            open.push_back(t);
        } else if (tokens[t].type == Token::Close && !open.empty() && tokens[open.back()].kind == tokens[t].kind) {
            tokens[open.back()].honoured = true;
            tokens[t].honoured = true;
            open.pop_back();
        }
    }

    struct Style {
        std::optional<glm::u8vec4> color;
        bool bold = false;
        bool italic = false;
        float size = 0.0f;
    };
    std::vector<std::pair<TagKind, Style>> stack; // the style before each honoured opening tag
    Style style;
    for (auto& token : tokens) {
        const bool literal = token.type == Token::Char || !token.honoured;
        if (literal) {
            for (size_t k = token.first; k < token.last; ++k) {
                out.chars.push_back({decoded[k].codepoint, decoded[k].offset, style.color, style.bold, style.italic,
                                     style.size, -1});
            }
            continue;
        }
        switch (token.type) {
        case Token::Open:
            stack.emplace_back(token.kind, style);
            if (token.kind == TagKind::Bold) style.bold = true;
            if (token.kind == TagKind::Italic) style.italic = true;
            if (token.kind == TagKind::Color) style.color = token.color;
            if (token.kind == TagKind::Size) style.size = token.size;
            break;
        case Token::Close:
            // Honoured tags are properly nested, so the stack holds the matching opener's snapshot
            // on top. Restoring the whole style brings back outer values: after an inner color tag
            // closes, the outer colour applies again.
            style = stack.back().second;
            stack.pop_back();
            break;
        case Token::Quad:
            // The whole tag becomes one character placed at its '<'. The index is taken before the
            // quad is appended, so it points at the entry added next.
            out.chars.push_back({kQuadCharacter, decoded[token.first].offset, style.color, style.bold, style.italic,
                                 style.size, static_cast<int>(out.quads.size())});
            out.quads.push_back(std::move(token.quad));
            break;
        case Token::Char:
            break;
        }
    }
    return out;
}

std::string RichText::DisplayText() const {
    std::string out;
    for (const auto& c : chars) AppendUtf8(out, c.codepoint);
    return out;
}

} // namespace Kelvo
