/*
 * ModifyMesh scans the mesh for its lowest and highest y, then turns each vertex's y into a
 * fraction of that span and colours it through EvaluateColor. The span is that of the whole mesh,
 * so one gradient runs over all its glyphs.
 */
#include "ui/widgets/TextVerticalGradientTwoColor.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(TextVerticalGradientTwoColor, "TextVerticalGradientTwoColor")

glm::u8vec4 TextVerticalGradientTwoColor::EvaluateColor(float t) const {
    if (center == 0) return bottomColor;
    // Without this exit, t = 1 would divide 0 by 0 below.
    if (center == 1) return topColor;
    glm::u8vec4 out;
    const bool lower = t < center;
    const float s = std::clamp(lower ? t / center : (t - center) / (1 - center), 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        const float bottom = bottomColor[i], top = topColor[i];
        // The midpoint is cut to a whole number: 0 and 255 give 127. With center 0.5, t = 0.25
        // makes s 0.5 and the channel 63.5, stored as 63.
        const float mid = static_cast<int>(bottom + (top - bottom) * 0.5f);
        out[i] = static_cast<std::uint8_t>(lower ? bottom + (mid - bottom) * s : mid + (top - mid) * s);
    }
    return out;
}

void TextVerticalGradientTwoColor::ModifyMesh(std::vector<Kelvo::UIVertex>& vertices) {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    float top = vertices[0].position.y, bottom = top;
    for (const Kelvo::UIVertex& v : vertices) {
        if (v.position.y > top) top = v.position.y;
        else if (v.position.y < bottom) bottom = v.position.y;
    }
    // A flat mesh (one height) takes the top colour.
    const float height = top - bottom;
    for (Kelvo::UIVertex& v : vertices) v.color = EvaluateColor(height > 0 ? (v.position.y - bottom) / height : 1);
}

} // namespace Framework
