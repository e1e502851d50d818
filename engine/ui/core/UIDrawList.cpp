/*
 * Turns the canvases a camera draws, or those of the overlay when the camera is null, into one
 * flat list of draw items, back to front. Each root canvas starts a unit, and the depth-first walk
 * below it adds items to that unit, while a nested canvas with its own sorting opens another.
 * Alpha and clip pass down the walk by value, so siblings don't affect each other. Only whole
 * units are then sorted; inside a unit the hierarchy order stands.
 */
#include "engine/ui/core/UIDrawList.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"

namespace Kelvo {

namespace {

struct Unit {
    Canvas* canvas;
    int layer;
    int order;
    float distance; // along the camera's view; far units draw first
    // Index at creation, the final tie-breaker: a canvas met earlier in the walk draws first.
    int sequence;
    std::vector<UIDrawItem> items;
};

// What the walk asks of each object, found by type once per scene-structure
// change (see SceneStructure); enabled state is checked as the walk goes.
struct ObjectLinks {
    Canvas* canvas = nullptr;
    std::vector<CanvasGroup*> groups;
    RectMask2D* rectMask = nullptr;
    std::vector<Graphic*> graphics;
    Mask* mask = nullptr;
};

// The cache is cleared when the structure version moves, so a returned reference is good only
// until the next call after such a change. Mere insertions leave it valid, as unordered_map
// doesn't move its elements.
const ObjectLinks& LinksOf(SceneObject& object) {
    static std::unordered_map<const SceneObject*, ObjectLinks> links;
    static std::uint64_t version = 0;
    if (version != SceneStructure::version()) {
        version = SceneStructure::version();
        links.clear();
    }
    auto [found, added] = links.try_emplace(&object);
    if (added) {
        ObjectLinks& fresh = found->second;
        fresh.canvas = object.GetComponent<Canvas>();
        fresh.groups = object.GetComponents<CanvasGroup>();
        fresh.rectMask = object.GetComponent<RectMask2D>();
        fresh.graphics = object.GetComponents<Graphic>();
        fresh.mask = object.GetComponent<Mask>();
    }
    return found->second;
}

struct WalkState {
    bool clipped = false;
    // Meaningful only while clipped is true.
    Rect clip;
    float alpha = 1;
};

// Disjoint rectangles give a zero size, never a negative one. For x, 0 to 100 and 50 to 150 give x
// 50, width 50.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Walker {
public:
    Walker(const Camera* camera, std::vector<Unit>& units) : camera_(camera), units_(units) {}

    void StartUnit(Canvas& canvas, Canvas& root, WalkState state) {
        // Units are addressed by index, since a nested canvas may grow the vector during the walk
        // and move its elements.
        const size_t index = units_.size();
        float distance = 0;
        if (camera_) {
            distance = glm::dot(canvas.transform()->position() - camera_->transform()->position(),
                                camera_->transform()->forward());
        }
        units_.push_back({&canvas, SortingLayer::GetLayerValueFromID(canvas.sortingLayerID), canvas.sortingOrder,
                          distance, static_cast<int>(index), {}});
        Visit(*canvas.sceneObject(), index, root, state, true);
    }

private:
    void Visit(SceneObject& object, size_t unit, Canvas& root, WalkState state, bool unitRoot) {
        if (!object.activeInHierarchy()) return;
        const ObjectLinks& links = LinksOf(object);
        // The canvas that opened this unit must not open it again, or the walk would recurse
        // forever.
        if (!unitRoot) {
            Canvas* nested = links.canvas;
            if (nested && nested->isActiveAndEnabled() && nested->overrideSorting) {
                // The nested unit sorts on its own but inherits the alpha and clip gathered so
                // far.
                StartUnit(*nested, root, state);
                return;
            }
        }
        for (CanvasGroup* group : links.groups) {
            if (!group->enabled()) continue;
            // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
            // parents.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        }
        if (RectMask2D* rectMask = links.rectMask; rectMask && rectMask->isActiveAndEnabled()) {
            const Rect own = rectMask->canvasRect();
            state.clip = state.clipped ? Intersect(state.clip, own) : own;
            state.clipped = true;
        }
        Graphic* graphic = nullptr;
        for (Graphic* candidate : links.graphics) {
            // With several enabled graphics on one object, the last one is drawn.
            if (candidate->isActiveAndEnabled()) graphic = candidate;
        }
        if (graphic) Push(unit, graphic, root, state, nullptr);
        Mask* mask = links.mask; // taken first: the links are not used past the children
        for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), unit, root, state, false);
        // Comes after all children, so the mask's stencil bit is still set while they draw.
        if (mask && mask->MaskEnabled()) Push(unit, mask->graphic(), root, state, mask);
    }

    void Push(size_t unit, Graphic* graphic, Canvas& root, const WalkState& state, Mask* unmask) {
        UIDrawItem item;
        item.graphic = graphic;
        item.sortingCanvas = units_[unit].canvas;
        item.rootCanvas = &root;
        item.unmask = unmask;
        // A graphic that isn't maskable escapes rect masks; its clip is still copied but doesn't
        // count.
        item.clipped = state.clipped && graphic->maskable;
        item.clip = state.clip;
        item.alpha = state.alpha;
        units_[unit].items.push_back(item);
    }

    const Camera* camera_;
    std::vector<Unit>& units_;
};

bool DrawnBy(const Canvas& root, const Camera* camera) {
    switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return camera == nullptr;
    case RenderMode::ScreenSpaceCamera: {
        // Without a camera of its own, such a canvas falls back to the overlay pass.
        const Camera* own = root.eventCamera();
        return own ? own == camera : camera == nullptr;
    }
    case RenderMode::WorldSpace:
        // One mask bit per layer: layer 5 is tested by shifting the mask right by 5. The overlay
        // never draws world-space canvases.
        return camera && ((camera->cullingMask >> root.sceneObject()->layer()) & 1u);
    }
    return false;
}

} // namespace

std::vector<UIDrawItem> UIDrawList::Build(const Camera* camera) {
    std::vector<Unit> units;
    Walker walker(camera, units);
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (canvas->isRootCanvas() && DrawnBy(*canvas, camera)) walker.StartUnit(*canvas, *canvas, {});
    }
    // Lower layer first, then lower order, then the farther unit; without a camera, distance is
    // skipped.
    std::stable_sort(units.begin(), units.end(), [camera](const Unit& a, const Unit& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (camera && a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    std::vector<UIDrawItem> items;
    for (Unit& unit : units) items.insert(items.end(), unit.items.begin(), unit.items.end());
    return items;
}

// Passes are joined, not sorted together, so a world-space canvas seen by two cameras appears
// twice.
std::vector<UIDrawItem> UIDrawList::BuildAll() {
    std::vector<UIDrawItem> all;
    for (Camera* camera : Camera::allCameras()) {
        std::vector<UIDrawItem> pass = Build(camera);
        all.insert(all.end(), pass.begin(), pass.end());
    }
    std::vector<UIDrawItem> overlay = Build(nullptr);
    all.insert(all.end(), overlay.begin(), overlay.end());
    return all;
}

} // namespace Kelvo
