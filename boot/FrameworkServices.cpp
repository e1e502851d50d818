#include "boot/FrameworkServices.h"

#include "boot/DodeZazuMain.h"
#include "boot/GameStartEntry.h"
#include "ui/widgets/SpriteAtlasList.h"
#include "boot/FrameWorkMono.h"
#include "boot/GameAudio.h"
#include "boot/GameControls.h"
#include "framework/logic/DodeZazuLogicModule.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "framework/update/UpdateManagerHost.h"
#include "data/files/FileCipher.h"
#include "data/managers/DataManagerPool.h"
#include "framework/core/FrameworkException.h"
#include "data/settings/AppSetting.h"
#include "data/settings/ResourceCollection.h"
#include "data/userdata/GlobalData.h"
#include "engine/io/TextSource.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h" // UIModule.h needs it whole
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "game/config/LangConfigHelper.h"
#include "game/screens/MainMenuScreens.h"
#include "resources/config/ConfigRead.h"
#include "resources/version/VersionMondule.h"
#include "sdk/account/AppUserManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/bridge/domain/DomainIsolationMgr.h"
#include "sdk/bridge/permission/PermissionMgr.h"
#include "sdk/report/ReportManager.h"
#include "ui/framework/UIModule.h"
#include "ui/input/InputManager.h"
#include "ui/lang/FrameWorkLang.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangModule.h"

