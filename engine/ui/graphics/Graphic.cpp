/*
 * Builds a graphic's mesh and material on demand, fades its tint and decides whether a screen
 * point hits it. Mesh and material both draw on links(), a cache of the components on this object
 * and its parents that is refilled when the scene structure's version changes. Subclasses supply
 * the vertices through OnPopulateMesh, after which active mesh modifiers rewrite them. The
 * material goes through the stencil step first and the active material modifiers next. Raycast
 * walks the parents itself instead of using the cache.
 */
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/materials/StencilMaterial.h"
#include "engine/ui/materials/UIMaterials.h"

namespace Kelvo {

void Graphic::Awake() { sceneObject()->GetOrAddComponent<RectTransform>(); }

// The cached pointers are raw and hold only while the structure version stands still, so fetch
// them through this method rather than keeping them. Every object up to the root gets a level,
// even one with neither canvas nor mask, which keeps levels.front() this object's own entry.
const Graphic::Links& Graphic::links() const {
    if (links_.version == SceneStructure::version()) return links_;
    links_.version = SceneStructure::version();
    links_.rect = GetComponent<RectTransform>();
    links_.levels.clear();
    for (SceneObject* at = sceneObject(); at; at = at->parent())
        links_.levels.push_back({at->GetComponent<Canvas>(), at->GetComponent<Mask>()});
    links_.materialModifiers.clear();
    links_.meshModifiers.clear();
    for (int i = 0; i < sceneObject()->componentCount(); ++i) {
        Component* component = sceneObject()->GetComponentAt(i);
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(component))
            links_.materialModifiers.emplace_back(component, modifier);
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component)) links_.meshModifiers.emplace_back(component, modifier);
    }
    return links_;
}

RectTransform* Graphic::rectTransform() const { return links().rect; }

// A disabled canvas is passed over, so the graphic then belongs to the next enabled one above.
Canvas* Graphic::canvas() const {
    for (const Links::Level& level : links().levels) {
        if (level.canvas && level.canvas->isActiveAndEnabled()) return level.canvas;
    }
    return nullptr;
}

std::shared_ptr<Material> Graphic::defaultMaterial() const { return UIMaterials::Default(); }

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture::White(); }

// Counts enabled masks on the parents up to the nearest active canvas that is a root or overrides
// sorting. A mask on that canvas's own object still counts, because the break comes after the
// count. With two enabled masks between the graphic and its root canvas the result is 2.
int Graphic::stencilDepth() {
    if (!maskable) return 0;
    int depth = 0;
    bool own = true;
    for (const Links::Level& level : links().levels) {
        // A mask's own graphic is drawn by the mask, not clipped by it.
        if (!own && level.mask && level.mask->MaskEnabled()) ++depth;
        own = false;
        Canvas* sorting = level.canvas;
        if (sorting && sorting->isActiveAndEnabled() && (sorting->overrideSorting || sorting->isRootCanvas())) break;
    }
    return depth;
}

std::shared_ptr<Material> Graphic::GetStencilMaterial(const std::shared_ptr<Material>& base, int depth) {
    Mask* own = links().levels.front().mask;
    if (depth <= 0 || (own && own->MaskEnabled())) return base;
    // One low bit is set per mask level: depth 1 gives 1, depth 2 gives 3, depth 3 gives 7. The
    // Equal comparison thus asks for all the enclosing masks at once, and Keep leaves the stencil
    // as it was.
    const int bits = (1 << depth) - 1;
    return StencilMaterial::Add(base, bits, StencilOp::Keep, CompareFunction::Equal, ColorWriteAll, bits, 0);
}

// The subclass vouches for the mesh and DrawsAsBuilt for material, colour and modifiers.
// FillsItsBox is false by default, so a graphic that doesn't override it never counts as opaque.
bool Graphic::opaque() const { return FillsItsBox() && DrawsAsBuilt(); }

std::optional<Rect> Graphic::opaqueArea() const { return DrawsAsBuilt() ? OpaqueArea() : std::nullopt; }

bool Graphic::DrawsAsBuilt() const {
    // Another material or a modifier may draw what it likes.
    if (material || color.a < 1 || tint_.a < 1) return false;
    const Links& own = links();
    auto active = [](const auto& entry) { return entry.first->isActiveAndEnabled(); };
    return std::none_of(own.materialModifiers.begin(), own.materialModifiers.end(), active) &&
           std::none_of(own.meshModifiers.begin(), own.meshModifiers.end(), active);
}

std::shared_ptr<Material> Graphic::materialForRendering() {
    std::shared_ptr<Material> current = material ? material : defaultMaterial();
    const std::shared_ptr<Material> stencil = GetStencilMaterial(current, stencilDepth());
    if (stencil != stencilMaterial_) stencilMaterial_ = stencil;
    current = stencil;
    // Modifiers run in component order, each receiving the previous one's result, so they see the
    // stencil material and not the bare one.
    for (const auto& [component, modifier] : links().materialModifiers) {
        if (component->isActiveAndEnabled()) current = modifier->GetModifiedMaterial(current);
    }
    return current;
}

