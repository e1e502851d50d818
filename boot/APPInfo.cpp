#include "boot/APPInfo.h"

#include "boot/DevScreens.h"
#include "boot/FrameWorkMono.h"
#include "boot/FrameworkServices.h"
#include "boot/GameAccounts.h"
#include "boot/GameDebugger.h"
#include "boot/SdkSoundPlayer.h"
#include "boot/GamePurchases.h"
#include "framework/log/CLog.h"
#include "sdk/bridge/LumoInit.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "ui/audio/AudioManager.h"

#include <memory>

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
    ZelSDK::LumoInit::RunAfterFirstScene();
    GamePurchases::Start();
    GameDebugger::Install();
    DevScreens::Start();
    // Once-sounds are offered to the phone's effect player first.
    AudioManager::SetPlatformPlayer(std::make_shared<SdkSoundPlayer>());
    FrameWorkMono::Init();
}

} // namespace Framework
