#pragma once
// AsyncGameObject — shows a copy of the template at a path under its own
// object as soon as the template is loaded; Recycle hands the copy back to
// the pool. AsyncAssetUtil::RecycleChildren recycles every one under a root.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace Framework {

class AsyncPrefabLoad;

class IAsyncObj {
public:
    virtual ~IAsyncObj() = default;
    virtual void Setup(const std::string& path) = 0;
    virtual void Setup(const std::string& path, std::function<void(Kelvo::SceneObject*)> callback) = 0;
    virtual void Recycle() = 0;
};

class AsyncGameObject : public Kelvo::Component, public IAsyncObj {
public:
    void Setup(const std::string& path) override;
    void Setup(const std::string& path, std::function<void(Kelvo::SceneObject*)> callback) override;
    void Recycle() override;

    const std::string& currentPath() const { return currentPath_; }
    Kelvo::SceneObject* shown() const { return shown_.get(); }

private:
    void Show();
    void Attach(Kelvo::SceneObject* copy);
    static Kelvo::Routine WaitForLoad(Kelvo::ObjectRef<AsyncGameObject> self, std::shared_ptr<AsyncPrefabLoad> load);

    std::string currentPath_;
    std::function<void(Kelvo::SceneObject*)> readyCallback_;
    Kelvo::ObjectRef<Kelvo::SceneObject> shown_;
    Kelvo::RoutineHandle waiting_;
};

struct AsyncAssetUtil {
    static void RecycleChildren(Kelvo::SceneObject& root);
};

} // namespace Framework
