#pragma once
// Kelvo::Mask — clips the graphics below it to the shape of the graphic on its
// own object, through the stencil buffer. The mask's graphic writes one bit
// (its depth among the masks above it), the masked graphics compare Equal
// against all bits so far, and after its subtree the renderer draws the
// graphic once more to clear its bit. Also a raycast filter: points outside
// its rectangle do not reach what it masks.
#include <memory>

#include "engine/io/Record.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/IMeshModifier.h"

namespace Kelvo {

class Graphic;

class Mask final : public Component, public IMaterialModifier, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    // Enabled with a graphic to mask by.
    bool MaskEnabled() const;
    Graphic* graphic() const;

    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;
    // What clears the mask's bit after its subtree (set by GetModifiedMaterial).
    const std::shared_ptr<Material>& unmaskMaterial() const { return unmaskMaterial_; }
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;

    KELVO_FIELDS(Mask, showMaskGraphic)

private:
    std::shared_ptr<Material> maskMaterial_;
    std::shared_ptr<Material> unmaskMaterial_;
};

} // namespace Kelvo
