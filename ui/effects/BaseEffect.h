#pragma once
// BaseEffect — one shown instance of an effect row: loads its template,
// places it under its parent, fits its draw order into the canvas it lands
// in, plays, and ends itself after the row's duration. UIEffect, FlyEffect
// and LineEffect change how it plays; BaseEffect itself is the scene effect.
//
// Life: loading -> playing -> over. Effects are made by Create (never
// directly): the EffectRunner keeps every effect until it is over and ticks
// it once a frame, so an effect nobody holds still ends and cleans up.
//
// What always holds:
//  - a template that arrives for an effect already disposed, or whose
//    parent has gone, is never copied into the scene;
//  - a template that fails to load ends the effect (logged) instead of
//    leaving it waiting;
//  - an object destroyed from outside while it plays ends the effect;
//  - onComplete runs at most once, and only for an effect that ended by
//    itself (its time, its flight, or a failed or dropped template).
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/EffectData.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace Kelvo {
class Canvas;
class Template;
} // namespace Kelvo

namespace Framework {

class BaseEffect : public std::enable_shared_from_this<BaseEffect> {
public:
    using CompleteCallback = std::function<void(BaseEffect&)>;

    // Builds the effect and starts its template load at once.
    template <class T, class... A>
    static std::shared_ptr<T> Create(A&&... args) {
        auto effect = std::shared_ptr<T>(new T(std::forward<A>(args)...));
        effect->Start();
        return effect;
    }

    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;
    virtual ~BaseEffect();

    // ---- identity and state -------------------------------------------------
    int UID = 0;
    EffectData Config;
    CompleteCallback onComplete;

    Kelvo::SceneObject* effectObject() const { return effectObject_.get(); }
    bool IsDisposed() const { return m_isDispose; }
    bool IsPlaying() const { return phase_ == Phase::Playing; }
    // Nothing more will happen to it: the runner lets it go.
    bool IsOver() const { return phase_ == Phase::Over; }

    // ---- control ------------------------------------------------------------------
    virtual void Dispose();
    void Stop() { Dispose(); }
    void SetActive(bool visible);
    void SetPosition(const glm::vec3& pos);
    // Applied as soon as the object exists.
    void SetWorldPosition(const glm::vec3& pos);
    void SetOrder(const std::string& layerName, int order);
    std::string getEffectFolder() const { return EffectData::FolderOf(Config.type); }

    // One frame of the effect's life; the runner calls it.
    void Tick(float deltaSeconds);

    // Last id given out; ids count up from 1 over the whole run.
    static int LastUID();

protected:
    BaseEffect(EffectData config, glm::vec3 pos, glm::vec3 rot, Kelvo::Transform* parent, bool autoRezeOrder);

    // Plays once the load has ended (or the effect was disposed meanwhile).
    virtual void Play();
    // The shared first step of every Play: false (and the effect ended) when
    // there is no object to play.
    bool BeginPlay();
    // Runs onComplete once, then the effect is over.
    void Finish();
    // The base timed end: after `duration` seconds of game time (when > 0).
    void StartTimer();
    void SetComponent();

    glm::vec3 m_pos{0.0f};
    glm::vec3 m_rot{0.0f};
    bool m_isActive = true;
    bool autoRezeOrder = true;
    int sortingOrder = -1;
    std::string sortingLayerName;
    bool isOrderPending = false;

private:
    friend class EffectRunner;
    enum class Phase { Loading, Playing, Over };

    void Start();
    void OnTemplate(const std::shared_ptr<const Kelvo::Template>& source);
    void Place(Kelvo::SceneObject* instance);
    // Hides and destroys an object nobody will show again.
    static void Discard(Kelvo::SceneObject* object);

    static std::mutex uidLock;
    static int uidCounter;

    Kelvo::ObjectRef<Kelvo::Transform> m_parent;
    bool hasParent_ = false;
    Kelvo::ObjectRef<Kelvo::SceneObject> effectObject_;
    bool hadObject_ = false;
    bool m_IsLoad = true;
    bool m_isDispose = false;
    bool completed_ = false;
    Phase phase_ = Phase::Loading;
    std::optional<double> timeLeft_;
    std::optional<glm::vec3> pendingWorldPosition_;
    // Each canvas of the template with the order it came with, so orders
    // are added to the template's own however often SetOrder runs.
    std::vector<std::pair<Kelvo::ObjectRef<Kelvo::Canvas>, int>> canvases_;
};

} // namespace Framework
