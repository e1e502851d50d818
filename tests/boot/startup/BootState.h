#pragma once
// The framework state a new process starts with, and the app's start as the
// executable makes it, for runs of the start-up road inside one process
// (the start-up tests and the cold-start bench).
#include "boot/APPInfo.h"
#include "boot/DodeZazuMain.h"
#include "boot/FrameworkLoad.h"
#include "boot/FrameworkServices.h"
#include "boot/GameAudio.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "framework/update/UpdateManager.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "data/settings/KeywordEncryption.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ConfigMgr.h"
#include "platform/sim/SimulatedPlatform.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/config/ConfigRead.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/version/VersionMondule.h"
#include "ui/lang/FrameWorkLang.h"
#include "ui/lang/LangModule.h"

namespace BootTesting::BootState {

inline void Reset() {
    Kelvo::Engine::Reset();
    Kelvo::Time::setFixedStep(1.0 / 60);
    Framework::GameFrameEntry::ResetForTests();
    Framework::MsgDispatcher::ClearEvent();
    Framework::CLog::SetIsShowLog(true);
    Framework::AssetBundleManager::Shutdown();
    Framework::AssetBundleManager::bundleServices.reset();
    Framework::VersionMondule::ForgetCachedServices();
    Framework::KeywordEncryption::Clear();
    Framework::ConfigRead::configRes.reset();
    Framework::ConfigRead::IsUserJsonUtility = false;
    Proj_vemt::ConfigMgr::ExitGameGotoOtherGame();
    Framework::DataManagerPool::Instance().OnRelease();
    // The game's entry declares its managers; an entry of another start must not make them.
    Framework::DataManagerPool::Instance().ForgetDeclaredManagers();
    Framework::UserDataPrefs::Release();
    Framework::LangModule::ResetStaticsForTests();
    Framework::FrameWorkLang::ResetForTests();
    Framework::TimeModule::ResetClassState();
    Framework::UpdateManager::DestroyInstance();
    Framework::GameAudio::Destroy();
    Framework::AppSetting::UseNewRes = false;
    Framework::AppSetting::IsReleaseAB = false;
    Framework::GlobalData::MineAppName = "-1";
    Framework::GlobalData::IsLookVideo = false;
    Framework::FrameworkLoad::isFirstEnter = true;
    Proj_vemt::DodeZazuMain::EnterGame = false;
}

// The boot scene, loaded on the next frame.
inline void LoadBootScene() {
    Framework::FrameworkLoad::RegisterScene();
    Kelvo::SceneManager::LoadScene(Framework::FrameworkLoad::SceneName);
}

// APPInfo and the boot scene, as the executable starts them.
inline void Boot() {
    Framework::APPInfo::InitializeApp();
    LoadBootScene();
}

// The platform's launcher names the game.
inline void RequestStart() {
    Platform::SimulatedPlatform::Current()->RequestStartGame(Framework::FrameworkServices::GameName);
}

} // namespace BootTesting::BootState
