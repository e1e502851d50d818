#pragma once
// ReverseMark — an image drawn only outside the masks above it (stencil
// NotEqual where a masked image uses Equal): cuts a hole into an overlay.
// With no mask above it draws like a plain image.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/graphics/Image.h"

namespace Framework {

class ReverseMark : public Kelvo::Image {
public:
    KELVO_FIELDS(ReverseMark, color, raycastTarget, maskable, material, sprite, type, preserveAspect, fillCenter,
                 fillMethod, fillAmount, fillClockwise, fillOrigin, alphaHitTestMinimumThreshold,
                 pixelsPerUnitMultiplier)

protected:
    std::shared_ptr<Kelvo::Material> GetStencilMaterial(const std::shared_ptr<Kelvo::Material>& base,
                                                        int depth) override;
};

} // namespace Framework
