/*
 * Runs one effect from its template load to its end. Start joins the runner and requests the
 * template, OnTemplate makes and places the object, and Tick moves the effect through Loading,
 * Playing and Over. A failed load takes the same road: the next Tick calls Play, which finds no
 * object and ends the effect. Position and visibility set during loading are stored and applied
 * once the object exists.
 */
#include "ui/effects/BaseEffect.h"

#include "framework/log/CLog.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/core/Canvas.h"
#include "ui/effects/EffectRunner.h"
#include "ui/effects/EffectTemplateLoader.h"
#include "ui/effects/art/EffectArt.h"

#include <algorithm>

namespace Framework {

// One counter serves all effects. The lock keeps effects made on different threads from sharing a
// UID; the first one gets 1.
std::mutex BaseEffect::uidLock;
int BaseEffect::uidCounter = 0;

namespace {
std::string Named(const BaseEffect& effect) {
    return "effect " + std::to_string(effect.UID) + " (" + std::to_string(effect.Config.id) + ")";
}

// The canvas whose sorting a graphic under it draws with.
Kelvo::Canvas* SortingCanvasAbove(Kelvo::SceneObject& object) {
    // A nested canvas that does not override sorting is passed over for its parent, until a root
    // or overriding canvas turns up. Null when there is no canvas above.
    Kelvo::Canvas* canvas = object.GetComponentInParent<Kelvo::Canvas>();
    while (canvas && !canvas->isRootCanvas() && !canvas->overrideSorting) canvas = canvas->parentCanvas();
    return canvas;
}
} // namespace

int BaseEffect::LastUID() {
    std::lock_guard<std::mutex> guard(uidLock);
    return uidCounter;
}

BaseEffect::BaseEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, Kelvo::Transform* parent, bool autoRezeOrder)
    : Config(std::move(config)), m_pos(pos), m_rot(rot), autoRezeOrder(autoRezeOrder), m_parent(parent),
      hasParent_(parent != nullptr) {
    std::lock_guard<std::mutex> guard(uidLock);
    UID = ++uidCounter;
}

BaseEffect::~BaseEffect() = default;

// ---- life cycle -------------------------------------------------------------------

void BaseEffect::Start() {
    m_IsLoad = false;
    // shared_from_this needs an owning shared_ptr, so Start cannot be called from a constructor.
    EffectRunner::Add(shared_from_this());
    EffectArt::Register(); // templates name its pictures
    const std::string path = Config.TemplatePath();
    // The callback holds the effect weakly: a late template neither keeps it alive nor touches it
    // once it is gone.
    std::weak_ptr<BaseEffect> weak = weak_from_this();
    EffectTemplateLoader::Load(path, [weak](std::shared_ptr<const Kelvo::Template> source) {
        if (auto self = weak.lock()) self->OnTemplate(source);
    });
}

void BaseEffect::OnTemplate(const std::shared_ptr<const Kelvo::Template>& source) {
    // Set ahead of the early returns below, because Tick waits for it; otherwise a failed load
    // would stay in Loading.
    m_IsLoad = true;
    // Disposed while it loaded: nothing is made, so nothing is left behind.
    if (phase_ != Phase::Loading || m_isDispose) return;
    if (!source) {
        CLog::Error("Effect:template " + Config.TemplatePath() + " did not load, " + Named(*this) + " ends");
        return;
    }
    // hasParent_ remembers that a parent was given, which tells a lost parent from none. Without
    // the test the object would be made with no parent.
    if (hasParent_ && !m_parent) {
        CLog::Warning("Effect:the parent of " + Named(*this) + " went away while it loaded, it ends");
        return;
    }
    Kelvo::SceneObject* instance = Kelvo::Object::Instantiate(*source, m_parent.get());
    if (!instance) {
        CLog::Error("Effect:template " + Config.TemplatePath() + " makes no object, " + Named(*this) + " ends");
        return;
    }
    // The template's own name, as the loaders name their copies.
    const auto& root = source->root();
    if (root.contains("name") && root["name"].is_string()) instance->setName(root["name"].get<std::string>());
    Place(instance);
}

void BaseEffect::Place(Kelvo::SceneObject* instance) {
    effectObject_ = instance;
    hadObject_ = true;
    Kelvo::Transform* placed = instance->transform();
    placed->setLocalPosition(m_pos);
    placed->setLocalEulerAngles(m_rot);
    // Applied after the local position, which it overrides.
    if (pendingWorldPosition_) placed->setPosition(*pendingWorldPosition_);
    pendingWorldPosition_.reset();
    canvases_.clear();
    // The template's own orders are recorded before SetComponent can change them; SetOrder adds to
    // these.
    for (Kelvo::Canvas* canvas : instance->GetComponentsInChildren<Kelvo::Canvas>(true))
        canvases_.emplace_back(canvas, canvas->sortingOrder);
    SetComponent();
    // Hidden before it loaded: it never shows, not even for the frame before Play.
    if (!m_isActive) instance->SetActive(false);
}

void BaseEffect::Discard(Kelvo::SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    Kelvo::Object::Destroy(object);
}

