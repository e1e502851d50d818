#include "game/boardview/ParInistance.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/boardview/PlaneEntity.h"
#include "game/boardview/Rotate.h"
#include "game/boardview/SceneAmbient.h"

namespace Proj_vemt {

// The game scene names these by type; registering them beside the holder
// links them wherever the holder is used.
KELVO_REGISTER_COMPONENT(ParInistance)
KELVO_REGISTER_COMPONENT(PlaneEntity)
KELVO_REGISTER_COMPONENT(Rotate)
KELVO_REGISTER_COMPONENT(SceneAmbient)

ParInistance* ParInistance::Instance() {
    if (!_instance) _instance = Kelvo::SceneObject::FindObjectOfType<ParInistance>(true);
    if (!_instance) _instance = Kelvo::SceneObject::Create("objScene")->AddComponent<ParInistance>();
    return _instance;
}

void ParInistance::SetActive(bool active) { sceneObject()->SetActive(active); }

void ParInistance::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

} // namespace Proj_vemt