namespace Framework {

namespace {

void ShowToast(const std::string& text) {
    if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->ShowToast(text);
}

void InstallResourceHooks() {
    using ZelSDK::SDKToolManager;
    VersionMondule::SdkHooks hooks;
    hooks.showToast = ShowToast;
    // The game information table is read on the tool manager's first frame.
    hooks.isGameInfoLoaded = [] { return !SDKToolManager::Instance() || SDKToolManager::m_gameInfoReadOver; };
    hooks.getGameAssetType = [](const std::string& gameName) {
        auto* tools = SDKToolManager::Instance();
        return static_cast<GPAssetPackType>(tools ? tools->GetGameAssetType(gameName) : ZelSDK::GPAssetPackType::Disable);
    };
    hooks.getGoogleAssetPath = [](const std::string& gameName) {
        auto* tools = SDKToolManager::Instance();
        return tools ? tools->GetGoogleAssetPath(gameName) : std::string();
    };
    VersionMondule::SetSdkHooks(std::move(hooks));
    // The test domains come from the framework's table, downloaded on demand.
    SDKToolManager::SetDomainTable(
        {[] { FrameWorkMono::Instance().ReadDomainConfig(); },
         [](const std::string& game, ZelSDK::DType kind, const std::string& business) {
             return FrameWorkMono::Instance().GetDomainValue(game, static_cast<DType>(kind), business);
         }});
    // Only the native mini-game mode reads its domains from the packaged file.
    ZelSDK::DomainIsolationMgr::LoadDomainCongfig();
}

void InstallLanguageHooks() {
    LangModule::Hooks hooks;
    hooks.localeLanguageCode = [] {
        auto* info = ZelSDK::AppInfoManager::Instance();
        return info ? info->GetLocaleLanguageCode() : 0;
    };
    hooks.systemLanguage = [] {
        auto* info = ZelSDK::AppInfoManager::Instance();
        return info ? info->GetSystemLanguage() : 0;
    };
    hooks.refreshLang = [] {
        if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->RefreshLang();
    };
    LangModule::SetHooks(std::move(hooks));
    // The game's fixed texts (player name, captions written by code) come
    // from the same language table.
    Proj_vemt::LangConfigHelper::Instance().SetTextSource([](const std::string& key) { return Lang(key).Value(); });
    Proj_vemt::LangConfigHelper::Instance().SetZhCnSource([] { return LangModule::LangTypeStatic == ZH_CN; });
    // The packaged texts lie at "<packaged>/<name>.json" ("Config/GFLanguageConfig").
    FrameWorkLang::SetResourceSource(Kelvo::FolderSource(AppSetting::PackagedFolder(), ".json"));
}

void InstallAudioHooks() {
    GameAudio::InstallHooks([] { return ConfigRead::LoadText("AudioConfig", false, false); });
}

void InstallVideoButtonTable() {
    SDK::VideoBtnManager::SetConfigSource([](const std::string& table) { return ConfigRead::LoadText(table, false, false); });
}

void InstallRegistryHooks() {
    GameFrameEntry::AddShutdownHook([] { InputManager::Instance().Shutdown(); });
    GameFrameEntry::AddShutdownHook([] { ConfigRead::IsUserJsonUtility = false; });
    GameFrameEntry::AddShutdownHook(Proj_vemt::GameControls::ReleaseBoard);
    GameFrameEntry::AddShutdownHook(ZelSDK::Permission::PermissionMgr::ClearPermissions);

    GameFrameEntry::CommonSettingsHooks settings;
    // The SDK is started once, by APPInfo; a second start would reset the
    // report manager and the ads settings mid-run.
    settings.initSdk = [] {
        if (!ZelSDK::ZelSDKManager::Existing()) ZelSDK::ZelSDKManager::InitSDK();
    };
    settings.setAdsGameName = [] {
        if (auto* ads = ZelSDK::AdsManager::Instance())
            ads->GameName = AppSetting::DodeZazuName() + "," + AppSetting::dodeZazuModelName;
    };
    settings.isReleaseVersion = GlobalData::IsReleaseVersion;
    settings.isSupportLog = [] {
        auto* tools = ZelSDK::SDKToolManager::Instance();
        return tools && tools->IsSupportLogStatic();
    };
    settings.showToast = ShowToast;
    // "警告：正式包开启了日志" in Chinese.
    settings.logOnWarningText = [] { return FrameWorkLang::Get(std::string("GF.LogOnWarning")); };
    settings.reportGMLogOpen = [] {
        if (auto* report = ZelSDK::ReportManager::Instance()) report->ReportGMLogOpen();
    };
    settings.checkResourceCollection = [] {
        try {
            if (const auto collection = ResourceCollection::Load()) collection->CheckDomainGroup();
        } catch (const FrameworkException& error) {
            CLog::Error(error.what());
        }
    };
    GameFrameEntry::SetCommonSettingsHooks(std::move(settings));

    GameFrameEntry::PauseHost host;
    host.isInitialized = [] { return FrameWorkMono::Instance().isInit(); };
    host.setGamePause = [](bool pause) { FrameWorkMono::Instance().SetGamePause(pause, GamePauseSource::ActiveTriggerPause); };
    host.isPaused = [] { return FrameWorkMono::Instance().pauseState() == GamePauseState::Pause; };
    GameFrameEntry::SetPauseHost(std::move(host));
    // Each visit of the home screen may ask for a due permission and shows
    // the platform's update dialog.
    GameFrameEntry::SetHomeEntryHook([](int visits) {
        ZelSDK::Permission::PermissionMgr::TriggerRequestPermission(visits, static_cast<float>(Kelvo::Time::time()));
        if (auto* users = ZelSDK::AppUserManager::Instance()) {
            users->ShowUpdateDalogStatic();
            // The notice itself decides: Chinese phones only, once a run.
            users->ShowAntiAddiction(true, 0, "", "");
        }
    });

    TimeModule::SetFocusSource(Kelvo::Engine::isFocused);

    DodeZazuLogicModule::DataManagerPoolHooks pool;
    pool.init = [](bool autoRegister) {
        DataManagerPool::Instance().IsAutoRegister = autoRegister;
        DataManagerPool::Instance().OnInit();
    };
    pool.release = [] { DataManagerPool::Instance().OnRelease(); };
    DodeZazuLogicModule::SetDataManagerPool(std::move(pool));
    // Wiping the local data switches saving off for the rest of the run.
    FileCipher::SetLocalDataClearedHook(&DataManagerPool::DisableSavingForTheRun);
}

} // namespace

void FrameworkServices::Install() {
    AppSetting::SetDodeZazuName(GameName);
    // The entry scene names these types; nothing else in the code would pull
    // a registrar of the entry into the executable.
    Kelvo::UIComponents::Register();
    Kelvo::ComponentRegistry::Register<Proj_vemt::DodeZazuMain>("DodeZazuMain");
    Kelvo::ComponentRegistry::Register<Framework::Base::GameStartEntry>("GameStartEntry");
    Kelvo::ComponentRegistry::Register<Framework::SpriteAtlasList>("SpriteAtlasList");
    // The screens are opened by class name; this links them in.
    Proj_vemt::UI::MainMenu::MainMenuScreens::Register();
    InstallResourceHooks();
    InstallLanguageHooks();
    InstallAudioHooks();
    InstallVideoButtonTable();
    InstallSdkManagers();
    InstallRegistryHooks();
    // Item day ticks, audio fades and effects run on the update manager.
    UpdateManagerHost::Install();
}

void FrameworkServices::InstallSdkManagers() {
    ZelSDK::AdsManager::RegisterWithSdk();
    ZelSDK::ReportManager::RegisterWithSdk();
}

} // namespace Framework
