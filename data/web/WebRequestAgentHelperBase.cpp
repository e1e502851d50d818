/*
 * Marks the helper's scene object persistent when the component awakes.
 */
#include "data/web/WebRequestAgentHelperBase.h"

namespace Framework {

void WebRequestAgentHelperBase::Awake() { Kelvo::Object::DontDestroyOnLoad(sceneObject()); }

} // namespace Framework
