/*
 * Keeps the list of enabled raycasters and hit-tests one canvas's graphics against a screen point.
 * Raycast walks the draw list from its end, so what is drawn last is reported first. Hits are
 * appended to the caller's vector, and what it already holds stays.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kelvo {

namespace {
std::vector<GraphicRaycaster*>& Enabled() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}
} // namespace

// This is the live list, so enabling or disabling a raycaster while looping over it invalidates
// the loop's iterators.
const std::vector<GraphicRaycaster*>& GraphicRaycaster::enabledRaycasters() { return Enabled(); }
void GraphicRaycaster::OnEnable() { Enabled().push_back(this); }
void GraphicRaycaster::OnDisable() { std::erase(Enabled(), this); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, const std::vector<UIDrawItem>& drawList,
                               std::vector<RaycastResult>& out) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    const Camera* camera = own->eventCamera();
    if (camera) {
        const Rect view = camera->pixelRect();
        if (screenPoint.x < view.x || screenPoint.y < view.y || screenPoint.x > view.x + view.width ||
            screenPoint.y > view.y + view.height) {
            return;
        }
    }
    // The signed index lets an empty list start at -1 and skip the loop; three items are visited
    // as 2, 1, 0.
    for (int depth = static_cast<int>(drawList.size()) - 1; depth >= 0; --depth) {
        const UIDrawItem& item = drawList[static_cast<size_t>(depth)];
        // A nested enabled canvas owns its graphics, so it needs a raycaster of its own for them
        // to be hit.
        if (item.unmask || item.graphic->canvas() != own) continue;
        Graphic& graphic = *item.graphic;
        if (!graphic.Raycast(screenPoint, camera)) continue;
        const Transform* placement = graphic.transform();
        if (ignoreReversedGraphics) {
            const glm::vec3 view = camera ? camera->transform()->forward() : glm::vec3(0, 0, 1);
            // Zero counts as reversed too: a graphic seen exactly edge-on is skipped.
            if (glm::dot(view, placement->forward()) <= 0) continue;
        }
        if (item.clipped) {
            // The clip rectangle is compared in the root canvas's local space, so the screen point
            // is converted to that space first.
            glm::vec2 local;
            const RectTransform* rootRect = item.rootCanvas->rectTransform();
            if (!rootRect || !RectTransform::ScreenPointToLocalPointInRectangle(*rootRect, screenPoint, camera, local))
                continue;
            const Rect& c = item.clip;
            if (local.x < c.x || local.y < c.y || local.x > c.x + c.width || local.y > c.y + c.height) continue;
        }
        RaycastResult hit;
        hit.gameObject = graphic.sceneObject();
        hit.graphic = &graphic;
        hit.camera = camera;
        hit.sortingLayer = SortingLayer::GetLayerValueFromID(item.sortingCanvas->sortingLayerID);
        hit.sortingOrder = item.sortingCanvas->sortingOrder;
        hit.depth = depth;
        hit.screenPosition = screenPoint;
        RectTransform::ScreenPointToWorldPointInRectangle(*graphic.rectTransform(), screenPoint, camera,
                                                          hit.worldPosition);
        out.push_back(hit);
    }
}

} // namespace Kelvo
