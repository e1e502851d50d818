#include "resources/download/DownloadAgentHelperBase.h"

namespace Framework::Download {

void DownloadAgentHelperBase::Awake() { Kelvo::Object::DontDestroyOnLoad(sceneObject()); }

} // namespace Framework::Download
