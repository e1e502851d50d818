/*
 * Joins the challenge day's model to the saved record, the clock, the level's board and the
 * screens. The model is reached through Day(), which builds it on first use from the record and
 * the config. OnInit finds the record, brings the day up to date and starts a one-second timer;
 * each tick goes to the model, and its answer goes out as messages. During a run the level reports
 * cleared plates and a full board through the hooks StartRun installs. OnDispose undoes this in an
 * order that keeps the model from outliving its record.
 */
#include "game/features/challenge/ChallengeModeControl.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"
#include "data/userdata/GlobalData.h"
#include "engine/input/Input.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/features/DebugKeys.h"
#include "game/level/LevelControl.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/bridge/SDKToolManager.h"
#include "ui/framework/UIModule.h"

namespace Proj_vemt {

using Framework::CLog;
using Framework::MsgDispatcher;

namespace {

constexpr const char* screenNameSpace = "Proj_vemt.UI.MainMenu";

// The values are copied, so a model keeps the settings it was built with until day_ is built
// again.
ChallengeDaySettings SettingsFromConfig() {
    const ConfigMgr& config = ConfigMgr::Instance();
    ChallengeDaySettings settings;
    for (const auto& row : config.dicChallengeRandom) settings.randomRanges.push_back(row.second.RandomRange);
    const SettingConfig& setting = config.settingConfig;
    settings.aiRandomR = setting.ChallengeAIRandomR;
    settings.aiAverage = setting.ChallengeAIAverage;
    settings.aiNormalDelta = setting.ChallengeAINormalDelta;
    settings.aiMax = setting.ChallengeAIMax;
    return settings;
}

} // namespace

// ---- wiring ------------------------------------------------------------------------

ChallengeModeData& ChallengeModeControl::Record() const {
    // The pool's manager comes first. Without it a private one is made on first use and kept, so
    // calls before OnInit still have a record; this control neither loads nor saves that one.
    if (dataManager) return dataManager->saveData;
    if (!fallbackManager_) fallbackManager_ = std::make_unique<ChallengeModeManager>();
    return fallbackManager_->saveData;
}

ChallengeDay& ChallengeModeControl::Day() const {
    // The model holds a reference to its record, so it is rebuilt when Record() moves to another
    // object, as from the fallback to the pool's manager. A rebuilt model has no run in progress
    // and a countdown of -1.
    if (!day_ || &day_->Record() != &Record()) day_ = std::make_unique<ChallengeDay>(Record(), SettingsFromConfig());
    return *day_;
}

std::int64_t ChallengeModeControl::GetDayClockTime() const {
    // An installed clock overrides both other sources, and its 0 is passed on as no clock.
    if (dayClock) return dayClock();
    if (Framework::GlobalData::IsReleaseVersion())
        if (auto* tools = ZelSDK::SDKToolManager::Instance()) return tools->GetServerTimeByServerTimeZone() / 1000;
    // Also the source in a release build that has no SDK tools instance.
    return Framework::TimeModule::GetNowTimeLong();
}

void ChallengeModeControl::Show(const std::string& uiName, const Framework::EventArgs& args) {
    if (openScreen) openScreen(uiName, args);
    else CLog::Warning("ChallengeModeControl: no screens installed, " + uiName + " not opened");
}

std::vector<ChallengerData> ChallengeModeControl::ChallengerDatas() const {
    // The caller gets a copy, so a later redraw does not change a list already handed out.
    return Record().challengerDatas.value_or(std::vector<ChallengerData>{});
}

// ---- the run -----------------------------------------------------------------------

void ChallengeModeControl::ChallengeBegin() { Day().ChallengeBegin(); }

void ChallengeModeControl::AddPlayerChallengeScore(int n) { Day().AddPlayerChallengeScore(n); }

void ChallengeModeControl::ChallengeFail() {
    // Returning from here leaves the run in progress while the revive is offered; the run is
    // closed only by a ChallengeEnd call.
    if (CanRivive()) {
        Show("ReviveUI", {challengeMode});
        return;
    }
    // The run is closed first, so the end panel opens on the settled result.
    ChallengeEnd();
    Show("ChallengeEndUI");
}

void ChallengeModeControl::ChallengeEnd() {
    if (!Day().IsRunning()) return;
    Day().ChallengeEnd();
    LevelControl& level = LevelControl::I();
    // A run begun through ChallengeBegin alone has no board started, so the level's own flag
    // decides whether there is one to stop.
    if (level.isChallengeRun) level.Challenge_Stop();
}

void ChallengeModeControl::ChallengeUnlock() {
    if (IsUnlock()) return;
    // The flag is set here and never cleared, so an unlocked mode stays unlocked even if the
    // required level is raised later.
    if (LevelControl::I().CurLevel() >= ConfigMgr::Instance().settingConfig.ChallengeUnlockLevel) Record().isUnlock = true;
}

bool ChallengeModeControl::HasRankData() const { return Day().HasRankData(GetDayClockTime()); }

bool ChallengeModeControl::HasRunsLeft() const {
    // With a limit of 3, counts 0 to 2 allow another run and 3 does not. StartRun does not check
    // this itself, so its caller has to ask first.
    return ChallengeNum() < ConfigMgr::Instance().settingConfig.ChallengeCountLimit;
}

void ChallengeModeControl::StartRun() {
    LevelControl& level = LevelControl::I();
    // The hooks and the model's run are in place before the board starts, so its first clear
    // already scores for this run.
    AttachLevel(level);
    ChallengeBegin();
    level.Challenge_Start();
    CLog::Log("ChallengeModeControl: run " + std::to_string(ChallengeNum()) + " of the day begins");
}

void ChallengeModeControl::AttachLevel(LevelControl& level) {
    // The hook's argument is ignored: three calls add 30 whatever they pass. Assigning replaces
    // the hooks of an earlier run, so clears are not counted twice.
    level.challengeHooks.clean = [this](int) { AddPlayerChallengeScore(ScorePerClear); };
    level.challengeHooks.fail = [this] { ChallengeFail(); };
}

// ---- the day -----------------------------------------------------------------------

void ChallengeModeControl::CheckDay() {
    // A due regeneration runs before the countdown restarts, which makes up for time that passed
    // without ticks.
    Day().CheckDailyRefresh(GetDayClockTime());
    StartDayTimer();
}

void ChallengeModeControl::StopDayTimer() {
    if (dayTimerId == -1) return;
    if (auto* clock = Framework::GameFrameEntry::HaveModule<Framework::TimeModule>()) clock->RemoveKelvoTimer(dayTimerId);
    dayTimerId = -1;
}

void ChallengeModeControl::StartDayTimer() {
    // CheckDay may run many times; without this stop a second timer would take two seconds off the
    // countdown per real second.
    StopDayTimer();
    const std::int64_t now = GetDayClockTime();
    Day().StartCountdown(now);
    // Without a clock the countdown stays at -1 and no timer runs until a later CheckDay finds
    // one.
    if (now == 0) return;
    auto* clock = Framework::GameFrameEntry::HaveModule<Framework::TimeModule>();
    if (!clock) {
        CLog::Warning("ChallengeModeControl: no time module, the day countdown does not run");
        return;
    }
    dayTimerId = clock->AddKelvoEverySecondTimer(false, [this] { OnSecondTick(); });
}

void ChallengeModeControl::OnSecondTick() {
    switch (Day().OnSecondTick(GetDayClockTime())) {
    case ChallengeDay::Tick::Redraw: MsgDispatcher::SendMessage(GlobalEventType::RefreshChallengeRank, {false}); break;
    case ChallengeDay::Tick::NewDay:
        // The countdown restarted in the model; the timer keeps running.
        MsgDispatcher::SendMessage(GlobalEventType::RefreshChallengeRank, {true});
        break;
    case ChallengeDay::Tick::None: break;
    }
    // Sent after any rank message, so listeners hear of new tables before the time that belongs to
    // them.
    MsgDispatcher::SendMessage(GlobalEventType::RefreshChallengeTime);
}

void ChallengeModeControl::OnGamePause(const Framework::EventArgs* args) {
    const bool* paused = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    // Only an explicit false goes on; a missing, empty or non-bool argument is ignored.
    if (!paused || *paused) return;
    CheckDay();
}

// ---- control -------------------------------------------------------------------------

void ChallengeModeControl::OnInit() {
    dataManager = Framework::DataManagerPool::Instance().GetModel<ChallengeModeManager>();
    if (!dataManager) CLog::Error("ChallengeModeControl.OnInit: no ChallengeModeManager in the data manager pool");
    // Dropped even when the record is the same, so the next use reads the config again.
    day_.reset();
    if (!openScreen)
        openScreen = [](const std::string& uiName, const Framework::EventArgs& args) {
            UtilityHelper::UIModule().Open(screenNameSpace, uiName, args);
        };
    ChallengeUnlock();
    CheckDay();
    if (!listening_) {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                        MsgDispatcher::EventHandler(this, &ChallengeModeControl::OnGamePause));
        listening_ = true;
    }
}

void ChallengeModeControl::Updata(float, float) {
    if (debugKeys && Kelvo::Input::GetKeyDown(Kelvo::KeyCode::T)) Show("ChallengeBeginUI");
    // B: the run's board counts as full, so a test reaches the revive and end
    // panels without filling twenty cells.
    LevelControl& level = LevelControl::I();
    if (DebugKeys::Enabled() && level.isChallengeRun && Kelvo::Input::GetKeyDown(Kelvo::KeyCode::B)) level.OnBoardFull();
}

void ChallengeModeControl::OnDispose() {
    if (listening_)
        MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause,
                                           MsgDispatcher::EventHandler(this, &ChallengeModeControl::OnGamePause));
    listening_ = false;
    // The timer goes before the model, since a tick would build a new one through Day(); the model
    // goes before the fallback manager, whose record it may refer to.
    StopDayTimer();
    day_.reset();
    dataManager = nullptr;
    fallbackManager_.reset();
    openScreen = nullptr;
    dayClock = nullptr;
    debugKeys = false;
}

} // namespace Proj_vemt
