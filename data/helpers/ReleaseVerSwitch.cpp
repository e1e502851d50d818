#include "data/helpers/ReleaseVerSwitch.h"

#include "data/userdata/GlobalData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

KELVO_REGISTER_COMPONENT(ReleaseVerSwitch)

void ReleaseVerSwitch::Start() { sceneObject()->SetActive(!GlobalData::IsReleaseVersion()); }

} // namespace Framework
