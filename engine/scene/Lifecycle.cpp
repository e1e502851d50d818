#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneStructure.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace Kelvo {
namespace {

struct Delayed {
    ObjectRef<Object> target;
    double dueTime; // scaled time
};

struct LifecycleState {
    int walkDepth = 0;
    int buildDepth = 0;
    std::vector<std::unique_ptr<SceneObject>> parkedObjects;
    std::vector<std::unique_ptr<Component>> parkedComponents;
    std::vector<ObjectRef<Object>> destroyQueue;
    std::vector<Delayed> delayed;
    bool startsPending = false; // some component was enabled and has not started
    // The components the update phases call, in tree order, kept until a
    // component is enabled, disabled or started, or the structure changes.
    std::vector<Component*> running;
    std::uint64_t hookVersion = 1; // bumped by those hook changes
    std::uint64_t runningHooks = 0;
    std::uint64_t runningStructure = 0;
};

LifecycleState& S() {
    static LifecycleState state;
    return state;
}

// Hooks never take the frame down: a throwing hook is logged and skipped.
template <class Call>
void Invoke(Component& component, const char* hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in ") + hook + " of " + component.name() + ": " + error.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + hook + " of " + component.name());
    }
}

void CollectTree(SceneObject& root, std::vector<Component*>& out) {
    root.ForEachInTree([&](SceneObject& object) {
        for (int i = 0; i < object.componentCount(); ++i) out.push_back(object.GetComponentAt(i));
    });
}

} // namespace

// ---- Scopes ----------------------------------------------------------------------------------

Lifecycle::WalkScope::WalkScope() { ++S().walkDepth; }

Lifecycle::WalkScope::~WalkScope() {
    auto& s = S();
    if (--s.walkDepth > 0) return;
    // Outermost walk done: nothing points into parked memory any more.
    // Destructors may log but must not touch the scene.
    ++s.walkDepth;
    auto objects = std::move(s.parkedObjects);
    auto components = std::move(s.parkedComponents);
    objects.clear();
    components.clear();
    --s.walkDepth;
}

Lifecycle::BuildScope::BuildScope() { ++S().buildDepth; }
Lifecycle::BuildScope::~BuildScope() { --S().buildDepth; }
bool Lifecycle::building() { return S().buildDepth > 0; }

void Lifecycle::Park(std::unique_ptr<SceneObject> object) {
    if (S().walkDepth > 0) S().parkedObjects.push_back(std::move(object));
}

void Lifecycle::Park(std::unique_ptr<Component> component) {
    if (S().walkDepth > 0) S().parkedComponents.push_back(std::move(component));
}

// ---- State changes ---------------------------------------------------------------------------

void Lifecycle::Sync(Component& component) {
    auto active = [&] {
        SceneObject& object = *component.object_;
        return object.activeInHierarchy_ && !object.tearing_ && !component.tearing_;
    };
    // A hook may change the state again; follow it a few rounds, no more.
    for (int round = 0; round < 6; ++round) {
        if (component.torn_) return;
        if (active() && !component.awoken_) {
            component.awoken_ = true;
            Invoke(component, "Awake", [&] { component.Awake(); });
            continue;
        }
        bool wanted = active() && component.enabled_;
        if (wanted && !component.enableCalled_) {
            component.enableCalled_ = true;
            ++S().hookVersion;
            SceneStructure::ActivityChanged();
            if (!component.started_) S().startsPending = true;
            Invoke(component, "OnEnable", [&] { component.OnEnable(); });
            continue;
        }
        if (!wanted && component.enableCalled_) {
            component.enableCalled_ = false;
            ++S().hookVersion;
            SceneStructure::ActivityChanged();
            Invoke(component, "OnDisable", [&] { component.OnDisable(); });
            continue;
        }
        break;
    }
    // Routines belong to the object: they end when it stops being active.
    if (!component.torn_ && !active()) RoutineScheduler::StopAll(component);
}

void Lifecycle::SyncTree(SceneObject& root) {
    WalkScope walk;
    std::vector<Component*> components;
    CollectTree(root, components);
    for (Component* component : components) Sync(*component);
}

void Lifecycle::TearDown(SceneObject& object) {
    if (object.torn_ || object.tearing_) return;
    WalkScope walk;
    // Hooks may add objects under the dying tree; they get their OnDisable
    // and OnDestroy too, in a later round.
    for (int round = 0; round < 4; ++round) {
        std::vector<SceneObject*> fresh;
        object.ForEachInTree([&](SceneObject& each) {
            if (!each.tearing_) fresh.push_back(&each);
        });
        if (fresh.empty()) break;
        std::vector<Component*> components;
        for (SceneObject* each : fresh) {
            each->tearing_ = true;
            for (auto& component : each->components_) components.push_back(component.get());
        }
        for (Component* component : components) Sync(*component); // OnDisable
        for (Component* component : components) {
            if (!component->torn_ && component->awoken_) {
                component->awoken_ = false;
                Invoke(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
            RoutineScheduler::StopAll(*component);
        }
    }

    // Out of the tree; then every handle into it goes null.
    SceneStructure::Changed();
    auto& from = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& owned) { return owned.get() == &object; });
    std::unique_ptr<SceneObject> owned;
    if (it != from.end()) {
        owned = std::move(*it);
        from.erase(it);
    }
    object.ForEachInTree([](SceneObject& each) {
        each.MarkTorn();
        for (auto& component : each.components_) component->MarkTorn();
    });
    if (owned) Park(std::move(owned));
}

