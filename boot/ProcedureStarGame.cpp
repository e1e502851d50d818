/*
 * Runs the game procedure from its entry to the exit request. OnEnter registers the exit listener
 * and the play-time timer, then opens the loading screen, and the scene load starts once that
 * screen is shown or could not be opened. The load's callbacks come back later, so they test a
 * token that OnLeave drops. OnLeave also undoes the timer and the listener.
 */
#include "boot/ProcedureStarGame.h"

#include "boot/DodeZazuMain.h"
#include "boot/GameControls.h"
#include "boot/GamePurchases.h"
#include "boot/ProcedureExitGame.h"
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "game/screens/LoadUI.h"
#include "resources/loader/LoadProgress.h"
#include "resources/newloader/SelectedLoader.h"
#include "sdk/report/ReportManager.h"
#include "engine/render/Camera.h" // UIModule.h needs it whole
#include "ui/framework/UIModule.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace Proj_vemt::Procedure {

using namespace Framework;

namespace {

// A static inside the function is built on first use, so a sink can be installed at any point of
// start-up without depending on the order of global initialisation.
ProcedureStarGame::DebugCommandSink& Sink() {
    static ProcedureStarGame::DebugCommandSink sink;
    return sink;
}

// The typed text as a decimal int; a text that is not one ends that command.
std::optional<int> ReadNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" and "-5" pass, while "12a", " 5", "+5", an empty text
    // and a number too big for an int are refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        CLog::Error("调试命令参数不是整数:" + text);
        return std::nullopt;
    }
    return value;
}

} // namespace

// Commands are registered while the procedure is being entered, so a sink set after that is first
// used at the next entry.
void ProcedureStarGame::SetDebugCommandSink(DebugCommandSink sink) { Sink() = std::move(sink); }

// Levels past the last row wrap round, with row 1 replaced by the loop level. With 5 rows, level 4
// stays 4, level 12 gives 12 % 5 = 2, level 10 gives 0 and so row 5, and level 11 gives 1 and so
// loopLevel. With no rows the modulo is skipped, which avoids dividing by zero.
int ProcedureStarGame::JumpLevelRow(int n, int levelCount, int loopLevel) {
    if (levelCount >= n) return n;
    if (levelCount != 0) n %= levelCount;
    if (n == 0) n = levelCount;
    if (n == 1) n = loopLevel;
    return n;
}

void ProcedureStarGame::OnInit(ProcedureOwner& fsm) {
    ProcedureBase::OnInit(fsm);
    fsm_ = &fsm;
}

void ProcedureStarGame::OnEnter(ProcedureOwner& fsm) {
    ProcedureBase::OnEnter(fsm);
    // A new token for each entry: callbacks from an earlier entry hold a weak pointer to the old
    // one and stay expired even after the procedure is entered again.
    entered_ = std::make_shared<bool>(true);
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::ReadyExitGame, {this, &ProcedureStarGame::OnReadyExitGame});
    // Kept in a member because OnLeave passes the same handler, with the timer id, to remove the
    // timer.
    reportHandler_ = [this](int seconds) { ReportPlayTime(seconds); };
    reportTimerId_ = GameFrameEntry::GetModule<TimeModule>().AddLoopTimer(ReportIntervalTimes, true, reportHandler_, true, false);
    if (auto* report = ZelSDK::ReportManager::Instance()) report->StartGameModel(DodeZazuModel::None);
    DodeZazuMain::EnterGame = true;
    GlobalData::CheckNewDay();
    ShowMainUI();
}

void ProcedureStarGame::ShowMainUI() {
    if (!GlobalData::IsReleaseVersion()) AddDebugCommands();
    Kelvo::Log::Info("显示主UI");
    auto& ui = GameFrameEntry::GetModule<UIModule>();
    ui.UIWindowCanvasSortingOrderBy300 = true;
    auto loading = std::dynamic_pointer_cast<Proj_vemt::UI::MainMenu::LoadUI>(ui.Open(LoadUINameSpace, LoadUIClassName));
    GameControls::OnEnterGame();
    // The loading screen's bar follows the scene load.
    auto progress = std::make_shared<LoadProgress>();
    if (loading) loading->FollowLoad(progress);
    // Weak, so that the pending callbacks do not keep the entry alive themselves; only entered_
    // owns the token.
    std::weak_ptr<bool> entered = entered_;
    auto loadScene = [this, entered, progress] {
        // Left meanwhile (a game switch): the scene is not this entry's to load.
        if (entered.expired()) return;
        SelectedLoader::LoadScene(GameSceneName, [this, entered, progress](bool) {
            // The progress ends even when the procedure has been left, since the callback shares
            // ownership of it; the board is set up only for a live entry.
            progress->End();
            if (!entered.expired()) OnGameSceneLoaded();
        }, [progress](float value) { progress->Report(value); });
    };
    if (!loading) {
        loadScene();
        return;
    }
    // The scene comes in behind the loading screen once that shows its art;
    // a loading screen that failed to open holds nothing back.
    loading->Await([screen = std::weak_ptr<Proj_vemt::UI::MainMenu::LoadUI>(loading), loadScene] {
        auto live = screen.lock();
        if (live && live->gameObject) live->WhenShown(loadScene);
        else loadScene();
    });
}

void ProcedureStarGame::OnGameSceneLoaded() {
    GameControls::SetUpBoard();
    GameControls::AddTouchHandlers();
}

void ProcedureStarGame::ReportPlayTime(int seconds) {
    if (auto* report = ZelSDK::ReportManager::Instance()) report->ReportGamePlayTime(seconds);
}

void ProcedureStarGame::OnReadyExitGame(const EventArgs*) {
    // Sent while this procedure is still the current one, before the change of state.
    MsgDispatcher::SendMessage(Framework::GlobalEventType::DodeZazuExitLogic);
    ChangeState<ProcedureExitGame>(fsm_);
}

void ProcedureStarGame::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
    ProcedureBase::OnLeave(fsm, isShutdown);
    // From here on, scene-load callbacks still under way find their token expired and leave the
    // board alone.
    entered_.reset();
    // Asks for the module without requiring it, so leaving also works when the time module is
    // absent.
    if (auto* time = GameFrameEntry::HaveModule<TimeModule>()) time->RemoveLoopTimer(reportTimerId_, reportHandler_);
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::ReadyExitGame, {this, &ProcedureStarGame::OnReadyExitGame});
}

void ProcedureStarGame::AddDebugCommands() {
    const auto& sink = Sink();
    if (!sink) return;
    sink("增加金币数量", [](const std::string& text) {
        if (auto n = ReadNumber(text)) GameControls::ChangeGold(*n);
    });
    sink("跳关", [](const std::string& text) {
        if (auto n = ReadNumber(text)) GameControls::JumpToLevel(*n);
    });
    sink("过关", [](const std::string&) { GameControls::PassLevel(); });
    sink("设置签到活动登录天数", [](const std::string& text) {
        if (auto n = ReadNumber(text)) GameControls::SetSignInDays(*n);
    });
    sink("挑战调试键", [](const std::string&) { GameControls::ToggleChallengeDebugKeys(); });
    sink("商店", [](const std::string&) { Framework::GamePurchases::OpenDebugStore(); });
}

} // namespace Proj_vemt::Procedure
