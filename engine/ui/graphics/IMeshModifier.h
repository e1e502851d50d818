#pragma once
// Kelvo::IMeshModifier / IMaterialModifier — hooks of components on a
// graphic's object. After the graphic writes its vertices (a triangle list, 6
// vertices per quad, local space) every active modifier may rewrite the list
// in component order: outlines, shadows, gradients, spacing, curves. Material
// modifiers (masks) turn the material the graphic draws with into another.
#include <memory>
#include <vector>

#include "engine/text/UIVertex.h"

namespace Kelvo {

class Material;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

// The lowest and highest y of a vertex list, for modifiers that shade by
// height; both 0 for an empty list.
struct VerticalExtent {
    float bottom = 0, top = 0;
    float height() const { return top - bottom; }
};
inline VerticalExtent VerticalExtentOf(const std::vector<UIVertex>& vertices) {
    if (vertices.empty()) return {};
    VerticalExtent extent{vertices[0].position.y, vertices[0].position.y};
    for (const UIVertex& v : vertices) {
        if (v.position.y < extent.bottom) extent.bottom = v.position.y;
        if (v.position.y > extent.top) extent.top = v.position.y;
    }
    return extent;
}

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

} // namespace Kelvo
