/*
 * Accepts a pointer only where the screen point, converted to the object's local plane, falls
 * inside the polygon. The polygon reference is kept once found and looked up again while it is
 * empty. A missing rectangle or a failed conversion also counts as a miss.
 */
#include "game/widgets/UIPolygonImage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/widgets/PolygonCollider2D.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(UIPolygonImage, "UIPolygonImage")

PolygonCollider2D* UIPolygonImage::Polygon() const {
    if (!polygon) polygon = GetComponent<PolygonCollider2D>();
    return polygon.get();
}

bool UIPolygonImage::IsRaycastLocationValid(glm::vec2 screenPoint, const Kelvo::Camera* eventCamera) const {
    const PolygonCollider2D* shape = Polygon();
    const Kelvo::RectTransform* rect = rectTransform();
    glm::vec2 local;
    if (!shape || !rect || !Kelvo::RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
        return false;
    return shape->OverlapLocalPoint(local);
}

} // namespace Proj_vemt
