#pragma once
// Kelvo::GlyphAtlas — rasterised glyphs packed on shelves in one CPU-side
// 8-bit coverage image, beside a second image of the same size holding each
// texel's nearness to its glyph's edge (EdgeDistance), from which outlines
// are drawn. Every glyph keeps kPadding texels free on each side, and the
// nearness there is its own: a quad enlarged by an outline up to that wide
// reads no other glyph. The renderer uploads both when IsDirty() (the
// changed rows are DirtyRect()) and then calls ClearDirty().
//
// Glyphs keep their pixel place until the atlas grows or is cleared; both bump
// Generation(), after which texture coordinates computed earlier are stale and
// meshes must be rebuilt. Row 0 of the image is its top; uv (0, 0) is the
// top-left corner of pixel (0, 0).
#include "engine/text/FontFace.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Kelvo {

struct GlyphKey {
    int face = 0;
    uint32_t glyph = 0;
    int pixelSize = 0;
    uint8_t flags = 0; // bit 0 fake bold, bit 1 fake italic

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
        size_t h = static_cast<size_t>(k.face) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<size_t>(k.glyph) + 0x9E3779B9u + (h << 6) + (h >> 2);
        h ^= static_cast<size_t>(k.pixelSize) * 131u + k.flags + (h << 6) + (h >> 2);
        return h;
    }
};

// A glyph's place in the atlas, in pixels, with its bearings from the pen.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GlyphAtlas {
public:
    // Texels kept around every glyph on each side, for its outline.
    static constexpr int kPadding = 6;

    explicit GlyphAtlas(int width = 512, int height = 512, int maxSize = 4096);

    const AtlasGlyph* Find(const GlyphKey& key) const;
    // Packs a bitmap; grows the image when full and clears it when it cannot
    // grow any more. Nothing only for a bitmap larger than the biggest atlas.
    const AtlasGlyph* Add(const GlyphKey& key, const GlyphBitmap& bitmap);
    void Clear();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Nearness to the edge of the glyph whose padded place holds the texel
    // (0 elsewhere); the same layout as Pixels().
    const std::vector<uint8_t>& EdgeNearness() const { return nearness_; }
    size_t GlyphCount() const { return glyphs_.size(); }

    bool IsDirty() const { return dirty_.width > 0 && dirty_.height > 0; }
    AtlasRect DirtyRect() const { return dirty_; }
    void ClearDirty() { dirty_ = {}; }
    uint32_t Generation() const { return generation_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };

    bool Place(int w, int h, int& x, int& y);
    bool Grow();
    void MarkDirty(int x, int y, int w, int h);

    int width_;
    int height_;
    int maxSize_;
    std::vector<uint8_t> pixels_;
    std::vector<uint8_t> nearness_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
    AtlasRect dirty_;
    uint32_t generation_ = 0;
};

} // namespace Kelvo
