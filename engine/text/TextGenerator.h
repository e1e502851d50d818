#pragma once
// Kelvo::TextGenerator — lays a (rich) text out in a rectangle and produces
// its mesh: parse tags, split paragraphs, shape, break lines to the width,
// order each line's runs for display (bidi), align, rasterise the glyphs into
// the atlas and write 6 vertices per visible glyph.
//
// Output positions are relative to the rectangle's pivot, y up.
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/text/TextMeshInfo.h"
#include "engine/text/TextShaper.h"

#include <string_view>
#include <vector>

namespace Kelvo {

class TextGenerator {
public:
    TextGenerator(FontLibrary& fonts, GlyphAtlas& atlas);

    // Fills `out`; returns whether the text fitted (with best fit: at some size
    // between min and max, else it is laid out at the minimum).
    bool Populate(std::string_view text, const TextGenerationSettings& settings, TextMeshInfo& out);

    // Width of the widest line without wrapping, and the height of all lines
    // wrapped to the settings' width, at the settings' font size.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct Prepared {
        RichText rich;
        std::vector<ShapedParagraph> paragraphs;
    };
    struct PlacedGlyph {
        const ShapedRun* run = nullptr;
        const ShapedGlyph* glyph = nullptr; // none for an inline quad
        int cluster = 0;                    // paragraph character index
        float pen = 0.0f;                   // pen position from the line's start
        float x = 0.0f;                     // pen plus the glyph's own offset
        float y = 0.0f;                     // offset from the baseline
        float advance = 0.0f;
        float size = 0.0f;                  // font size of its run
    };
    struct Line {
        int paragraph = 0;
        int start = 0; // paragraph character range, trailing white space included
        int end = 0;
        int visibleEnd = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        float baseline = 0.0f; // from the top of the block, negative
        std::vector<PlacedGlyph> glyphs; // drawing order, left to right
    };
    struct Layout {
        float size = 0.0f;
        std::vector<Line> lines; // kept lines only
        float width = 0.0f;      // widest line
        float height = 0.0f;     // block of kept lines
        bool fits = true;
    };

    Prepared Prepare(std::string_view text, const TextGenerationSettings& settings);
    Layout LayOut(const Prepared& prepared, const TextGenerationSettings& settings, float size, bool wrap,
                  bool truncate);
    float QuadSize(const RichTextQuad& quad, const TextGenerationSettings& settings, float size,
                   float runSize) const;
    // Writes the mesh; false when the atlas was cleared meanwhile (run again).
    bool Emit(const Prepared& prepared, const Layout& layout, const TextGenerationSettings& settings,
              TextMeshInfo& out);

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    TextShaper shaper_;
};

} // namespace Kelvo