const std::vector<UIVertex>& Graphic::mesh() {
    const RectTransform* rect = rectTransform();
    const unsigned sizeVersion = rect ? rect->sizeVersion() : 0;
    // NeedsRebuild comes last and is not asked when an earlier test already forces the rebuild, so
    // an override can't count on being called each time.
    if (verticesDirty_ || sizeVersion != builtSizeVersion_ || color != builtColor_ || NeedsRebuild()) {
        // The flag is cleared before building, so a SetVerticesDirty made during the build
        // survives and causes another rebuild on the next call.
        verticesDirty_ = false;
        builtSizeVersion_ = sizeVersion;
        builtColor_ = color;
        vertices_.clear();
        OnPopulateMesh(vertices_);
        for (const auto& [component, modifier] : links().meshModifiers) {
            if (component->isActiveAndEnabled()) modifier->ModifyMesh(vertices_);
        }
        ++meshVersion_;
    }
    return vertices_;
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect r = rect->rect();
    AddQuad(vertices, {r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 0}, {1, 1}, ToBytes(color));
}

// Appends two triangles without indices, repeating the top-left and bottom-right corners. Local y
// points up, so the top edge takes uvMax.y.
void Graphic::AddQuad(std::vector<UIVertex>& vertices, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                      glm::vec2 uvMax, glm::u8vec4 color) {
    auto vertex = [&](float x, float y, float u, float v) {
        UIVertex out;
        out.position = {x, y, 0};
        out.color = color;
        out.uv0 = {u, v, 0, 0};
        vertices.push_back(out);
    };
    // top-left, top-right, bottom-right, bottom-right, bottom-left, top-left
    vertex(min.x, max.y, uvMin.x, uvMax.y);
    vertex(max.x, max.y, uvMax.x, uvMax.y);
    vertex(max.x, min.y, uvMax.x, uvMin.y);
    vertex(max.x, min.y, uvMax.x, uvMin.y);
    vertex(min.x, min.y, uvMin.x, uvMin.y);
    vertex(min.x, max.y, uvMin.x, uvMax.y);
}

glm::u8vec4 Graphic::ToBytes(Color color) {
    // Clamping comes before the cast so that out-of-range colours can't wrap: 1.2 gives 255, -0.1
    // gives 0, and 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Without useAlpha the target takes the tint's present alpha, so a tint at alpha 0.4 stays there
// while its colour fades. The old tint tween is killed even for a zero duration; otherwise it
// would go on to overwrite the value set here.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    // The tint tween targets the tint, so colour tweens of the graphic go on.
    TweenManager::Instance().Kill(&tint_);
    if (duration <= 0) {
        tint_ = target;
        return;
    }
    // The callbacks hold an ObjectRef instead of this, so a tween that outlives the graphic writes
    // nothing.
    ObjectRef<Graphic> self(this);
    Tween::To<glm::vec4>([self] { return self ? self->tint_ : Color{}; },
                         [self](glm::vec4 value) {
                             if (self) self->tint_ = value;
                         },
                         target, duration)
        ->SetEase(Ease::Linear)
        ->SetUnscaled(ignoreTimeScale)
        ->SetTarget(&tint_);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({tint_.r, tint_.g, tint_.b, alpha}, duration, ignoreTimeScale, true);
}

// Cheap tests run first, then the walk up the parents, where one refusal ends it. An enabled
// canvas that overrides sorting stops the walk, but only after the filters and groups on its own
// object have had their say.
bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled() || !raycastTarget) return false;
    const RectTransform* rect = rectTransform();
    if (!rect || !RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
    bool groupsChecked = false;
    for (SceneObject* at = sceneObject(); at; at = at->parent()) {
        bool valid = true;
        at->ForEachComponent<ICanvasRaycastFilter>([&](ICanvasRaycastFilter& filter, Component& component) {
            if (valid && component.isActiveAndEnabled()) valid = filter.IsRaycastLocationValid(screenPoint, eventCamera);
        });
        at->ForEachComponent<CanvasGroup>([&](CanvasGroup& group, Component&) {
            if (groupsChecked || !group.isActiveAndEnabled()) return;
            valid = valid && group.blocksRaycasts;
            // The group's own blocksRaycasts has already been applied; only groups met later are
            // ignored. Raycast filters higher up still count.
            if (group.ignoreParentGroups) groupsChecked = true;
        });
        if (!valid) return false;
        Canvas* sorting = at->GetComponent<Canvas>();
        if (sorting && sorting->isActiveAndEnabled() && sorting->overrideSorting) break;
    }
    return true;
}

} // namespace Kelvo
