#pragma once
// PooledSceneObject — a scene object kept by a pool. In use it is active under
// the parent it had when it was given back; unused it waits, inactive, under
// the pool root.
#include "framework/pool/ObjectBase.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <any>
#include <string>

namespace Framework {

class PooledSceneObject final : public ObjectBase {
public:
    PooledSceneObject(std::string name, std::any userData, Kelvo::SceneObject* target, Kelvo::Transform* poolRoot);

    // Null once the instance has been destroyed outside the pool.
    Kelvo::SceneObject* Instance() const { return target_.get(); }
    const std::any& UserData() const { return userData_; }

    void OnSpawn() override;
    void OnUnspawn() override;
    void Release() override;
    bool TargetAlive() const override { return target_.alive(); }

private:
    std::any userData_;
    Kelvo::ObjectRef<Kelvo::SceneObject> target_;
    Kelvo::ObjectRef<Kelvo::Transform> savedParent_;
    Kelvo::ObjectRef<Kelvo::Transform> poolRoot_;
};

} // namespace Framework
