/*
 * Gives the clipping rectangle in root canvas space and limits raycasts to the mask's own
 * rectangle.
 */
#include "engine/ui/graphics/RectMask2D.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Kelvo {

Rect RectMask2D::canvasRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    Canvas* own = nullptr;
    for (SceneObject* at = sceneObject(); at && !own; at = at->parent()) own = at->GetComponent<Canvas>();
    // Without a canvas above, the corners stay in world space.
    const Transform* root = own ? own->rootCanvas()->transform() : nullptr;
    // Starts inverted so the first corner sets both bounds. A rotated mask yields the upright box
    // around its corners, larger than the rectangle the raycast tests.
    glm::vec2 low{1e30f}, high{-1e30f};
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 local = root ? glm::vec2(root->InverseTransformPoint(corner)) : glm::vec2(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return !rect || RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

} // namespace Kelvo
