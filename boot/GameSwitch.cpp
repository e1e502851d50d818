// The module registry's operations that leave the running game for the boot
// scene (declared in GameFrameEntry.h). They live here because they reach
// the scenes, the entry component and the SDK.
//
// Leaving ends at the end of the frame, where no module walk is under way:
// the old entry is torn down if the exit procedure has not done so, the
// registry is shut down (its loads in flight, a "GameScene" among them, are
// dropped and the data managers saved), and only then is the boot scene
// requested. After the quit nothing leaves.
#include "framework/module/GameFrameEntry.h"

#include "boot/DodeZazuMain.h"
#include "boot/FrameWorkMono.h"
#include "boot/FrameworkLoad.h"
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/userdata/GlobalData.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Framework {

namespace {

Kelvo::RoutineHandle& PendingLeave() {
    static Kelvo::RoutineHandle pending;
    return pending;
}

Kelvo::Routine LeaveAtEndOfFrame() {
    co_await Kelvo::WaitForEndOfFrame();
    if (auto* entry = Proj_vemt::DodeZazuMain::Current(); entry && !entry->isExit()) entry->ExitForGameSwitch();
    GameFrameEntry::Shutdown();
    Kelvo::SceneManager::LoadScene(FrameworkLoad::SceneName);
}

// False when the app is quitting or a switch is already on its way.
bool BeginLeave() { return !Kelvo::Engine::quitRequested() && !PendingLeave().running(); }

void LeaveForBoot() { PendingLeave() = FrameWorkMono::Instance().StartRoutine(LeaveAtEndOfFrame()); }

void HideBanner() {
    if (auto* ads = ZelSDK::AdsManager::Instance()) ads->HideBanner();
}

void SendReadyExitGame() { MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame); }

} // namespace

// The screen transition is not part of this build, so its hide animation
// ends at once and each switch goes straight on.
void GameFrameEntry::StartGame(const std::string& appName, const std::string& gameMenuScene) {
    if (!BeginLeave()) return;
    if (!gameMenuScene.empty()) GameMenuSceneName = gameMenuScene;
    SendReadyExitGame();
    HideBanner();
    IsGoGameMenu = false;
    GlobalData::MineAppName = appName;
    LeaveForBoot();
}

void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
    if (engineType == 1) {
        CLog::Error("启动kelvo游戏 需要调用StartGame方法");
        return;
    }
    if (!BeginLeave()) return;
    SendReadyExitGame();
    IsGoGameMenu = false;
    GlobalData::MineAppName = "-1";
    GlobalData::EngineType = engineType;
    GlobalData::GameName = gameName;
    LeaveForBoot();
}

void GameFrameEntry::BackToGameGameMenu() {
    if (!BeginLeave()) return;
    HideBanner();
    SendReadyExitGame();
    IsGoGameMenu = true;
    auto* tools = ZelSDK::SDKToolManager::Instance();
    GlobalData::MineAppName = tools && tools->IsGameHomeCorvinEngine() ? "0" : "-1";
    LeaveForBoot();
}


} // namespace Framework
