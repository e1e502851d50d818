#include "data/helpers/ReleaseVerSwitch.h"

#include "data/userdata/GlobalData.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

void ReleaseVerSwitch::Start() { sceneObject()->SetActive(!GlobalData::IsReleaseVersion()); }

} // namespace Framework
