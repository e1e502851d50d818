/*
 * Starts the game as a chain in which each step hands over to the next, mostly through a
 * completion callback: version module, resource loader, secondary modules, config, game logic,
 * preload procedure. Two flags choose what the frame hook pumps: nothing at first, the resources
 * module alone while the chain waits for modules and config, the whole registry once the logic is
 * up. The exit flag ends the pumping, the focus handling and any step still pending, and the save
 * runs on focus loss, quit and exit.
 */
#include "app/boot/DodeZazuMain.h"

#include "app/boot/GameAccounts.h"
#include "app/boot/GameAudio.h"
#include "app/boot/GameControls.h"
#include "app/boot/NewResRun.h"
#include "app/boot/procedures/ProcedureExitGame.h"
#include "app/boot/procedures/ProcedurePreLoad.h"
#include "app/boot/procedures/ProcedureStarGame.h"
#include "app/framework/event/GlobalEventType.h"
#include "app/framework/event/MsgDispatcher.h"
#include "app/framework/fsm/FsmManager.h"
#include "app/framework/log/CLog.h"
#include "app/framework/logic/DodeZazuLogicModule.h"
#include "app/framework/module/GameFrameEntry.h"
#include "app/framework/pool/ObjectPoolManager.h"
#include "app/framework/procedure/ProcedureManager.h"
#include "app/framework/time/TimeModule.h"
#include "app/framework/update/UpdateManager.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "data/settings/GamePath.h"
#include "data/userdata/GlobalData.h"
#include "data/userdata/UserDataPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h" // UIModule.h needs it whole
#include "engine/scene/SceneObject.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/loader/ResLoadHelper.h"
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

namespace Proj_vemt {

using namespace Framework;

namespace {

// A callback into the entry that does nothing once the entry is gone or has
// exited: a module may call back long after either.
template <class Step>
std::function<void()> Guarded(DodeZazuMain* entry, Step step) {
    // The entry is looked up again at each call, so a module that keeps the callback holds no raw
    // pointer to it.
    return [self = Kelvo::ObjectRef<DodeZazuMain>(entry), step] {
        if (DodeZazuMain* live = self.get(); live && !live->isExit()) step(*live);
    };
}

// Returns the module as its base type, so that pointers to different module types fit into one
// vector.
template <class M>
GameFrameModule& Module() {
    return GameFrameEntry::GetModule<M>();
}

// The callback is taken by value: the coroutine keeps its own copy across the wait, when the
// caller's temporary is already gone.
Kelvo::Routine WaitOneFrameThen(std::function<void()> next) {
    Kelvo::Log::Info("OpenLoadingUI");
    co_await Kelvo::WaitFrame();
    next();
}

} // namespace

// ---- start-up chain -------------------------------------------------------------

void DodeZazuMain::Awake() {
    current_ = this;
    AppSetting::SetDodeZazuName(AppName);
    Kelvo::Object::DontDestroyOnLoad(sceneObject());
    UserDataPrefs::OnInit();
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(),
                               Guarded(this, [](DodeZazuMain& entry) { entry.OnVersionModuleInit(); }), {});
}

void DodeZazuMain::InitLog(const std::string& text) const {
    if (isShowInitGameLog) CLog::Log(text);
}

void DodeZazuMain::OnVersionModuleInit() {
    InitLog("VersionMondule初始化完成");
    auto next = Guarded(this, [](DodeZazuMain& entry) { entry.OnAssetbundleModuleInit(); });
    // Both loaders report to the same next step. Later steps test UseNewRes again where the two
    // differ, so the setting must not change during the start.
    if (AppSetting::UseNewRes) GameFrameEntry::Initialize(GameFrameEntry::GetModule<YOResourcesModule>(), next, NewResRun::ModuleArgs());
    else GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), next, {});
}

