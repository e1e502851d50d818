/*
 * Scaler measures the root canvas, picks the size with the picture's proportions that covers it,
 * then moves the picture to the point of the canvas plane at the middle of the display. Without a
 * root canvas or a RectTransform it logs an error and changes nothing on the picture.
 */
#include "ui/widgets/UIBGScaler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

#include <cmath>

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(UIBGScaler, "UIBGScaler")

namespace {
// The walk includes the starting object and passes over nested canvases.
Kelvo::Canvas* FindRootCanvas(Kelvo::SceneObject* from) {
    for (Kelvo::SceneObject* at = from; at; at = at->parent())
        for (Kelvo::Canvas* canvas : at->GetComponents<Kelvo::Canvas>())
            if (canvas->isRootCanvas()) return canvas;
    return nullptr;
}
} // namespace

void UIBGScaler::Scaler() {
    // Must come before the measuring below, so that the root's rect is current.
    Kelvo::Canvas::ForceUpdateCanvases();
    Kelvo::Canvas* root = FindRootCanvas(sceneObject());
    auto* rect = GetComponent<Kelvo::RectTransform>();
    if (!root || !rect) {
        Kelvo::Log::Error("UIBGScaler: no root canvas above " + name());
        return;
    }
    const glm::vec2 canvasSize = root->rectTransform()->rect().size();
    const float w = canvasSize.x, h = canvasSize.y;
    const float tw = textureOriginSize.x, th = textureOriginSize.y;
    // With both anchors on one point, sizeDelta is the picture's full size.
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    glm::vec2 size;
    // A 1000 x 2000 canvas and a square picture compare 0.5 < 1, so the height is fitted to 2000
    // and the width, also 2000, overflows.
    if (w / h < tw / th) {
        size.y = std::ceil(h);
        size.x = std::ceil(tw * size.y / th);
    } else {
        size.x = std::ceil(w);
        size.y = std::ceil(th * size.x / tw);
    }
    rect->setSizeDelta(size);

    // The display's centre, for overlay canvases as well (their world is
    // screen pixels, so the corner would put the picture off centre).
    const glm::vec2 screenPoint = root->renderingDisplaySize() * 0.5f;
    Kelvo::Transform* parent = transform()->parent();
    const glm::vec3 parentScale = parent ? parent->localScale() : glm::vec3(1);
    // The world position is converted to a local one while the parent's scale is 1; the old scale
    // goes back only after setPosition.
    if (parent) parent->setLocalScale(glm::vec3(1));
    glm::vec3 world;
    if (Kelvo::RectTransform::ScreenPointToWorldPointInRectangle(*root->rectTransform(), screenPoint,
                                                                 root->eventCamera(), world))
        transform()->setPosition(world);
    if (parent) parent->setLocalScale(parentScale);
}

} // namespace Framework
