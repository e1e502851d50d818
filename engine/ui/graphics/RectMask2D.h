#pragma once
// Kelvo::RectMask2D — clips the graphics below it to its rectangle, without
// the stencil: the renderer discards fragments outside the rectangle
// (intersected with any rect mask above), in root-canvas units. Also a
// raycast filter.
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"

namespace Kelvo {

class RectMask2D final : public Component, public ICanvasRaycastFilter {
public:
    // Its rectangle in the local space of the root canvas's object.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const override;

    KELVO_FIELDS(RectMask2D)
};

} // namespace Kelvo
