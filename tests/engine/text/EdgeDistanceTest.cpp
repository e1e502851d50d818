// Edge nearness worked out once per glyph: the distance each texel reads
// back is its way to the glyph's edge, so that an outline of any width drawn
// from it ends where a search of the coverage around the pixel would.
#include "engine/text/EdgeDistance.h"
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace Kelvo {
namespace {

constexpr int kPad = 6;

// Coverage from an inside test, 8 x 8 samples a texel.
GlyphBitmap Draw(int width, int height, const std::function<bool(float, float)>& inside) {
    GlyphBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 8; ++sy)
                for (int sx = 0; sx < 8; ++sx) hits += inside(x + (sx + 0.5f) / 8, y + (sy + 0.5f) / 8);
            bitmap.pixels[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(std::lround(hits * 255.0 / 64));
        }
    return bitmap;
}

// Distances read back from the padded image, texel (x, y) of the padding's frame.
struct Field {
    int width = 0;
    std::vector<uint8_t> nearness;
    float At(int x, int y) const { return EdgeDistance::Distance(nearness[static_cast<size_t>(y * width + x)]); }
};

Field Fill(const GlyphBitmap& bitmap) {
    Field field;
    field.width = bitmap.width + 2 * kPad;
    field.nearness.assign(static_cast<size_t>(field.width * (bitmap.height + 2 * kPad)), 0);
    EdgeDistance::Fill(bitmap, kPad, field.nearness.data(), static_cast<size_t>(field.width));
    return field;
}

TEST(EdgeDistanceTest, DistancesFollowTheShapeOutToTheReach) {
    struct Case {
        const char* name;
        int width, height;
        std::function<bool(float, float)> inside;
        std::function<float(float, float)> distance; // exact, from a texel centre in the bitmap's frame
        float tolerance;
        // The texels compared; the others are left to cases made for them.
        std::function<bool(float, float)> compared = [](float, float) { return true; };
    };
    const Case cases[] = {
        {"beside a bar whose edge lies a third into a column", 4, 8, [](float x, float) { return x < 2.33f; },
         [](float x, float) { return std::max(0.0f, std::abs(x - 1.165f) - 1.165f); }, 0.1f,
         [](float, float y) { return y > 1 && y < 7; }}, // clear of its corners
        {"a disc, round and not square at its diagonals", 12, 12,
         [](float x, float y) { return std::hypot(x - 6, y - 6) < 4.5f; },
         [](float x, float y) { return std::max(0.0f, std::hypot(x - 6, y - 6) - 4.5f); }, 0.25f},
        {"a thin slanted stroke, thinner than a texel", 12, 12,
         [](float x, float y) { return std::abs(x - y) < 0.4f; },
         [](float x, float y) {
             const float across = std::abs(x - y) / std::sqrt(2.0f) - 0.4f / std::sqrt(2.0f);
             return std::max(0.0f, across);
         },
         0.45f,
         // The stroke goes on past the bitmap: only texels over it compare.
         [](float x, float y) { return x > 0 && y > 0 && x < 12 && y < 12; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Field field = Fill(Draw(c.width, c.height, c.inside));
        for (int y = 0; y < c.height + 2 * kPad; ++y)
            for (int x = 0; x < c.width + 2 * kPad; ++x) {
                const float bx = x - kPad + 0.5f, by = y - kPad + 0.5f;
                if (!c.compared(bx, by)) continue;
                const float expected = std::min(c.distance(bx, by), static_cast<float>(EdgeDistance::kReach));
                ASSERT_NEAR(field.At(x, y), expected, c.tolerance) << "texel " << x << "," << y;
            }
    }
}

TEST(EdgeDistanceTest, AnEmptyGlyphIsFarEverywhereAndAFullOneNearInside) {
    const Field empty = Fill(Draw(3, 3, [](float, float) { return false; }));
    EXPECT_TRUE(std::all_of(empty.nearness.begin(), empty.nearness.end(), [](uint8_t n) { return n == 0; }));
    const Field full = Fill(Draw(3, 3, [](float, float) { return true; }));
    EXPECT_EQ(full.nearness[static_cast<size_t>((kPad + 1) * full.width + kPad + 1)], 255);
    EXPECT_NEAR(full.At(0, kPad + 1), kPad - 0.5f, 0.05f); // the centre of the image's first column
}

// Each glyph's padded place in the atlas holds its own distances: a
// neighbour packed beside it, or the atlas growing, changes none of them.
TEST(GlyphAtlasTest, EveryGlyphKeepsItsOwnEdgeDistancesAroundIt) {
    GlyphAtlas atlas(64, 64, 256);
    const GlyphBitmap block = Draw(10, 10, [](float, float) { return true; });
    const Field alone = Fill(block);
    const int side = 10 + 2 * GlyphAtlas::kPadding;
    const auto placeOf = [&](const AtlasGlyph& glyph) {
        std::vector<uint8_t> place;
        for (int y = glyph.y - GlyphAtlas::kPadding; y < glyph.y - GlyphAtlas::kPadding + side; ++y)
            for (int x = glyph.x - GlyphAtlas::kPadding; x < glyph.x - GlyphAtlas::kPadding + side; ++x)
                place.push_back(atlas.EdgeNearness()[static_cast<size_t>(y * atlas.Width() + x)]);
        return place;
    };
    std::vector<GlyphKey> keys;
    for (uint32_t i = 0; i < 12; ++i) { // more than 64 x 64 holds: it grows
        keys.push_back({0, i, 10, 0});
        ASSERT_NE(atlas.Add(keys.back(), block), nullptr);
    }
    EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64);
    for (const GlyphKey& key : keys) {
        SCOPED_TRACE(key.glyph);
        const AtlasGlyph& glyph = *atlas.Find(key);
        EXPECT_GE(std::min(glyph.x, glyph.y), GlyphAtlas::kPadding);
        EXPECT_EQ(placeOf(glyph), alone.nearness);
    }
    atlas.Clear();
    EXPECT_TRUE(std::all_of(atlas.EdgeNearness().begin(), atlas.EdgeNearness().end(), [](uint8_t n) { return n == 0; }));
}

} // namespace
} // namespace Kelvo
