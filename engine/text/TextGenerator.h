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

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelvo {

class TextGenerator {
public:
    TextGenerator(FontLibrary& fonts, GlyphAtlas& atlas);

    // Fills `out`; returns whether the text fitted (with best fit: at some size
    // between min and max without splitting a word, else it is laid out at the
    // minimum).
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
        bool brokeInsideWord = false; // a word wider than the line was split
    };

    // Advance of every cluster (on its first character) and where clusters start.
    struct Clusters {
        std::vector<float> advance;
        std::vector<char> start;
    };
    // Where the block of lines sits in the rectangle.
    struct Frame {
        float scaleFactor = 1.0f;
        glm::vec2 extents{0.0f};
        float left = 0.0f;
        float blockTop = 0.0f;
        float hFactor = 0.0f;
    };
    // A textured quad whose texture coordinates wait for the atlas to settle.
    struct PendingQuad {
        size_t vertex; // its first vertex
        GlyphKey key;
    };
    // What Emit carries from line to line.
    struct MeshState {
        TextMeshInfo& out;
        std::vector<PendingQuad> pending;
        bool boundsSet = false;
        void Grow(glm::vec2 a, glm::vec2 b);
    };
    // A glyph's rectangle: top-left (x0, y0), bottom-right (x1, y1).
    struct Quad {
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
        GlyphKey key;
        bool hasTexture = false;
    };

    Prepared Prepare(std::string_view text, const TextGenerationSettings& settings);
    float QuadSize(const RichTextQuad& quad, const TextGenerationSettings& settings, float size,
                   float runSize) const;

    // Layout, in steps: measure the clusters of each paragraph, break it into
    // lines, place each line's glyphs, stack the lines in the rectangle.
    Layout LayOut(const Prepared& prepared, const TextGenerationSettings& settings, float size, bool wrap,
                  bool truncate);
    Clusters MeasureClusters(const Prepared& prepared, const ShapedParagraph& para,
                             const TextGenerationSettings& settings, float size) const;
    static std::vector<std::pair<int, int>> BreakLines(const ShapedParagraph& para, const Clusters& clusters,
                                                       float maxWidth, bool japanese, bool& brokeInsideWord);
    Line PlaceLine(const Prepared& prepared, int paragraph, std::pair<int, int> range, const Clusters& clusters,
                   const TextGenerationSettings& settings, float size, const FontSelection& base) const;
    static void StackLines(std::vector<Line> lines, const TextGenerationSettings& settings, bool truncate,
                           Layout& layout);

    // The mesh, in steps: character and quad entries, then line by line the
    // character boxes and glyph quads, then the texture coordinates.
    // Emit returns false when the atlas was cleared meanwhile (run again).
    bool Emit(const Prepared& prepared, const Layout& layout, const TextGenerationSettings& settings,
              TextMeshInfo& out);
    static void StartMesh(const Prepared& prepared, const TextGenerationSettings& settings, TextMeshInfo& out);
    void EmitLine(const Prepared& prepared, const Layout& layout, size_t li, const TextGenerationSettings& settings,
                  const Frame& frame, MeshState& mesh);
    static void BoxCharacters(const Line& line, int firstChar, int lineNumber, const TextLineInfo& info,
                              TextMeshInfo& out);
    Quad PlaceQuad(const Prepared& prepared, const Layout& layout, const PlacedGlyph& g, float x0, float baseline,
                   const TextGenerationSettings& settings, float scaleFactor);
    bool SetTextureCoordinates(const std::vector<PendingQuad>& pending, TextMeshInfo& out) const;

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    TextShaper shaper_;
};

} // namespace Kelvo