void Lifecycle::TearDown(Component& component) {
    if (component.torn_ || component.tearing_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::Warning("Can't destroy the Transform of " + component.name() + "; destroy its scene object instead");
        return;
    }
    WalkScope walk;
    component.tearing_ = true;
    Sync(component);
    if (component.awoken_) {
        component.awoken_ = false;
        Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    RoutineScheduler::StopAll(component);
    auto& list = component.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& owned) { return owned.get() == &component; });
    component.MarkTorn();
    SceneStructure::Changed();
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        component.object_->ForgetKinds();
        Park(std::move(owned));
    }
}

// ---- Destroy queue ------------------------------------------------------------------------------

void Lifecycle::RequestDestroy(Object& target, double delaySeconds) {
    if (delaySeconds > 0) S().delayed.push_back({ObjectRef<Object>(&target), Time::time() + delaySeconds});
    else S().destroyQueue.push_back(ObjectRef<Object>(&target));
}

void Lifecycle::FlushDestroyQueue() {
    auto& s = S();
    WalkScope walk;
    double now = Time::time();
    for (auto it = s.delayed.begin(); it != s.delayed.end();) {
        if (it->dueTime <= now) {
            s.destroyQueue.push_back(it->target);
            it = s.delayed.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may destroy more; those go in this same flush.
    for (int round = 0; round < 16 && !s.destroyQueue.empty(); ++round) {
        auto queue = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& ref : queue) {
            Object* target = ref.get();
            if (!target) continue;
            if (auto* object = dynamic_cast<SceneObject*>(target)) TearDown(*object);
            else if (auto* component = dynamic_cast<Component*>(target)) TearDown(*component);
        }
    }
}

// ---- Frame phases --------------------------------------------------------------------------------

void Lifecycle::Collect(std::vector<Component*>& out, bool startedOnly) {
    out.clear();
    SceneObject::ForEachObject([&](SceneObject& object) {
        // [0] is the Transform, which has no per-frame hooks.
        for (size_t i = 1; i < object.components_.size(); ++i) {
            Component* component = object.components_[i].get();
            if (component->enableCalled_ && (!startedOnly || component->started_)) out.push_back(component);
        }
    }, false);
}

void Lifecycle::RunStarts() {
    if (!S().startsPending) return; // spares a walk of the whole scene most frames
    WalkScope walk;
    std::vector<Component*> pending;
    // A Start may make objects; their Start runs in this same pass.
    for (int round = 0; round < 8; ++round) {
        S().startsPending = false;
        Collect(pending, false);
        std::erase_if(pending, [](Component* c) { return c->started_; });
        if (pending.empty()) return;
        for (Component* component : pending) {
            if (component->torn_ || !component->enableCalled_ || component->started_) continue;
            component->started_ = true;
            ++S().hookVersion;
            Invoke(*component, "Start", [&] { component->Start(); });
        }
    }
}

namespace {
template <class Call>
void RunPhase(std::vector<Component*>& list, const char* hook, Call&& call) {
    for (Component* component : list) {
        // Re-checked for every call: an earlier hook may have changed it.
        if (component->alive() && component->isActiveAndEnabled()) Invoke(*component, hook, [&] { call(*component); });
    }
}
} // namespace

// Each phase iterates its own copy of the list so that a phase run from
// inside another (a hook stepping the engine in a test) cannot clobber it.
std::vector<Component*> Lifecycle::Running() {
    auto& s = S();
    if (s.runningHooks != s.hookVersion || s.runningStructure != SceneStructure::version()) {
        Collect(s.running, true);
        s.runningHooks = s.hookVersion;
        s.runningStructure = SceneStructure::version();
    }
    return s.running;
}

void Lifecycle::RunFixedUpdate() {
    WalkScope walk;
    std::vector<Component*> list = Running();
    RunPhase(list, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    WalkScope walk;
    std::vector<Component*> list = Running();
    RunPhase(list, "Update", [](Component& c) { c.Update(); });
}

void Lifecycle::RunLateUpdate() {
    WalkScope walk;
    std::vector<Component*> list = Running();
    RunPhase(list, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

namespace {
// Application hooks reach every component of every loaded scene, active or not.
template <class Call>
void Broadcast(const char* hook, Call&& call) {
    Lifecycle::WalkScope walk;
    std::vector<Component*> list;
    SceneObject::ForEachObject([&](SceneObject& object) {
        for (int i = 0; i < object.componentCount(); ++i) list.push_back(object.GetComponentAt(i));
    });
    for (Component* component : list) {
        if (component->alive()) Invoke(*component, hook, [&] { call(*component); });
    }
}
} // namespace

void Lifecycle::BroadcastFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void Lifecycle::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Lifecycle::BroadcastQuit() {
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void Lifecycle::Reset() {
    S().destroyQueue.clear();
    S().delayed.clear();
}

} // namespace Kelvo
