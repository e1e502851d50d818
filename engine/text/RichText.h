#pragma once
// Kelvo::RichText — a string with its style tags taken out. Recognised tags:
//   <b>..</b>  <i>..</i>  <color=#rrggbb>..</color> (also #rrggbbaa or a colour
//   name)  <size=N>..</size>  <quad key=value ... /> (one placeholder glyph)
// Tag names are case-insensitive. A tag is honoured only when it is well formed
// and, for pairs, properly closed and nested; anything else stays literal text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

namespace Kelvo {

// The stand-in character of an inline quad in the display text.
inline constexpr char32_t kQuadCharacter = U'\uFFFC';

// An inline placeholder: `size` is its height in text units, its width is
// size × width / height; the other attributes (img, material, x, y, ...) are
// kept for whoever draws into it.
struct RichTextQuad {
    std::map<std::string, std::string> attributes; // keys lower case
    float size = 0.0f;                              // 0: the font size in force
    float width = 1.0f;
    float height = 1.0f;
    uint32_t sourceOffset = 0; // byte offset of "<quad" in the source
    uint32_t sourceLength = 0;

    std::string Attribute(const std::string& key) const;
};

struct RichChar {
    char32_t codepoint = 0;
    uint32_t sourceOffset = 0;         // byte offset in the source string
    std::optional<glm::u8vec4> color;  // from <color>, else the text colour
    bool bold = false;
    bool italic = false;
    float size = 0.0f;                 // from <size>, 0: the text's size
    int quad = -1;                     // index into RichText::quads
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<RichTextQuad> quads;

    // Parses tags when `richText`, else keeps every character as it is.
    static RichText Parse(std::string_view source, bool richText = true);
    // The display characters as UTF-8 (quads as U+FFFC).
    std::string DisplayText() const;
};

// "#rrggbb", "#rrggbbaa" or a colour name ("red", "yellow", ...).
std::optional<glm::u8vec4> ParseRichTextColor(std::string_view value);

} // namespace Kelvo
