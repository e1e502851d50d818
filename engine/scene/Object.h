#pragma once
// Kelvo::Object — base of everything that lives in a scene (scene objects and
// components): an instance id, a weak-handle anchor, and the engine's
// create/clone/destroy operations.
//
// Destruction is deferred: Destroy marks the target and the engine tears it
// down at the end of the frame (OnDisable, OnDestroy, then the memory), so the
// code that called Destroy and every tree walk in progress stay valid.
#include "engine/scene/ObjectRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Kelvo {

class SceneObject;
class Transform;
class Template;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return instanceId_; }
    virtual const std::string& name() const = 0;

    // True from creation until the engine tears the object down (a Destroy
    // request alone does not clear it; the end of the frame does).
    bool alive() const { return !torn_; }
    // Destroy was requested for this object (or an ancestor's object).
    bool destroyRequested() const { return destroyRequested_; }
    // Its OnDisable/OnDestroy hooks are running right now.
    bool tearingDown() const { return tearing_; }

    // The handle anchor; ObjectRef uses it.
    const std::shared_ptr<detail::Anchor>& anchor();

    // ---- Engine operations --------------------------------------------------
    // Deferred to the end of the frame; with a delay, after that many seconds
    // of scaled time. A null target is ignored.
    static void Destroy(Object* target, float delaySeconds = 0);
    // Torn down now (hooks run now). Memory is still released only when no
    // hook is running, so the caller may destroy itself safely.
    static void DestroyImmediate(Object* target);
    // Moves a root scene object (or the root of the given one) into the scene
    // that is never unloaded.
    static void DontDestroyOnLoad(SceneObject* target);

    // A clone of a template or of a live object, its root named "<name>(Clone)".
    // Under parent keeping the local placement of the source when given.
    static SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
    static SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr);
    // Placed at a world position and rotation.
    static SceneObject* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent = nullptr);
    static SceneObject* Instantiate(const SceneObject& source, const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent = nullptr);

private:
    friend class Lifecycle;
    // Clears every handle; the memory goes when the owner lets go.
    void MarkTorn();

    int instanceId_;
    bool destroyRequested_ = false;
    bool tearing_ = false; // teardown hooks running
    bool torn_ = false;
    std::shared_ptr<detail::Anchor> anchor_;
};

} // namespace Kelvo
