/*
 * Moves a scene object under a new parent, then overwrites its local position, angles and scale,
 * so nothing of its old placement remains; a null obj is ignored.
 */
#include "game/utility/UtilityHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Proj_vemt {

void UtilityHelper::SceneObjectInitSetV(Kelvo::SceneObject* obj, Kelvo::Transform* parent) {
    if (!obj) return;
    Kelvo::Transform* at = obj->transform();
    at->SetParent(parent, false);
    at->setLocalPosition(glm::vec3(0));
    at->setLocalEulerAngles(glm::vec3(0));
    at->setLocalScale(glm::vec3(1));
}

} // namespace Proj_vemt
