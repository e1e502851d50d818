#include "boot/StartEntry.h"

#include "boot/GameAudio.h"
#include "boot/NewResRun.h"
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/fsm/FsmManager.h"
#include "framework/log/CLog.h"
#include "framework/logic/DodeZazuLogicModule.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/time/TimeModule.h"
#include "framework/update/UpdateManager.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h" // UIModule.h needs it whole
#include "engine/scene/SceneObject.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/assetbundle/ResLoadHelper.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/newloader/YOResourcesModule.h"
#include "resources/version/VersionMondule.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/report/ReportManager.h"
#include "ui/effects/EffectModule.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/LangModule.h"

#include <set>
#include <vector>

namespace Framework {

namespace {

template <class M>
GameFrameModule& Module() {
    return GameFrameEntry::GetModule<M>();
}

} // namespace

// ---- the module chain -------------------------------------------------------------

void StartEntry::InitLog(const std::string& text) const {
    if (isShowInitGameLog) CLog::Log(text);
}

void StartEntry::StartModules(std::function<void()> coreReady) {
    coreReady_ = std::move(coreReady);
    AppSetting::SetDodeZazuName(AppName);
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
    UserDataPrefs::OnInit();
    GameFrameEntry::Initialize(Module<VersionMondule>(),
                               Guarded<StartEntry>(this, [](StartEntry& entry) { entry.OnVersionModuleInit(); }), {});
}

void StartEntry::OnVersionModuleInit() {
    InitLog("VersionMondule初始化完成");
    auto next = Guarded<StartEntry>(this, [](StartEntry& entry) { entry.OnResourceModuleInit(); });
    if (AppSetting::UseNewRes) GameFrameEntry::Initialize(Module<YOResourcesModule>(), next, NewResRun::ModuleArgs());
    else GameFrameEntry::Initialize(Module<AssetbundleModule>(), next, {});
}

void StartEntry::OnResourceModuleInit() {
    // A module that calls back twice must not start the secondary modules again.
    if (waitingModules_ > 0 || coreModulesReady_) return;
    InitLog("资源模块初始化完成，开始初始化其他次级模块");
    // Modules that load something to finish their start (the UI module its
    // root layout) need the resources module pumped while they are waited for.
    isResourcesUpdate_ = true;
    // Every module is made and counted before the first is initialised: one
    // that is already initialised calls back at once.
    std::vector<GameFrameModule*> modules{
        &Module<UIModule>(),   &Module<LangModule>(),   &Module<FsmManager>(),        &Module<DodeZazuLogicModule>(),
        &Module<TimeModule>(), &Module<EffectModule>(), &Module<ObjectPoolManager>(), &Module<ProcedureManager>(),
    };
    // The old loader's resources module only when it is the one in use.
    if (!AppSetting::UseNewRes) modules.insert(modules.begin(), &Module<ResourcesModule>());
    auto waiting = std::make_shared<std::set<GameFrameModule*>>(modules.begin(), modules.end());
    waitingModules_ = static_cast<int>(waiting->size());
    for (GameFrameModule* module : modules) {
        GameFrameEntry::Initialize(*module, Guarded<StartEntry>(this, [waiting, module](StartEntry& entry) {
                                       if (waiting->erase(module) == 0) return; // a second call back
                                       entry.OnSecondaryModuleInit();
                                   }),
                                   {});
    }
}

void StartEntry::OnSecondaryModuleInit() {
    if (--waitingModules_ > 0 || coreModulesReady_) return;
    coreModulesReady_ = true;
    OnCoreModulesInit();
}

void StartEntry::OnCoreModulesInit() {
    GameFrameEntry::Start();
    InitLog("核心模块初始化完成");
    GamePath::Instance().FindDodeZazuPath();
    GameFrameEntry::GetModule<LangModule>().SetLocalLangLibrary(langLibrary, static_cast<ELangType>(appDefaultLangType));
    if (coreReady_) coreReady_();
}

// ---- configuration and running ------------------------------------------------------

void StartEntry::LoadConfigAsset(std::function<void(const std::shared_ptr<ResourcesInfo>&)> loaded) {
    InitLog("LoadingUIOpen");
    if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->CrvGameStart_Override();
    if (AppSetting::UseNewRes) return;
    const Kelvo::ObjectRef<StartEntry> self(this);
    ResLoadHelper::LoadAsset("data/config", [self, loaded = std::move(loaded)](const std::shared_ptr<ResourcesInfo>& info) {
        if (StartEntry* live = self.get(); live && !live->isExit_) loaded(info);
    });
}

void StartEntry::BeginRunning(bool initControls) {
    GameAudio::Init();
    GameFrameEntry::GetModule<DodeZazuLogicModule>().InitCtrl(initControls);
    isModuleUpdate_ = true;
    isResourcesUpdate_ = false;
    InitLog("开始游戏");
    if (auto* info = ZelSDK::AppInfoManager::Instance()) info->SetGameId(gameId);
    GameFrameEntry::CommonSettings();
}

void StartEntry::ListenForExit() {
    if (auto* report = ZelSDK::ReportManager::Instance()) report->StartDodeZazu();
    MsgDispatcher::AddEventListener(GlobalEventType::ExitGame, {this, &StartEntry::OnExitGame});
}

// ---- every frame -------------------------------------------------------------------

void StartEntry::Update() {
    if (isExit_) return;
    const float elapse = Kelvo::Time::deltaTime();
    const float realElapse = Kelvo::Time::unscaledDeltaTime();
    if (isResourcesUpdate_) GameFrameEntry::ResourcesModuleUpdate(elapse, realElapse);
    if (isModuleUpdate_) GameFrameEntry::Update(elapse, realElapse);
}

// ---- focus, quit and exit ----------------------------------------------------------

void StartEntry::OnApplicationFocus(bool hasFocus) {
    if (hasQuit_ || isExit_) return;
    InitLog(std::string("OnApplicationFocus：") + (hasFocus ? "True" : "False"));
    if (!enterGame_) return;
    // [false] answers exactly the [true] sent: a video that started or ended
    // between the two must not leave the game paused or resume it unasked.
    if (!hasFocus && !GlobalData::IsLookVideo && !gamePauseSent_) {
        gamePauseSent_ = true;
        MsgDispatcher::SendMessage(GlobalEventType::GamePause, EventArgs{AnyValue(true)});
    } else if (hasFocus && gamePauseSent_) {
        gamePauseSent_ = false;
        MsgDispatcher::SendMessage(GlobalEventType::GamePause, EventArgs{AnyValue(false)});
    }
    if (!hasFocus) {
        SaveAll();
        InitLog("数据存储完成");
    }
}

void StartEntry::OnApplicationQuit() {
    if (hasQuit_) return;
    hasQuit_ = true;
    if (!isExit_) SaveAll();
}

void StartEntry::SaveAll() {
    UserDataPrefs::OnSave();
    DataManagerPool::Instance().SaveData();
}

void StartEntry::OnExitGame(const EventArgs*) { Exit(); }

void StartEntry::Exit() {
    if (isExit_) return;
    InitLog("客户端逻辑退出完成，开始释放资源");
    GameAudio::Destroy();
    isExit_ = true;
    Kelvo::Object::Destroy(sceneObject());
    UpdateManager::DestroyInstance();
    // The data managers are saved here too: when a quit comes in the same
    // frame, the boot scene that would save them never starts.
    SaveAll();
    MsgDispatcher::ClearEvent();
    enterGame_ = false;
}

} // namespace Framework
