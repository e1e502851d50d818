/*
 * Blends two colours by each vertex's height within the whole mesh and multiplies the result into
 * the vertex colour.
 */
#include "engine/ui/effects/VerticalGradient.h"

#include <algorithm>
#include <cmath>

namespace Kelvo {

void VerticalGradient::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (vertices.empty()) return;
    const VerticalExtent extent = VerticalExtentOf(vertices);
    const float height = extent.height();
    for (UIVertex& v : vertices) {
        // A flat mesh takes the top colour.
        const float t = height > 0 ? (v.position.y - extent.bottom) / height : 1.0f;
        // Halfway up, white over black gives 0.5, so a vertex channel of 255 becomes 128 and one
        // of 0 stays 0.
        const Color c = (bottomColor + (topColor - bottomColor) * t) * (glm::vec4(v.color) / 255.0f);
        for (int i = 0; i < 4; ++i) v.color[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
    }
}

} // namespace Kelvo
