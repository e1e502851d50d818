#include "game/boardview/Rotate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boardview/OperationControl.h"

namespace Proj_vemt {

void Rotate::Start() {
    // The outline shows only under a dragged plate; until then it waits hidden.
    OperationControl::I().AddDotLine(sceneObject());
    sceneObject()->SetActive(false);
}

void Rotate::Update() {
    Kelvo::Transform* at = transform();
    at->setEulerAngles(at->eulerAngles() + glm::vec3(0, speed, 0));
}

} // namespace Proj_vemt
