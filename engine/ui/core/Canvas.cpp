#include "engine/ui/core/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Kelvo {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Every program that uses canvases can name the UI components in templates.
[[maybe_unused]] const bool registered = UIComponents::Register();
} // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Enabled(); }

void Canvas::Awake() { sceneObject()->GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    Enabled().push_back(this);
    if (isRootCanvas()) PlaceRoot();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void Canvas::setSortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

Canvas* Canvas::parentCanvas() const {
    for (SceneObject* at = sceneObject()->parent(); at; at = at->parent()) {
        if (Canvas* found = at->GetComponent<Canvas>(); found && found->isActiveAndEnabled()) return found;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->parentCanvas()) root = parent;
    return root;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->parentCanvas()) root = parent;
    return root->scaleFactor_;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->parentCanvas()) root = parent;
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->worldCamera.get();
    if (root->renderMode == RenderMode::WorldSpace && !camera) return Camera::main();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

glm::vec2 Canvas::renderingDisplaySize() const {
    if (Camera* camera = eventCamera(); camera && renderMode == RenderMode::ScreenSpaceCamera) {
        return camera->pixelRect().size();
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::PlaceRoot() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        if (rect) rect->Solve();
        return;
    }
    const glm::vec2 display = renderingDisplaySize();
    const float scale = scaleFactor_;
    Transform* placement = transform();
    Camera* camera = eventCamera();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        // World units per screen pixel on the plane planeDistance ahead.
        const float viewHeight = camera->orthographic
                                     ? 2 * camera->orthographicSize
                                     : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        const float unitsPerPixel = display.y > 0 ? viewHeight / display.y : 1;
        const Transform* eye = camera->transform();
        placement->SetPositionAndRotation(eye->position() + eye->forward() * planeDistance, eye->rotation());
        placement->setLocalScale(glm::vec3(unitsPerPixel * scale));
    } else {
        placement->SetPositionAndRotation({display * 0.5f, 0}, glm::quat(1, 0, 0, 0));
        placement->setLocalScale(glm::vec3(scale));
    }
    rect->setPivot({0.5f, 0.5f});
    rect->SetRootSize(display / scale);
}

void Canvas::ForceUpdateCanvases() {
    const std::vector<Canvas*> canvases = Enabled();
    for (Canvas* canvas : canvases) {
        if (!canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) scaler->Handle();
        canvas->PlaceRoot();
        LayoutRebuilder::Rebuild(*canvas->sceneObject());
    }
}

} // namespace Kelvo
