/*
 * Asks the platform SDK for the version name at each call and caches nothing.
 */
#include "game/features/AppVersion.h"

#include "sdk/bridge/AppInfoManager.h"

namespace Proj_vemt {

std::string AppVersion::Name() {
    ZelSDK::AppInfoManager* info = ZelSDK::AppInfoManager::Instance();
    return info ? info->GetVersionName() : std::string();
}

} // namespace Proj_vemt
