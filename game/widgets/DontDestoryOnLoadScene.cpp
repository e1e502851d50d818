/*
 * Hands its whole object, not just this component, to the engine's DontDestroyOnLoad once, in
 * Start.
 */
#include "game/widgets/DontDestoryOnLoadScene.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace Proj_vemt {

KELVO_REGISTER_COMPONENT_AS(DontDestoryOnLoadScene, "DontDestoryOnLoadScene")

void DontDestoryOnLoadScene::Start() { Kelvo::Object::DontDestroyOnLoad(sceneObject()); }

} // namespace Proj_vemt
