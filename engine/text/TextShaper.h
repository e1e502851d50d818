#pragma once
// Kelvo::TextShaper — turns one paragraph into runs of one script, direction,
// face, style and size, each shaped by HarfBuzz into glyph ids and positions.
// Positions are in font units, so a shaped paragraph serves every text size
// (best fit lays the same paragraph out at several sizes).
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerationSettings.h"

#include <cstdint>
#include <span>
#include <vector>

typedef struct hb_buffer_t hb_buffer_t;

namespace Kelvo {

struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0; // paragraph index of the cluster's first character
    float advance = 0.0f; // font units
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

struct ShapedRun {
    int start = 0; // paragraph character range
    int end = 0;
    uint8_t level = 0; // bidi level: odd runs are right to left
    uint32_t script = 0;
    FontSelection font;
    float sizeFactor = 1.0f; // character size / the text's size (<size> tags)
    int quad = -1;           // an inline quad run: one character, no glyphs
    std::vector<ShapedGlyph> glyphs; // left to right as drawn
};

struct ShapedParagraph {
    int firstChar = 0;            // index of its first character in the whole text
    std::vector<char32_t> text;
    std::vector<ShapedRun> runs;  // logical order
    uint8_t level = 0;            // paragraph level
};

// Characters that take space but draw nothing and where lines may break.
bool IsTextWhiteSpace(char32_t c);

class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    ShapedParagraph Shape(std::span<const RichChar> chars, int firstChar, const TextGenerationSettings& settings);

private:
    void ShapeRun(const std::vector<uint32_t>& text, ShapedRun& run, const TextGenerationSettings& settings);

    FontLibrary& fonts_;
    hb_buffer_t* buffer_;
};

} // namespace Kelvo
