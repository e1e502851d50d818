/*
 * Publishes the build stamp to AppSetting and the engine log; the debugger icon relies on this
 * call.
 */
#include "debugger/AppBuildVersion.h"

#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"

#include <string>

namespace Debugger {

void AppBuildVersion::ShowAppBuildVersion() {
    Framework::AppSetting::appBuildTestApkVer = m_AppBuildTestApkVer;
    Kelvo::Log::Info(std::string("App打包版本：") + m_AppBuildTestApkVer);
}

} // namespace Debugger
