#pragma once
// Kelvo::Lifecycle — the engine side of the scene: fires component hooks in
// order, keeps the tree safe while it is walked, runs the destroy queue.
//
// Safety rule: nothing in a scene is freed while a walk (or a hook) is in
// progress. A teardown during a walk clears handles at once and parks the
// memory; the outermost WalkScope releases it. Walks iterate a snapshot of
// raw pointers and re-check each target's state before calling it.
// Game code does not call this; the frame loop, SceneObject and the scene
// manager do.
#include <memory>
#include <vector>

namespace Kelvo {

class Component;
class Object;
class SceneObject;

class Lifecycle {
public:
    // Marks a walk in progress; see the safety rule above.
    class WalkScope {
    public:
        WalkScope();
        ~WalkScope();
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
    };
    // While one is alive, new components and activation changes fire no
    // hooks; the builder syncs the finished tree (template instantiation).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool building();

    // ---- State changes ------------------------------------------------------------
    // Fires whatever Awake/OnEnable/OnDisable the component's state now calls for.
    static void Sync(Component& component);
    static void SyncTree(SceneObject& root);
    static void TearDown(SceneObject& object);
    static void TearDown(Component& component);
    static void Park(std::unique_ptr<SceneObject> object);
    static void Park(std::unique_ptr<Component> component);

    // ---- Destroy queue --------------------------------------------------------------
    static void RequestDestroy(Object& target, double delaySeconds);
    // Tears down everything whose time has come (end of the frame).
    static void FlushDestroyQueue();

    // ---- Frame phases -----------------------------------------------------------------
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    // Forgets the destroy queue (the scene manager's Reset).
    static void Reset();

private:
    static void Collect(std::vector<Component*>& out, bool startedOnly);
    // The enabled, started components in tree order, rebuilt only when that changes.
    static std::vector<Component*> Running();
};

} // namespace Kelvo
