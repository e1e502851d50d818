/*
 * Carries the game from its first module to its first procedure as a chain of callbacks. Awake
 * starts the modules, a routine lets one frame pass, then the config is loaded and OnConfigLoaded
 * sets up the tables. InitGameLogic comes last, registering procedures and controls before it
 * starts the preload procedure.
 */
#include "boot/DodeZazuMain.h"

#include "boot/GameAccounts.h"
#include "boot/GameControls.h"
#include "boot/NewResRun.h"
#include "boot/ProcedureExitGame.h"
#include "boot/ProcedurePreLoad.h"
#include "boot/ProcedureStarGame.h"
#include "framework/logic/DodeZazuLogicModule.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/procedure/ProcedureManager.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "game/config/ConfigMgr.h"
#include "resources/loader/ResourcesInfo.h"

namespace Proj_vemt {

using namespace Framework;

namespace {

// Takes next by value, so the coroutine keeps its own copy across the wait; a reference to the
// caller's temporary would dangle by then.
Kelvo::Routine WaitOneFrameThen(std::function<void()> next) {
    Kelvo::Log::Info("OpenLoadingUI");
    co_await Kelvo::WaitFrame();
    next();
}

} // namespace

// ---- start-up chain -------------------------------------------------------------

void DodeZazuMain::Awake() {
    current_ = this;
    StartModules(Guarded<DodeZazuMain>(this, [](DodeZazuMain& entry) { entry.OpenLoadingUI(); }));
}

void DodeZazuMain::OpenLoadingUI() {
    StartRoutine(WaitOneFrameThen(Guarded<DodeZazuMain>(this, [](DodeZazuMain& entry) { entry.LoadConfig(); })));
}

void DodeZazuMain::LoadConfig() {
    LoadConfigAsset([this](const std::shared_ptr<ResourcesInfo>& info) { OnConfigLoaded(info); });
    if (!AppSetting::UseNewRes) return;
    // The tables come by name from the package, at its newest version.
    NewResRun::Patch(Guarded<DodeZazuMain>(this, [](DodeZazuMain& entry) { entry.OnConfigLoaded(nullptr); }));
}

void DodeZazuMain::OnConfigLoaded(const std::shared_ptr<ResourcesInfo>& info) {
    InitLog("ConfigLoadOver");
    // The patch road passes null, and Initialize then runs with no resource handed over. When
    // there is one, it is set before Initialize.
    if (info) ConfigMgr::Instance().SetConfigABRes(info);
    ConfigMgr::Instance().Initialize();
    InitGameLogic();
}

void DodeZazuMain::InitGameLogic() {
    InitLog("开始初始化进游戏前的逻辑");
    RegisterProcedures();
    RegisterLogicCtrls();
    BeginRunning(true);
    GameAccounts::EnterGame();
    ListenForExit();
    // Last on purpose: the procedure is started by its type, so it must be registered, and the
    // controls are in place before it runs.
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
    GameControls::DeclareDataManagers();
    GameControls::ConnectFeatures();
    GameControls::InstallScreens();
    auto& logic = GameFrameEntry::GetModule<DodeZazuLogicModule>();
    // Controls are registered in the order the list gives; each entry is dereferenced, so none may
    // be null.
    for (IControl* control : GameControls::InRegistrationOrder()) logic.RegisterLogicCtr(*control, false);
}

void DodeZazuMain::OnDestroy() {
    // If another entry has awoken since, current_ names that one and is left alone.
    if (!current_ || current_.get() == this) current_ = nullptr;
}

} // namespace Proj_vemt