void DodeZazuMain::OnAssetbundleModuleInit() {
    // A module that calls back twice must not start the secondary modules again.
    if (waitingModules_ > 0 || coreModulesReady_) return;
    InitLog("资源模块初始化完成，开始初始化其他次级模块");
    // Modules that load something to finish their start (the UI module its
    // root layout) need the resources module pumped while they are waited for.
    isResourcesUpdate_ = true;
    // Every module is made and counted before the first is initialised: one
    // that is already initialised calls back at once.
    std::vector<GameFrameModule*> modules{
        &Module<UIModule>(),     &Module<LangModule>(),        &Module<FsmManager>(),
        &Module<DodeZazuLogicModule>(), &Module<TimeModule>(), &Module<EffectModule>(),
        &Module<ObjectPoolManager>(), &Module<ProcedureManager>(),
    };
    // The old loader's resources module only when it is the one in use.
    if (!AppSetting::UseNewRes) modules.insert(modules.begin(), &Module<ResourcesModule>());
    // Shared by all the callbacks below, so it lives as long as the last of them, well after this
    // method has returned.
    auto waiting = std::make_shared<std::set<GameFrameModule*>>(modules.begin(), modules.end());
    // Nine modules with the old loader, eight with the new one.
    waitingModules_ = static_cast<int>(waiting->size());
    for (GameFrameModule* module : modules) {
        // If every module calls back at once, the last pass of this loop runs the rest of the
        // chain's next step from inside Initialize. Nothing may therefore be added after the loop
        // that the next step relies on.
        GameFrameEntry::Initialize(*module, Guarded(this, [waiting, module](DodeZazuMain& entry) {
                                       // The count falls once per module, not once per call:
                                       // without this, one module calling back twice would stand
                                       // in for another that is still starting.
                                       if (waiting->erase(module) == 0) return; // a second call back
                                       entry.OnSecondaryModuleInit();
                                   }),
                                   {});
    }
}

void DodeZazuMain::OnSecondaryModuleInit() {
    // With nine modules waiting, the first eight calls leave 8 down to 1 and return; the ninth
    // leaves 0 and goes on.
    if (--waitingModules_ > 0 || coreModulesReady_) return;
    coreModulesReady_ = true;
    OnCoreModulesInit();
}

void DodeZazuMain::OnCoreModulesInit() {
    GameFrameEntry::Start();
    InitLog("核心模块初始化完成");
    GamePath::Instance().FindDodeZazuPath();
    GameFrameEntry::GetModule<LangModule>().SetLocalLangLibrary(langLibrary, static_cast<ELangType>(appDefaultLangType));
    OpenLoadingUI();
}

// Shows nothing itself: it lets one frame pass and then goes on to the config.
void DodeZazuMain::OpenLoadingUI() {
    StartRoutine(WaitOneFrameThen(Guarded(this, [](DodeZazuMain& entry) { entry.LoadConfig(); })));
}

void DodeZazuMain::LoadConfig() {
    InitLog("LoadingUIOpen");
    if (auto* tools = ZelSDK::SDKToolManager::Instance()) tools->CrvGameStart_Override();
    // The load may finish after the entry is destroyed or has exited, so the callbacks below
    // capture this reference and not the bare pointer.
    const Kelvo::ObjectRef<DodeZazuMain> self(this);
    if (AppSetting::UseNewRes) {
        // The tables come by name from the package, at its newest version.
        NewResRun::Patch([self] {
            if (DodeZazuMain* live = self.get(); live && !live->isExit_) live->OnConfigLoaded(nullptr);
        });
        return;
    }
    ResLoadHelper::LoadAsset("data/config", [self](const std::shared_ptr<ResourcesInfo>& info) {
        if (DodeZazuMain* live = self.get(); live && !live->isExit_) live->OnConfigLoaded(info);
    });
}

void DodeZazuMain::OnConfigLoaded(const std::shared_ptr<ResourcesInfo>& info) {
    InitLog("ConfigLoadOver");
    // Null on the new loader's path, where no bundle is handed over and ConfigMgr is initialised
    // without one.
    if (info) ConfigMgr::Instance().SetConfigABRes(info);
    ConfigMgr::Instance().Initialize();
    InitGameLogic();
}

// The order matters: procedures and controls are registered before InitCtrl runs, and the preload
// procedure starts last, when everything it may use is set up.
void DodeZazuMain::InitGameLogic() {
    InitLog("开始初始化进游戏前的逻辑");
    RegisterProcedures();
    RegisterLogicCtrls();
    GameAudio::Init();
    GameFrameEntry::GetModule<DodeZazuLogicModule>().InitCtrl(true);
    // The two flags change together, so the next Update pumps the whole registry in place of the
    // resources module alone.
    isModuleUpdate_ = true;
    isResourcesUpdate_ = false;
    InitLog("开始游戏");
    if (auto* info = ZelSDK::AppInfoManager::Instance()) info->SetGameId(gameId);
    GameFrameEntry::CommonSettings();
    GameAccounts::EnterGame();
    if (auto* report = ZelSDK::ReportManager::Instance()) report->StartDodeZazu();
    // Added before the first procedure starts, so an exit sent from there on is heard.
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::ExitGame, {this, &DodeZazuMain::OnExitGame});
    GameFrameEntry::GetModule<ProcedureManager>().StartProcedure<Procedure::ProcedurePreLoad>();
}

