/*
 * Start finds the enclosing canvas and gives this object a canvas of its own; Update then
 * reapplies the enclosing order plus offset when that order changes. lastParentOrder remembers the
 * order last applied, so unchanged frames write nothing.
 */
#include "ui/widgets/RelativeUICanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Framework {

KELVO_REGISTER_COMPONENT_AS(RelativeUICanvas, "RelativeUICanvas")

void RelativeUICanvas::Start() {
    // The search begins at the parent, because from this object it could find the object's own
    // canvas.
    if (Kelvo::SceneObject* parent = sceneObject()->parent()) parentCanvas = parent->GetComponentInParent<Kelvo::Canvas>();
    ownCanvas = sceneObject()->GetOrAddComponent<Kelvo::Canvas>();
    ownCanvas->overrideSorting = true;
    if (parentCanvas) {
        ownCanvas->sortingLayerID = parentCanvas->sortingLayerID;
        ownCanvas->additionalShaderChannels = parentCanvas->additionalShaderChannels;
        lastParentOrder = parentCanvas->sortingOrder;
        // An enclosing order of 10 with offset 2 gives 12 here.
        ownCanvas->sortingOrder = lastParentOrder + offset;
    }
    if (addGraRay && !GetComponent<Kelvo::GraphicRaycaster>()) AddComponent<Kelvo::GraphicRaycaster>();
}

void RelativeUICanvas::Update() {
    if (!parentCanvas || !ownCanvas || parentCanvas->sortingOrder == lastParentOrder) return;
    lastParentOrder = parentCanvas->sortingOrder;
    ownCanvas->sortingOrder = lastParentOrder + offset;
}

} // namespace Framework
