#pragma once
// Kelvo::EdgeDistance — how far each texel around a glyph lies from the
// glyph's edge, worked out once when the glyph is packed so that an outline
// of any width reads one texel instead of searching the coverage around it.
//
// A covered texel of coverage c puts the edge c - 0.5 out from its centre,
// across the coverage's gradient; a texel's distance is its way to the
// nearest such point (0 from half covered on). Distances go out as nearness
// bytes: 255 on or inside the edge, falling to 0 at kReach
// texels and beyond, so an empty image reads as far from every glyph.
#include <cstddef>
#include <cstdint>

#include "engine/text/FontFace.h"

namespace Kelvo {

class EdgeDistance {
public:
    // Texels from the edge that still tell apart from far.
    static constexpr int kReach = 10;

    // Writes the nearness of every texel of the bitmap padded by `padding`
    // texels on each side ((width + 2 padding) x (height + 2 padding), row 0
    // at the top) to out, whose rows are `stride` bytes apart.
    static void Fill(const GlyphBitmap& bitmap, int padding, std::uint8_t* out, std::size_t stride);

    // A nearness byte back to texels from the edge (0 on or inside it).
    static float Distance(std::uint8_t nearness) {
        return (1.0f - static_cast<float>(nearness) / 255.0f) * static_cast<float>(kReach);
    }
};

} // namespace Kelvo
