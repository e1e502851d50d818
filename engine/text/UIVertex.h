#pragma once
// Kelvo::UIVertex — one vertex of a UI mesh. Meshes are triangle lists; a glyph
// or image quad is 6 vertices: top-left, top-right, bottom-right, bottom-right,
// bottom-left, top-left. Effects may rewrite any field; uv1..uv3 are free for
// them (text leaves them zero).
#include <glm/gtc/type_precision.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Kelvo {

struct UIVertex {
    glm::vec3 position{0.0f};
    glm::u8vec4 color{255, 255, 255, 255};
    glm::vec4 uv0{0.0f}; // x, y: atlas texture coordinates
    glm::vec4 uv1{0.0f};
    glm::vec4 uv2{0.0f};
    glm::vec4 uv3{0.0f};
};

} // namespace Kelvo
