/*
 * ModifyMesh replaces the vertex list with a finer one. It reads four corners from each group of
 * six vertices, interpolates a left and a right vertex at four heights between them, and joins the
 * resulting six rows into five bands. The new list is built apart from the old one, which stays
 * readable until the final move.
 */
#include "ui/widgets/TextVerticalGradientThreeColor.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/widgets/Color32.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(TextVerticalGradientThreeColor, "TextVerticalGradientThreeColor")

namespace {

// A vertex on the edge from lower to upper at fraction f, in one colour.
Kelvo::UIVertex MakeBandVertex(const Kelvo::UIVertex& upper, const Kelvo::UIVertex& lower, float f,
                               const Kelvo::Color& color) {
    Kelvo::UIVertex v;
    // f counts from the lower corner: with y from 10 to 20 and f 0.85 the border lies at 18.5. The
    // texture coordinates use the same f, so the glyph image is not shifted.
    v.position = {upper.position.x, lower.position.y + (upper.position.y - lower.position.y) * f, 0};
    v.uv0 = {lower.uv0.x + (upper.uv0.x - lower.uv0.x) * f, lower.uv0.y + (upper.uv0.y - lower.uv0.y) * f, 0, 0};
    v.color = ToColor32(color);
    return v;
}

} // namespace

glm::u8vec4 TextVerticalGradientThreeColor::Multiply(glm::u8vec4 a, glm::u8vec4 b) {
    glm::u8vec4 out;
    // The product is computed as int, so 255 x 255 = 65025 does not overflow; shifted, it gives
    // 254.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>((a[i] * b[i]) >> 8);
    return out;
}

void TextVerticalGradientThreeColor::ModifyMesh(std::vector<Kelvo::UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    std::vector<Kelvo::UIVertex> out;
    out.reserve(vertices.size() / 6 * 30);
    const float fractions[4] = {0.85f, 0.5f, 0.3f, 0.1f};
    const Kelvo::Color* colors[4] = {&colorTop, &colorCenterTop, &colorCenter, &colorBottomTop};
    for (std::size_t g = 0; g + 6 <= vertices.size(); g += 6) {
        // A group runs tl, tr, br, br, bl, tl, so indices 2 and 5 only repeat corners. The bands
        // are written in the same order.
        const Kelvo::UIVertex& tl = vertices[g];
        const Kelvo::UIVertex& tr = vertices[g + 1];
        const Kelvo::UIVertex& br = vertices[g + 3];
        const Kelvo::UIVertex& bl = vertices[g + 4];
        // Rows of band borders from the top edge down to the bottom edge.
        Kelvo::UIVertex left[6] = {tl}, right[6] = {tr};
        // Fraction b belongs to row b + 1, because rows 0 and 5 are the untouched original
        // corners.
        for (int b = 0; b < 4; ++b) {
            left[b + 1] = MakeBandVertex(tl, bl, fractions[b], *colors[b]);
            right[b + 1] = MakeBandVertex(tr, br, fractions[b], *colors[b]);
        }
        left[5] = bl;
        right[5] = br;
        for (int band = 0; band < 5; ++band) {
            out.insert(out.end(), {left[band], right[band], right[band + 1], right[band + 1], left[band + 1],
                                   left[band]});
        }
    }
    vertices = std::move(out);
}

} // namespace Framework
