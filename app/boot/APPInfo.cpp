#include "app/boot/APPInfo.h"

#include "app/boot/DevScreens.h"
#include "app/boot/FrameWorkMono.h"
#include "app/boot/FrameworkServices.h"
#include "app/boot/GameAccounts.h"
#include "app/boot/GameDebugger.h"
#include "app/boot/GamePurchases.h"
#include "app/framework/log/CLog.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace Framework {

void APPInfo::InitializeApp() {
    CLog::Log("InitAppInfo");
    AppSetting::EPlatformType = releasePlatform;
    // The build ships the plain bundle list (content/README.md), so the list
    // is read unenciphered; a release build that ships the enciphered list
    // sets IsReleaseAB itself.
    CLog::Log("IsReleaseAB");
    FrameworkServices::Install();
    GamePurchases::Install();
    GameAccounts::Install();
    ZelSDK::ZelSDKManager::InitSDK();
    GamePurchases::Start();
    GameAccounts::Start();
    GameDebugger::Install();
    DevScreens::Start();
    FrameWorkMono::Init();
}

} // namespace Framework
