/*
 * Keeps the effect table, the registry of shown effects and the shared roots they hang under. A
 * Show call reads the table on first need, picks the class by the row's type, starts the effect
 * under the caller's node or a root built on demand, then registers it under its UID. An effect
 * leaves the registry through its completion callback, or through Close, CloseAll and shutdown,
 * which clear that callback before ending it. CreateEffect alone skips the registry, so its caller
 * has to track the result.
 */
#include "ui/effects/EffectModule.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "resources/config/ConfigRead.h"
#include "ui/effects/FlyEffect.h"
#include "ui/effects/LineEffect.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/art/EffectArt.h"
#include "ui/framework/UIModule.h"

#include <algorithm>

namespace Framework {

namespace {
constexpr const char* kTopLayer = "Top";

UIModule* UI() { return GameFrameEntry::HaveModule<UIModule>(); }
} // namespace

// Nothing is disposed here: the runner holds the effects too, so they can play on without the
// module.
EffectModule::~EffectModule() {
    // Their completion would reach back into a module that is gone.
    for (auto& [uid, effect] : effects) effect->onComplete = nullptr;
}

void EffectModule::OnModuleInit(const EventArgs&) {
    if (IsInitialized) { // a second start keeps the table it has read
        CompleteInit();
        return;
    }
    effectDatas.clear();
    EffectArt::Register();
    // The line root and the default of SetOrder draw on "Top", above the
    // layers the scene defines.
    auto layers = Kelvo::SortingLayer::layerNames();
    // The new name is appended to the full existing list, so the layers already defined keep their
    // places. A list that has it already is left alone.
    if (std::find(layers.begin(), layers.end(), kTopLayer) == layers.end()) {
        layers.emplace_back(kTopLayer);
        Kelvo::SortingLayer::Define(layers);
    }
    CompleteInit();
}

void EffectModule::OnModuleShutdown() {
    // Emptied before anything is disposed, so code that runs during a Dispose finds no half-closed
    // entries. The clear is needed because a moved-from map has no guaranteed content.
    auto registered = std::move(effects);
    effects.clear();
    for (auto& [uid, effect] : registered) {
        effect->onComplete = nullptr;
        effect->Dispose();
    }
    effectDatas.clear();
    // The line root is held by its rect, so its scene object has to be looked up first, and only
    // if the root was ever built.
    for (Kelvo::Object* root : std::initializer_list<Kelvo::Object*>{
             worldEffectRoot.get(), uiEffectRoot.get(), lineEffectRoot ? lineEffectRoot->sceneObject() : nullptr})
        Kelvo::Object::Destroy(root);
    // With the references empty, the next call for a root builds a new one.
    worldEffectRoot.reset();
    uiEffectRoot.reset();
    lineEffectRoot.reset();
}

// ---- showing ----------------------------------------------------------------------

int EffectModule::Show(int id, Kelvo::Transform* parent) { return Show(id, {}, {}, {}, 0, parent, -1, -1); }

int EffectModule::Show(int id, glm::vec3 pos, Kelvo::Transform* parent, int layer, int order) {
    return Show(id, pos, {}, {}, 0, parent, layer, order);
}

int EffectModule::Show(int id, glm::vec3 pos, glm::vec3 rot, Kelvo::Transform* parent, int layer, int order) {
    return Show(id, pos, rot, {}, 0, parent, layer, order);
}

// The form the other overloads end in; they pass zero for the rotation, target or flight time they
// lack. The effect is already loading when it is registered.
int EffectModule::Show(int id, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime, Kelvo::Transform* parent,
                       int layer, int order) {
    auto effect = CreateEffect(id, pos, rot, targetPos, flyTime, parent, layer, order);
    if (!effect) return NoEffect;
    Register(effect);
    return effect->UID;
}

// The callback captures this, so each path that drops an effect early has to clear it. Erasing
// gives up only the registry's hold; during a tick the runner's snapshot still keeps the effect
// alive.
void EffectModule::Register(const std::shared_ptr<BaseEffect>& effect) {
    effects[effect->UID] = effect;
    effect->onComplete = [this](BaseEffect& done) { effects.erase(done.UID); };
}

std::shared_ptr<BaseEffect> EffectModule::CreateEffect(int id, glm::vec3 pos, glm::vec3 rot, glm::vec3 targetPos, float flyTime,
                                                       Kelvo::Transform* parent, int layer, int order) {
    ReadEffectData();
    const EffectData* found = GetEffectDataById(id);
    if (!found) return nullptr;
    // Copied because the pointer is good only until the table is replaced, while the row is still
    // needed to build the effect.
    const EffectData row = *found;
    // Order -9999 switches the fitting off, -1 leaves it on with no explicit order, and 5 leaves
    // it on and also reaches SetOrder below.
    const bool autoRezeOrder = order != KeepTemplateOrder;
    std::shared_ptr<BaseEffect> effect;
    switch (static_cast<EffectType>(row.type)) {
    case EffectType::Line:
        // The parent only supplies the starting point, read once here. The effect itself hangs
        // under the line root, so there is no root to fall back on as for the other kinds.
        if (!parent) {
            CLog::Error("Effect:line effect " + std::to_string(id) + " needs a parent node to start from, not shown");
            return nullptr;
        }
        effect = BaseEffect::Create<LineEffect>(row, pos, rot, parent->position(), targetPos, LineEffectRoot()->transform(),
                                                autoRezeOrder);
        break;
    case EffectType::Fly:
        effect = BaseEffect::Create<FlyEffect>(row, pos, rot, targetPos, flyTime, parent ? parent : UIEffectRoot(), autoRezeOrder);
        break;
    case EffectType::Normal:
        effect = BaseEffect::Create<UIEffect>(row, pos, rot, parent ? parent : UIEffectRoot(), autoRezeOrder);
        break;
    // Takes the scene type and also any type outside 0-3, which Sanitize lets through.
    default:
        effect = BaseEffect::Create<BaseEffect>(row, pos, rot, parent ? parent : WorldEffectRoot(), autoRezeOrder);
        break;
    }
    // Layer -1 with order 5 means order 5 on "Top". Create has already started the load, so this
    // call can come before the effect has an object.
    if (order != KeepTemplateOrder && order != FitToCanvas)
        effect->SetOrder(layer == -1 ? kTopLayer : Kelvo::SortingLayer::IDToName(layer), order);
    return effect;
}

void EffectModule::NotOfType(const BaseEffect& effect) {
    CLog::Error("Effect:effect " + std::to_string(effect.Config.id) + " is not of the class asked for");
}

// ---- registry --------------------------------------------------------------------------

std::shared_ptr<BaseEffect> EffectModule::Get(int uid) const {
    // Null also for an effect made by CreateEffect without Show, since it was never registered.
    const auto found = effects.find(uid);
    return found == effects.end() ? nullptr : found->second;
}

// The duration set in the row, not the time left. An unknown uid gives 0 as well, so 0 does not
// prove that the effect exists.
double EffectModule::GetEffectDuration(int uid) const {
    const auto found = effects.find(uid);
    return found == effects.end() ? 0 : found->second->Config.duration;
}

void EffectModule::Close(int uid) {
    const auto found = effects.find(uid);
    if (found == effects.end()) return;
    // This copy keeps the effect alive once its registry entry is erased. The entry goes first, so
    // the uid is already unknown while Stop runs.
    const auto effect = found->second;
    effects.erase(found);
    // Closing by hand is not a completion, so a callback the caller has put in place of the
    // registry's own is dropped too.
    effect->onComplete = nullptr;
    effect->Stop();
}

// Reaches only registered effects. One shown while this loop runs lands in the emptied registry
// and stays.
void EffectModule::CloseAll() {
    auto registered = std::move(effects);
    effects.clear();
    for (auto& [uid, effect] : registered) {
        effect->onComplete = nullptr;
        effect->Stop();
    }
}

// ---- table -----------------------------------------------------------------------------

void EffectModule::ReadEffectData() {
    if (isEffectDataLoaded) return;
    // Returns without marking the table as read, so a later call tries again once the resource is
    // there.
    if (!ConfigRead::configRes && !AppSetting::UseNewRes) {
        CLog::Error("Effect:配置文件AB资源为null");
        return;
    }
    CLog::Log(LogTAG::Effect, "Effect:设置特效数据");
    const auto rows = ConfigRead::readConfigList<EffectData>(EffectData::TableName);
    if (!rows) CLog::Error("Effect:EffectConfig could not be read, no effect can be shown");
    // Each row is taken by value because Sanitize may change it. A failed read yields an empty
    // list here.
    for (EffectData row : rows.value_or(std::vector<EffectData>{})) {
        if (!row.Sanitize()) continue;
        // The first row with an id wins: of two valid rows numbered 7, the second is logged and
        // dropped.
        if (effectDatas.count(row.id)) {
            CLog::Error("表[EffectConfig]中有相同键(" + std::to_string(row.id) + ")");
            continue;
        }
        effectDatas.emplace(row.id, std::move(row));
    }
    // Set after a failed read as well, so the config is not read again on each Show; lookups then
    // simply find no row.
    isEffectDataLoaded = true;
}

const EffectData* EffectModule::GetEffectDataById(int id) const {
    const auto found = effectDatas.find(id);
    if (found != effectDatas.end()) return &found->second;
    CLog::Error("未找到ID[" + std::to_string(id) + "]为的特效");
    return nullptr;
}

// Marking the table as read keeps the next CreateEffect from adding config rows to the given ones.
// Rows are stored as they come, without a pass through Sanitize.
void EffectModule::SetEffectData(std::map<int, EffectData> data) {
    effectDatas = std::move(data);
    isEffectDataLoaded = true;
}

// ---- roots and geometry -------------------------------------------------------------------

Kelvo::SceneObject* EffectModule::UICanvas() {
    if (UIModule* ui = UI(); ui && ui->canvas()) return ui->canvas();
    return Kelvo::SceneObject::FindWithTag("GFUICanvas");
}

Kelvo::Transform* EffectModule::UIRootNode() {
    if (UIModule* ui = UI(); ui && ui->UIRoot()) return ui->UIRoot()->transform();
    Kelvo::SceneObject* canvas = UICanvas();
    return canvas ? canvas->transform() : nullptr;
}

// Falls back to the node named "UICamera" under the canvas. Null when there is no canvas, no such
// node or no camera on it.
Kelvo::Camera* EffectModule::UICamera() {
    if (UIModule* ui = UI(); ui && ui->UICamera()) return ui->UICamera();
    Kelvo::SceneObject* canvas = UICanvas();
    Kelvo::Transform* eye = canvas ? canvas->transform()->Find("UICamera") : nullptr;
    return eye ? eye->sceneObject()->GetComponent<Kelvo::Camera>() : nullptr;
}

// Built on first use and kept across scene loads, as it hangs under no canvas.
Kelvo::Transform* EffectModule::WorldEffectRoot() {
    if (!worldEffectRoot) {
        Kelvo::SceneObject* root = Kelvo::SceneObject::Create("__WorldEffectRoot");
        Kelvo::Object::DontDestroyOnLoad(root);
        worldEffectRoot = root;
    }
    return worldEffectRoot->transform();
}

Kelvo::Transform* EffectModule::UIEffectRoot() {
    if (!uiEffectRoot) {
        Kelvo::SceneObject* root = Kelvo::SceneObject::Create("_UIEffectRoot");
        if (Kelvo::SceneObject* canvas = UICanvas()) root->transform()->SetParent(canvas->transform(), false);
        else CLog::Error("Effect:no UI canvas, _UIEffectRoot stays at the top level");
        uiEffectRoot = root;
    }
    return uiEffectRoot->transform();
}

Kelvo::RectTransform* EffectModule::LineEffectRoot() {
    if (!lineEffectRoot) {
        Kelvo::Transform* parent = UIRootNode();
        if (!parent) CLog::Error("Effect:no UI root, _LineEffectRoot stays at the top level");
        Kelvo::SceneObject* root = Kelvo::SceneObject::Create("_LineEffectRoot");
        root->transform()->SetParent(parent, false);
        auto* rect = root->AddComponent<Kelvo::RectTransform>();
        // Anchors at opposite corners with no extra size make the rect cover its parent and follow
        // its size.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
        rect->setAnchoredPosition({0, 0});
        auto* canvas = root->AddComponent<Kelvo::Canvas>();
        // Its own sorting lifts this canvas out of its parent's order. An effect fitted to it by
        // the FitToCanvas rule starts from order 101 on "Top".
        canvas->overrideSorting = true;
        canvas->sortingOrder = 100;
        canvas->setSortingLayerName(kTopLayer);
        lineEffectRoot = rect;
    }
    return lineEffectRoot.get();
}

// Goes from world to screen and from there into the rect, with the same camera for both steps,
// since a different one would shift the point. May build the line root. A failed conversion looks
// the same as a true (0, 0).
glm::vec2 EffectModule::WorldToRectLocalPoint(const glm::vec3& world) {
    Kelvo::RectTransform* rect = LineEffectRoot();
    Kelvo::Camera* camera = UICamera();
    const glm::vec2 screen = Kelvo::RectTransform::WorldToScreenPoint(camera, world);
    glm::vec2 local{0.0f};
    if (!Kelvo::RectTransform::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local)) return {0, 0};
    return local;
}

} // namespace Framework
