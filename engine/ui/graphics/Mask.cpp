/*
 * Derives two stencil materials from the graphic's own: one marks the mask's shape with a bit, the
 * other clears it. Both are made in GetModifiedMaterial, so unmaskMaterial() is current only after
 * that call.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/materials/StencilMaterial.h"

namespace Kelvo {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    Graphic* own = graphic();
    return isActiveAndEnabled() && own && own->isActiveAndEnabled();
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    int depth = 0; // masks above this one, up to the sorting canvas
    for (SceneObject* at = sceneObject(); at; at = at->parent()) {
        // Counted before the canvas check below, so a mask on the sorting canvas's own object is
        // included.
        if (at != sceneObject()) {
            if (Mask* outer = at->GetComponent<Mask>(); outer && outer->MaskEnabled()) ++depth;
        }
        Canvas* sorting = at->GetComponent<Canvas>();
        if (sorting && sorting->isActiveAndEnabled() && (sorting->overrideSorting || sorting->isRootCanvas())) break;
    }
    // At depth 2 the bit is 4 and below is 3: the mask draws only where both outer bits are set.
    const int bit = 1 << depth;
    const int below = bit - 1;
    const CompareFunction compare = depth == 0 ? CompareFunction::Always : CompareFunction::Equal;
    // Zero hides the graphic's colour while its stencil is still written.
    const int colorMask = showMaskGraphic ? ColorWriteAll : 0;
    maskMaterial_ = StencilMaterial::Add(baseMaterial, bit | below, StencilOp::Replace, compare, colorMask, below, bit);
    // The reference lacks the mask's own bit, so Replace resets it.
    unmaskMaterial_ = StencilMaterial::Add(baseMaterial, below, StencilOp::Replace, compare, 0, below, bit);
    return maskMaterial_;
}

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return !rect || RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

} // namespace Kelvo