void BaseEffect::Tick(float deltaSeconds) {
    if (phase_ == Phase::Loading) {
        // A disposed effect does not wait for its template, so its completion is reported on the
        // next Tick.
        if (m_IsLoad || m_isDispose) {
            phase_ = Phase::Playing;
            Play();
        }
        return;
    }
    if (phase_ != Phase::Playing) return;
    // hadObject_ tells an object destroyed elsewhere from one that was never made, and m_isDispose
    // rules out the effect's own Dispose.
    if (hadObject_ && !effectObject_ && !m_isDispose) {
        CLog::Log(LogTAG::Effect, "Effect:the object of " + Named(*this) + " was destroyed from outside, it ends");
        Dispose();
        Finish();
        return;
    }
    if (!timeLeft_) return;
    *timeLeft_ -= deltaSeconds;
    // Frame times are floats: 75 frames of 0.02 s fall short of 1.5 s by a hair.
    if (*timeLeft_ > 1e-4) return;
    timeLeft_.reset();
    if (m_isDispose) return;
    Dispose();
    Finish();
}

void BaseEffect::Play() {
    if (!BeginPlay()) return;
    StartTimer();
}

bool BaseEffect::BeginPlay() {
    if (!effectObject_) {
        // Reached after a failed load, a lost parent or a Dispose during loading.
        Dispose();
        Finish();
        return false;
    }
    effectObject_->SetActive(m_isActive);
    return true;
}

void BaseEffect::StartTimer() {
    // Counted from the start of play, so loading time does not shorten it. With a duration of 0 or
    // less there is no timer, and the effect lasts until it is disposed or its object is
    // destroyed.
    if (Config.duration > 0) timeLeft_ = Config.duration;
}

void BaseEffect::Finish() {
    phase_ = Phase::Over;
    if (completed_) return;
    // Set before the callback runs, so a Finish reached from inside it does not report a second
    // time.
    completed_ = true;
    if (onComplete) {
        auto callback = onComplete; // it may drop the effect's last other holder
        auto keep = shared_from_this();
        callback(*this);
    }
}

// Does not report completion itself. During Playing it moves to Over, where Tick does nothing
// more, so onComplete runs only if the caller also calls Finish, as Tick does. During Loading the
// phase stays, and the next Tick reports the end.
void BaseEffect::Dispose() {
    m_isDispose = true;
    timeLeft_.reset();
    if (Kelvo::SceneObject* object = effectObject_.get()) Discard(object);
    effectObject_.reset();
    // While loading, the next frame still plays (and ends) it; later there
    // is nothing more to do.
    if (phase_ == Phase::Playing) phase_ = Phase::Over;
}

// ---- placement and look ---------------------------------------------------------

void BaseEffect::SetActive(bool visible) {
    if (Kelvo::SceneObject* object = effectObject_.get()) object->SetActive(visible);
    m_isActive = visible;
}

void BaseEffect::SetPosition(const glm::vec3& pos) {
    m_pos = pos;
    if (Kelvo::SceneObject* object = effectObject_.get()) object->transform()->setLocalPosition(pos);
}

void BaseEffect::SetWorldPosition(const glm::vec3& pos) {
    if (Kelvo::SceneObject* object = effectObject_.get()) object->transform()->setPosition(pos);
    else if (phase_ == Phase::Loading) pendingWorldPosition_ = pos;
}

void BaseEffect::SetOrder(const std::string& layerName, int order) {
    // Stored even without an object, so SetComponent can pick the values up after placement.
    sortingOrder = order;
    sortingLayerName = layerName;
    Kelvo::SceneObject* object = effectObject_.get();
    if (!object) {
        isOrderPending = true;
        return;
    }
    // No layer (no canvas above to take one from) is the default layer.
    const int layer = layerName.empty() ? 0 : Kelvo::SortingLayer::NameToID(layerName);
    for (Kelvo::SpriteRenderer* renderer : object->GetComponentsInChildren<Kelvo::SpriteRenderer>()) {
        renderer->sortingLayerID = layer;
        renderer->sortingOrder = order;
    }
    for (Kelvo::Canvas* canvas : object->GetComponentsInChildren<Kelvo::Canvas>()) {
        auto known = std::find_if(canvases_.begin(), canvases_.end(), [canvas](const auto& entry) { return entry.first == canvas; });
        // A canvas not seen at placement is recorded with its present order, before that is
        // overwritten.
        if (known == canvases_.end()) known = canvases_.insert(canvases_.end(), {canvas, canvas->sortingOrder});
        canvas->sortingLayerID = layer;
        // Added to the recorded order, not the current one, so repeated calls do not pile up: a
        // canvas recorded at 3 gets 13 for order 10, then 23 for order 20. Sprites take the order
        // as it is.
        canvas->sortingOrder = known->second + order;
    }
    isOrderPending = false;
}

void BaseEffect::SetComponent() {
    if (!autoRezeOrder || !effectObject_) return;
    // Here -1 means that no order was set. The effect then goes one above the canvas it sorts
    // under, so 5 gives 6; without such a canvas -1 itself is passed on. An order set during
    // loading takes the other branch.
    if (sortingOrder == -1) {
        if (Kelvo::Canvas* canvas = SortingCanvasAbove(*effectObject_)) {
            sortingLayerName = canvas->sortingLayerName();
            sortingOrder = canvas->sortingOrder + 1;
        }
        SetOrder(sortingLayerName, sortingOrder);
    } else if (isOrderPending) {
        SetOrder(sortingLayerName, sortingOrder);
    }
}

} // namespace Framework
