/*
 * Rebuilds the vertex list with tinted, shifted copies first and the untouched originals last, so
 * that the originals are drawn over them. Both effects share AddCopy and differ only in how many
 * copies they make and where.
 */
#include "engine/ui/effects/Shadow.h"

#include <algorithm>
#include <cmath>

namespace Kelvo {

void Shadow::AddCopy(std::vector<UIVertex>& out, const std::vector<UIVertex>& source, glm::vec2 offset) const {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const glm::u8vec4 tint{byte(effectColor.r), byte(effectColor.g), byte(effectColor.b), byte(effectColor.a)};
    for (UIVertex vertex : source) {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        glm::u8vec4 color = tint;
        // Both alphas are bytes, so their product is divided by 255: a tint of 128 on a half-faded
        // vertex of 128 gives 64.
        if (useGraphicAlpha) color.a = static_cast<uint8_t>(tint.a * vertex.color.a / 255);
        vertex.color = color;
        out.push_back(vertex);
    }
}

void Shadow::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (vertices.empty()) return;
    std::vector<UIVertex> out;
    out.reserve(vertices.size() * 2);
    AddCopy(out, vertices, effectDistance);
    out.insert(out.end(), vertices.begin(), vertices.end());
    vertices = std::move(out);
}

void Outline::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (vertices.empty()) return;
    std::vector<UIVertex> out;
    // Room for four copies and the original; out must be a separate vector, since AddCopy appends
    // to it while reading the source.
    out.reserve(vertices.size() * 5);
    const glm::vec2 d = effectDistance;
    for (glm::vec2 offset : {glm::vec2(d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), glm::vec2(-d.x, -d.y)})
        AddCopy(out, vertices, offset);
    out.insert(out.end(), vertices.begin(), vertices.end());
    vertices = std::move(out);
}

} // namespace Kelvo