void DodeZazuMain::RegisterProcedures() {
    GameFrameEntry::GetModule<ProcedureManager>().Register({
        std::make_shared<Procedure::ProcedurePreLoad>(),
        std::make_shared<Procedure::ProcedureStarGame>(),
        std::make_shared<Procedure::ProcedureExitGame>(),
    });
}

void DodeZazuMain::RegisterLogicCtrls() {
    // Data managers, features and screens are in place before the first control is registered; the
    // controls then follow in the order GameControls gives.
    GameControls::DeclareDataManagers();
    GameControls::ConnectFeatures();
    GameControls::InstallScreens();
    auto& logic = GameFrameEntry::GetModule<DodeZazuLogicModule>();
    for (IControl* control : GameControls::InRegistrationOrder()) logic.RegisterLogicCtr(*control, false);
}

// ---- every frame -------------------------------------------------------------------

void DodeZazuMain::Update() {
    if (isExit_) return;
    const float elapse = Kelvo::Time::deltaTime();
    const float realElapse = Kelvo::Time::unscaledDeltaTime();
    if (isResourcesUpdate_) GameFrameEntry::ResourcesModuleUpdate(elapse, realElapse);
    if (isModuleUpdate_) GameFrameEntry::Update(elapse, realElapse);
}

// ---- focus, quit and exit ----------------------------------------------------------

void DodeZazuMain::OnApplicationFocus(bool hasFocus) {
    if (hasQuit_ || isExit_) return;
    InitLog(std::string("OnApplicationFocus：") + (hasFocus ? "True" : "False"));
    // Until the start-game procedure is entered, a focus change neither pauses nor saves.
    if (!EnterGame) return;
    // [false] answers exactly the [true] sent: a video that started or ended
    // between the two must not leave the game paused or resume it unasked.
    if (!hasFocus && !GlobalData::IsLookVideo && !gamePauseSent_) {
        // Set before sending, so a handler that leads back here does not send a second pause. If
        // focus is lost during a video, this stays false and the return of focus sends nothing.
        gamePauseSent_ = true;
        MsgDispatcher::SendMessage(GlobalEventType::GamePause, EventArgs{AnyValue(true)});
    } else if (hasFocus && gamePauseSent_) {
        gamePauseSent_ = false;
        MsgDispatcher::SendMessage(GlobalEventType::GamePause, EventArgs{AnyValue(false)});
    }
    // Saves on every focus loss in the game, also during a video when no pause is sent: a phone
    // may end an app in the background without a quit call.
    if (!hasFocus) {
        SaveAll();
        InitLog("数据存储完成");
    }
}

void DodeZazuMain::OnApplicationQuit() {
    if (hasQuit_) return;
    hasQuit_ = true;
    // The exit has already saved, so a quit after it writes nothing more.
    if (!isExit_) SaveAll();
}

void DodeZazuMain::SaveAll() {
    UserDataPrefs::OnSave();
    DataManagerPool::Instance().SaveData();
}

void DodeZazuMain::OnExitGame(const EventArgs*) {
    // The exit can come from the message and from ExitForGameSwitch; only the first one runs.
    if (isExit_) return;
    InitLog("客户端逻辑退出完成，开始释放资源");
    GameAudio::Destroy();
    // From here on Update, the focus hook and the guarded callbacks return without doing anything.
    isExit_ = true;
    Kelvo::Object::Destroy(sceneObject());
    UpdateManager::DestroyInstance();
    // The data managers are saved here too: when a quit comes in the same
    // frame, the boot scene that would save them never starts.
    SaveAll();
    MsgDispatcher::ClearEvent();
    // Static, so it would outlive this entry: left true, the next entry would pause and save on
    // focus loss before its own start-game procedure.
    EnterGame = false;
}

// Calls the handler directly, so it also works before InitGameLogic has added the listener.
void DodeZazuMain::ExitForGameSwitch() { OnExitGame(nullptr); }

void DodeZazuMain::OnDestroy() {
    // Cleared only when it still names this entry: if a newer one has already set it in Awake, the
    // late destruction of the old one must not wipe it.
    if (!current_ || current_.get() == this) current_ = nullptr;
}

} // namespace Proj_vemt
