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

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

} // namespace Kelvo
