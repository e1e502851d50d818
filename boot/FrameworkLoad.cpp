#include "boot/FrameworkLoad.h"

#include "boot/NewResRun.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/newloader/SelectedLoader.h"
#include "resources/newloader/YOResourcesModule.h"
#include "resources/version/VersionMondule.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "ui/framework/UIModule.h"

namespace Framework {

void FrameworkLoad::RegisterScene() {
    Kelvo::SceneManager::RegisterSceneBuilder(SceneName, [](Kelvo::Scene&) {
        // A plain background while the modules start.
        Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("Main Camera");
        eye->setTag("MainCamera");
        auto* camera = eye->AddComponent<Kelvo::Camera>();
        camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.98f, 0.93f, 0.84f, 1};
        Kelvo::SceneObject::Create(SceneName)->AddComponent<FrameworkLoad>();
    });
}

void FrameworkLoad::Awake() {
    if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseAllNow();
}

void FrameworkLoad::Start() {
    CLog::Log("进入到FrameworkLoad场景");
    GameFrameEntry::Shutdown();
    const bool noGame = GlobalData::MineAppName == "-1";
    if (GameFrameEntry::IsGoGameMenu) {
        if (noGame) {
            if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->GoUnionGameHomeStatic();
        } else if (!GameFrameEntry::GameMenuSceneName.empty()) {
            Kelvo::SceneManager::LoadScene(GameFrameEntry::GameMenuSceneName);
        } else {
            CLog::Error("游戏菜单场景是空的");
        }
    } else if (!noGame) {
        InitModules();
    } else if (!isFirstEnter) {
        if (auto* tools = ZelSDK::SDKToolManager::Instance())
            tools->ShowUnionGameStatic(GlobalData::EngineType, GlobalData::GameName);
    } else {
        isFirstEnter = false;
    }
    // Handed over last: a request the SDK kept from before this scene (the
    // platform may ask before the first frame) then comes after the shutdown
    // above instead of being undone by it.
    const Kelvo::ObjectRef<FrameworkLoad> self(this);
    ZelSDK::ZelSDKManager::Instance()->AdddStartGameAction([self](const std::string& gameName) {
        if (FrameworkLoad* live = self.get()) live->OnPlatformStartGame(gameName);
    });
}

void FrameworkLoad::OnPlatformStartGame(const std::string& gameName) {
    if (hasQuit_ || hasStartRequest_) {
        CLog::Warning("已经在启动游戏，忽略平台的启动请求:" + gameName);
        return;
    }
    GlobalData::MineAppName = gameName;
    InitModules();
}

void FrameworkLoad::InitModules() {
    hasStartRequest_ = true;
    isInitModules_ = false;
    AppSetting::SetDodeZazuName(GlobalData::MineAppName);
    GameFrameEntry::GetModule<VersionMondule>();
    // The old loader's modules only when it is the one in use.
    if (AppSetting::UseNewRes) {
        GameFrameEntry::GetModule<YOResourcesModule>();
    } else {
        GameFrameEntry::GetModule<AssetbundleModule>();
        GameFrameEntry::GetModule<ResourcesModule>();
    }
    moduleQueue_ = GameFrameEntry::GetAllModule();
    isInitModules_ = true;
    StartNextModule();
}

void FrameworkLoad::Update() {
    if (isLoadingGame_) {
        // Every frame until "DodeZazuMain" replaces this scene: a load may
        // need more than one pump.
        GameFrameEntry::ResourcesModuleUpdate(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
        return;
    }
    // The next step comes at the earliest on the frame after the call back.
    if (!isInitModules_ || !isModuleReady_ || Kelvo::Time::frameCount() <= readyFrame_) return;
    isModuleReady_ = false;
    if (moduleQueue_.empty()) {
        isInitModules_ = false;
        OnAllModulesInit();
        return;
    }
    StartNextModule();
}

void FrameworkLoad::StartNextModule() {
    GameFrameModule* module = moduleQueue_.front();
    moduleQueue_.pop();
    // Only the module being initialised may move the queue on, and only once.
    const Kelvo::ObjectRef<FrameworkLoad> self(this);
    auto calledBack = std::make_shared<bool>(false);
    const bool newLoader = dynamic_cast<YOResourcesModule*>(module) != nullptr;
    GameFrameEntry::Initialize(*module, [self, calledBack] {
        if (*calledBack) return;
        *calledBack = true;
        if (FrameworkLoad* live = self.get()) live->OnModuleInitOver();
    }, newLoader ? NewResRun::ModuleArgs() : EventArgs{});
}

void FrameworkLoad::OnModuleInitOver() {
    isModuleReady_ = true;
    readyFrame_ = Kelvo::Time::frameCount();
}

void FrameworkLoad::OnAllModulesInit() {
    CLog::Log("模块Initialize完成");
    EnterDodeZazu();
}

void FrameworkLoad::EnterDodeZazu() {
    GameFrameEntry::Start();
    if (AppSetting::UseNewRes) SelectedLoader::LoadScene(GameEntrySceneName, [](bool) {});
    else GameFrameEntry::GetModule<ResourcesModule>().LoadScene(GameEntrySceneName, nullptr, false);
    isLoadingGame_ = true;
    GameFrameEntry::ResourcesModuleUpdate(Kelvo::Time::deltaTime(), Kelvo::Time::unscaledDeltaTime());
}

void FrameworkLoad::OnApplicationQuit() { hasQuit_ = true; }

void FrameworkLoad::OnDestroy() {
    // No request may reach this component once it is gone.
    if (auto* sdk = ZelSDK::ZelSDKManager::Existing()) sdk->AdddStartGameAction({});
}

} // namespace Framework
