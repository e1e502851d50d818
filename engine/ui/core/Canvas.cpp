/*
 * Keeps the list of enabled canvases and brings the root ones up to date with the screen or their
 * camera. ForceUpdateCanvases compares change counters with those of the previous call, then takes
 * each root through scaler, placement, solving and layout, skipping the last two when nothing
 * calls for them. Whether a canvas is a root is not stored but found by walking up the parents
 * each time, so it follows changes of hierarchy and activity at once.
 */
#include "engine/ui/core/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Kelvo {

namespace {
// A function-local static is built on first use, so the list exists whenever it is first asked
// for, even during static initialisation.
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

// The search starts above this object and passes over disabled canvases: below a disabled canvas
// inside an enabled one, the enabled outer one is the parent.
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

// Only the root's factor counts; a value set on a nested canvas stays unused until that canvas
// becomes a root.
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
    // The main camera stands in only when no worldCamera is set. One that is set but disabled
    // gives null below, in world space as well.
    if (root->renderMode == RenderMode::WorldSpace && !camera) return Camera::main();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

glm::vec2 Canvas::renderingDisplaySize() const {
    if (Camera* camera = eventCamera(); camera && renderMode == RenderMode::ScreenSpaceCamera) {
        return camera->pixelRect().size();
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::PlaceRoot() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return false;
    const glm::vec2 display = renderingDisplaySize();
    const float scale = scaleFactor_;
    Transform* placement = transform();
    const glm::vec3 position = placement->localPosition();
    const glm::quat rotation = placement->localRotation();
    const glm::vec3 localScale = placement->localScale();
    Camera* camera = eventCamera();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        // World units per screen pixel on the plane planeDistance ahead.
        const float viewHeight = camera->orthographic
                                     ? 2 * camera->orthographicSize
                                     : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        // Example: an orthographicSize of 5 shows 10 world units; over 1000 pixels that is 0.01
        // units per pixel, and with a canvas scale of 2 the local scale becomes 0.02. The fallback
        // of 1 avoids dividing by a zero display height.
        const float unitsPerPixel = display.y > 0 ? viewHeight / display.y : 1;
        const Transform* eye = camera->transform();
        placement->SetPositionAndRotation(eye->position() + eye->forward() * planeDistance, eye->rotation());
        placement->setLocalScale(glm::vec3(unitsPerPixel * scale));
    } else {
        placement->SetPositionAndRotation({display * 0.5f, 0}, glm::quat(1, 0, 0, 0));
        placement->setLocalScale(glm::vec3(scale));
    }
    bool changed = position != placement->localPosition() || rotation != placement->localRotation() ||
                   localScale != placement->localScale();
    // Size and local scale cancel out: a 1920x1080 display at scale 2 gives a 960x540 rectangle
    // drawn twice as large. setScaleFactor turns factors that are not positive into 1, so this
    // never divides by zero.
    const glm::vec2 size = display / scale;
    // Both setters below solve the whole subtree, so they are skipped when the rectangle already
    // fits.
    if (rect->pivot() != glm::vec2(0.5f) || rect->anchorMin() != glm::vec2(0.5f) ||
        rect->anchorMax() != glm::vec2(0.5f) || rect->sizeDelta() != size) {
        rect->setPivot({0.5f, 0.5f});
        rect->SetRootSize(size);
        changed = true;
    }
    return changed;
}

namespace {

// The counts that tell what changed since the last layout.
struct LayoutStamp {
    std::uint64_t structure = 0;
    std::uint64_t activity = 0;
    std::uint64_t rects = 0;
    std::uint64_t drivenMoves = 0;

    static LayoutStamp Now() {
        // Filled by position, so the order must follow the fields; they share one type, and a swap
        // would compile unnoticed.
        return {SceneStructure::version(), SceneStructure::activity(), RectTransform::layoutChanges(),
                Transform::drivenMoves()};
    }
};

} // namespace

void Canvas::ForceUpdateCanvases() {
    static LayoutStamp last;
    // Taken before the passes: a pass that moves a rectangle a controller
    // reads runs again at the next call, until the layout holds still.
    const LayoutStamp now = LayoutStamp::Now();
    // Components or their activity changed, or a UI object was moved other
    // than by its rectangle: every rectangle is solved again.
    const bool everything = now.structure != last.structure || now.activity != last.activity ||
                            now.drivenMoves != last.drivenMoves;
    const bool rects = now.rects != last.rects;
    last = now;
    // A copy: a scaler or a controller may enable or disable canvases. The
    // outermost call keeps its storage from call to call.
    static std::vector<Canvas*> reused;
    static int depth = 0;
    std::vector<Canvas*> nested;
    // A nested call gets its own vector, because refilling the shared one would change the list
    // the outer loop is still walking.
    std::vector<Canvas*>& canvases = depth == 0 ? reused : nested;
    canvases = Enabled();
    ++depth;
    for (Canvas* canvas : canvases) {
        if (!canvas->isRootCanvas()) continue;
        // Must come before PlaceRoot, which reads the scale factor set here for both the local
        // scale and the size.
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) scaler->Handle();
        const bool placed = canvas->PlaceRoot();
        RectTransform* rect = canvas->rectTransform();
        // PlaceRoot solves only when the root's own rectangle changes, so changes further down
        // need this explicit pass, and it has to precede the layout that works on the results.
        if (everything && rect) rect->Solve();
        if (everything || rects || placed || canvas->layoutInputs_.Changed())
            LayoutRebuilder::Rebuild(*canvas->sceneObject(), canvas->layoutInputs_);
    }
    --depth;
}

} // namespace Kelvo
