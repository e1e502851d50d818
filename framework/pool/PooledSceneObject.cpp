/*
 * Moves a scene object between its place in the scene and the pool root as the pool hands it out
 * and takes it back. The object, its last parent and the root are held through ObjectRef, so one
 * destroyed elsewhere reads as null.
 */
#include "framework/pool/PooledSceneObject.h"

#include "framework/pool/UIFormInstanceHelper.h"

namespace Framework {

PooledSceneObject::PooledSceneObject(std::string name, std::any userData, Kelvo::SceneObject* target,
                                     Kelvo::Transform* poolRoot)
    : ObjectBase(std::move(name), target, false, 0), userData_(std::move(userData)), target_(target),
      poolRoot_(poolRoot) {}

void PooledSceneObject::OnSpawn() {
    Kelvo::SceneObject* object = target_.get();
    if (!object) return;
    // No parent is saved before the first give-back, so a newly made instance stays where it is
    // and is only activated.
    if (Kelvo::Transform* parent = savedParent_.get()) object->transform()->SetParent(parent, false);
    object->SetActive(true);
}

void PooledSceneObject::OnUnspawn() {
    Kelvo::SceneObject* object = target_.get();
    if (!object) return;
    // Must be read before the move below, or the pool root would be saved as the parent to return
    // to.
    savedParent_ = object->transform()->parent();
    object->SetActive(false);
    object->transform()->SetParent(poolRoot_.get(), false);
}

void PooledSceneObject::Release() { UIFormInstanceHelper::ReleaseUIForm(nullptr, target_.get()); }

} // namespace Framework
