#pragma once
// Kelvo::Component — base of the behaviour attached to a scene object.
//
// Hooks, in the order the engine fires them for one component:
//   Awake        once, when its object is first active in the hierarchy
//   OnEnable     each time it becomes active and enabled
//   Start        once, at the start of the first frame it is active and enabled
//   FixedUpdate  every 0.02 s step of game time (zero or more per frame)
//   Update       every frame
//   LateUpdate   every frame, after every Update and the routines
//   OnDisable    each time it stops being active and enabled (also before destroy)
//   OnDestroy    once, when torn down (only if it was ever awake)
// Application hooks go to every component of every loaded scene:
//   OnApplicationFocus, OnApplicationPause, OnApplicationQuit.
//
// A component made during Update (or later in the frame) gets its first
// Update on the next frame; one made earlier in the frame, in this one.
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kelvo {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    // ---- Owner ----------------------------------------------------------------
    SceneObject* sceneObject() const { return object_; }
    Transform* transform() const;
    const std::string& name() const override; // the object's name
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // ---- Enabled state -------------------------------------------------------
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // ---- Components on the same object and around it -------------------------
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* AddComponent();

    // ---- Routines --------------------------------------------------------------
    // Runs the routine at once up to its first wait, then once per frame.
    // Stopped when this object is deactivated or destroyed. On an inactive
    // object nothing starts (a warning) and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // ---- Messages ----------------------------------------------------------------
    // A handler for messages sent to this object by name (see SceneMessages).
    using MessageHandler = std::function<void(const std::string& text)>;
    void RegisterMessage(std::string method, MessageHandler handler);
    bool HandleMessage(std::string_view method, const std::string& text);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
};

} // namespace Kelvo

// The template members above need SceneObject; see the end of SceneObject.h.
#include "engine/scene/SceneObject.h"
