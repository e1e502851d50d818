/*
 * Runs one level at a time, from dealing the board to win, loss or revive, and keeps the saved
 * level record current. The board drives it through the hooks that AttachBoard installs: removals
 * are counted in Clean, and CheckPass or OnBoardFull decides what they amount to. running_,
 * EndGame, waitingRevive_ and failed_ gate that flow, and Level_Start resets them together. A pass
 * moves the saved record on at once, while playedLevel_ and playedConfigLevel_ still name the
 * level just played. OnInit and OnDispose set up and tear down the pools, day timer and pause
 * listener around it.
 */
#include "game/level/LevelControl.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/pool/NormalPool.h"
#include "framework/time/TimeModule.h"
#include "data/managers/DataManagerPool.h"
#include "data/settings/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boardview/OperationControl.h"
#include "game/boardview/PlaneControl.h"
#include "game/config/ConfigMgr.h"
#include "game/config/GameEventType.h"
#include "game/config/LangConfigHelper.h"
#include "game/items/GlobalItemManager.h"
#include "game/level/LevelAdState.h"
#include "game/level/LevelScreens.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "resources/groups/ResLoadGroup.h"
#include "resources/loader/ResourcesModule.h"
#include "resources/newloader/SelectedPoolLoader.h"
#include "resources/newloader/YOResourcesModule.h"

#include <algorithm>
#include <string>

namespace Proj_vemt {

using Framework::CLog;
using Framework::MsgDispatcher;

namespace {

Framework::TimeModule* Clock() { return Framework::GameFrameEntry::HaveModule<Framework::TimeModule>(); }

// Gives both numbers because they part once the table loops: with 50 rows and LoopLevel 11, level
// 51 reads "level 51 (row 11)".
std::string LevelName(int level, int configLevel) {
    return "level " + std::to_string(level) + " (row " + std::to_string(configLevel) + ")";
}

} // namespace

// ---- wiring --------------------------------------------------------------------

LevelSaveData& LevelControl::Record() const {
    // Until OnInit has found the LevelManager, a private one is made on first use, so callers need
    // no null check.
    if (levelManager) return levelManager->saveData;
    if (!fallbackManager_) fallbackManager_ = std::make_unique<LevelManager>();
    return fallbackManager_->saveData;
}

// The hooks capture this control, so it must outlive the board and the OperationControl singleton.
// Level and mode are read when a hook is called, so a pass or a switch of mode needs no new
// attach.
void LevelControl::AttachBoard(PlaneControl& board) {
    board.hooks.clean = [this](int type) { Clean(type); };
    board.hooks.checkPass = [this] { CheckPass(); };
    board.hooks.openRevive = [this] { OnBoardFull(); };
    OperationControl::I().hooks.curLevel = [this] { return CurLevel(); };
    OperationControl::I().hooks.guideEnd = [this] { isGuideEnd = true; };
    OperationControl::I().hooks.challengeRun = [this] { return isChallengeRun; };
}

std::optional<ReadyPlateRule> LevelControl::GetReadyPlateRule() const {
    // Reads the saved row, which after a pass is already the next level's.
    const LevelConfig* row = GetLevelConfigById(configLevel());
    return row ? ConfigMgr::Instance().GetReadyPlateRule(row->ruleId) : std::nullopt;
}

void LevelControl::Show(const char* uiName, const Framework::EventArgs& args, std::function<void()> closeAction) {
    // Without screens the closeAction is dropped, not run, so a step that waits for the screen to
    // close does not follow.
    if (!screens_) {
        CLog::Warning(std::string("LevelControl: no screens installed, ") + uiName + " not opened");
        return;
    }
    screens_->Show(uiName, args, std::move(closeAction));
}

// ---- level flow ----------------------------------------------------------------------

bool LevelControl::Level_Start() {
    // All state of the previous level is reset before the configuration check, so a refused start
    // leaves running_ false and later removals or passes are turned away.
    if (PlaneControl* board = PlaneControl::Instance()) board->board.moveQueue.ClearMoveQueue();
    EndGame = false;
    running_ = false;
    waitingRevive_ = false;
    failed_ = false;
    targets.clear();
    TargetProgress.clear();
    TargetSum = 0;
    TargetCount = 0;
    reviveTime = 0;

    // The tables were checked at load; a refused level never half-starts.
    const auto levelTargets = ConfigMgr::Instance().GetLevelTargets(configLevel());
    if (!levelTargets) {
        CLog::Error("LevelControl.Level_Start: " + LevelName(CurLevel(), configLevel()) +
                    " has no playable configuration, not started");
        return false;
    }
    for (const auto& [id, count] : *levelTargets) {
        // targets and TargetProgress get the same ids, which Clean relies on when it looks a
        // target up. Targets of 2 and 4 units make TargetSum 6.
        targets.emplace_back(id, count);
        TargetSum += count;
        TargetProgress[id] = 0;
    }
    running_ = true;
    // Copied because LevelPass advances the saved record before the settle screen opens.
    playedLevel_ = CurLevel();
    playedConfigLevel_ = configLevel();

    // Sent only after targets, progress and running_ are set, so a listener that reads them back
    // gets the new level.
    MsgDispatcher::SendMessage(GlobalEventType::LevelChange);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshTarget);
    AdControl::Instance().ReportStartLeve(CurLevel());
    if (IsGuideRunning() && !isChallengeRun) Show(LevelScreens::GuideUI, {});
    return true;
}

// Walks a copy of the plate list, so DestroyPlate may change boardElements during the loop.
void LevelControl::ClearBoard(PlaneControl& board) {
    board.board.moveQueue.ClearMoveQueue();
    // Newest first; a double's second half may already have gone with the first.
    const std::vector<ElementPtr> standing(board.board.boardElements.rbegin(), board.board.boardElements.rend());
    for (const ElementPtr& plate : standing)
        if (board.board.GetElementIsAlive(*plate)) board.DestroyPlate(*plate);
}

void LevelControl::Level_ReStart() {
    // The tutorial counts its first drop again.
    if (CurLevel() == 1) OperationControl::I().isFirstOperate = false;
    if (PlaneControl* board = PlaneControl::Instance()) {
        ClearBoard(*board);
        // Dealt by the rule of the level now due (the next one after a pass);
        // the refresh then drops the plates that were waiting.
        if (const auto rule = GetReadyPlateRule()) board->InitReadyPlane(CurLevel(), *rule, isChallengeRun);
        board->UseRefresh();
    }
    Level_Start();
}

void LevelControl::Level_BackToHome() {
    // Cleared before the plates go, so their removal can neither count as progress nor bring a
    // pass.
    running_ = false;
    if (PlaneControl* board = PlaneControl::Instance()) ClearBoard(*board);
}

void LevelControl::Challenge_Start() {
    // Set before the restart, because both the deal and Level_Start read it.
    isChallengeRun = true;
    Level_ReStart();
}

void LevelControl::Challenge_Stop() {
    isChallengeRun = false;
    Level_ReStart();
}

// A level held for a revive still counts removals, which is why LevelRevive and LevelGiveUp test
// the targets again.
void LevelControl::Clean(int foodType) {
    // Removals on a won, lost or unstarted board count toward nothing.
    if (!running_ || EndGame || failed_) return;
    // A challenge run leaves the level's own targets untouched and sends no RefreshTarget; the
    // hook does its own counting, if one is set.
    if (isChallengeRun) {
        if (challengeHooks.clean) challengeHooks.clean(foodType);
        AudioCtrl::Instance().PLayClip(rotateSound);
        return;
    }
    // One removal can count twice: with targets of 2 for type 3 and 5 for AnyFoodTarget, removing
    // a type 3 raises both and adds 2 to TargetCount. A third type 3 raises only the second
    // target, since progress stops at the target's count.
    for (const int key : {foodType, AnyFoodTarget}) {
        auto progress = TargetProgress.find(key);
        if (progress == TargetProgress.end()) continue;
        const auto target = std::find_if(targets.begin(), targets.end(), [key](const Target& t) { return t.first == key; });
        if (progress->second < target->second) {
            ++progress->second;
            ++TargetCount;
        }
    }
    AudioCtrl::Instance().PLayClip(rotateSound);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshTarget);
}

// Also true with no targets at all, so callers first check that a level is running or held.
bool LevelControl::TargetsMet() const {
    for (const auto& [id, count] : targets) {
        const auto progress = TargetProgress.find(id);
        if (progress == TargetProgress.end() || progress->second < count) return false;
    }
    return true;
}

void LevelControl::CheckPass() {
    // While a revive is pending the pass is put off; LevelRevive calls here again once the hold is
    // lifted.
    if (!running_ || EndGame || failed_ || waitingRevive_ || isChallengeRun) return;
    if (TargetsMet()) LevelPass();
}

void LevelControl::LevelPass() {
    // One pass per level: the GM pass may come after the board's own pass,
    // again, or with no level under way.
    if (!running_ || EndGame || failed_) {
        CLog::Warning("LevelControl.LevelPass: no level under way to pass");
        return;
    }
    // Set before anything is reported or shown, so a second pass or a late removal is turned away.
    EndGame = true;
    // Reported before the record moves on, so it carries the level that was won.
    AdControl::Instance().ReportLevelSucceed(CurLevel());
    // Advanced before the tip opens: a tip that cannot open closes at once,
    // and the settle step behind it reads the new level.
    LevelSaveData& record = Record();
    record.level += 1;
    record.configLevel += 1;
    record.TodayPassLevel += 1;
    // Past the last row the saved row returns to LoopLevel while level keeps rising: with 50 rows
    // and LoopLevel 11, passing row 50 gives 51, which becomes 11.
    const int rows = static_cast<int>(ConfigMgr::Instance().dicLevel.size());
    if (record.configLevel > rows) record.configLevel = ConfigMgr::Instance().settingConfig.LoopLevel;
    // Shared by all copies of the callback, so a close action that runs twice still opens the
    // settle step once.
    auto settled = std::make_shared<bool>(false);
    Show(LevelScreens::TipUI, {LangConfigHelper::Instance().SettleUI_Title()}, [this, settled] {
        if (*settled) return;
        *settled = true;
        OpenSettle();
    });
}

void LevelControl::OpenSettle() {
    // The insert ad is asked for only when ShowEvaluate returns false; the settle screen follows
    // either way.
    if (!AdControl::Instance().ShowEvaluate()) AdControl::Instance().ShowNewInsertAD("");
    Show(LevelScreens::SettleUI, {});
}

void LevelControl::LevelFail(LevelFailType reason) {
    if (!running_ || EndGame || failed_) {
        CLog::Warning("LevelControl.LevelFail: the level has already ended");
        return;
    }
    CLog::Log("LevelControl.LevelFail: reason " + std::to_string(static_cast<int>(reason)));
    // Holds the level without ending it: failed_ stays false until LevelGiveUp, and LevelRevive
    // can still resume play.
    waitingRevive_ = true;
    MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, {static_cast<int>(LevelState::LeveFail)});
    Show(LevelScreens::ReviveUI, {isChallengeRun ? 1 : 0});
}

void LevelControl::OnBoardFull() {
    // A level already won stays won; the board fills after the pass.
    if (!running_ || EndGame || failed_ || waitingRevive_) return;
    // The placement that filled the board may also have met the last target:
    // met targets win, before any revive is offered.
    if (!isChallengeRun && TargetsMet()) {
        LevelPass();
        return;
    }
    // Set before the hook or screen runs, so either may call LevelRevive or LevelGiveUp at once
    // and find the level held. A challenge run without a fail hook gets the revive screen.
    waitingRevive_ = true;
    if (isChallengeRun && challengeHooks.fail) {
        challengeHooks.fail();
        return;
    }
    Show(LevelScreens::ReviveUI, {});
}

bool LevelControl::LevelRevive() {
    // With no revive pending nothing changes, so a repeated call cannot raise reviveTime twice.
    if (!waitingRevive_) return false;
    // Lifted before CheckPass, which returns at once while it is set.
    waitingRevive_ = false;
    ++reviveTime;
    MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, {static_cast<int>(LevelState::LevelRevive)});
    // Clears that landed while the level was held may have reached the targets.
    CheckPass();
    return true;
}

void LevelControl::LevelGiveUp() {
    if (!waitingRevive_) return;
    waitingRevive_ = false;
    // Clears that landed under the revive screen may have met the targets.
    if (TargetsMet()) {
        LevelPass();
        return;
    }
    // From here Clean, CheckPass and LevelPass turn the level away until Level_Start or OnDispose
    // clears the flag.
    failed_ = true;
    MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, {static_cast<int>(LevelState::LevelEnd)});
}

// Gives what each target still lacks: 2 done of 5 leaves 3, and met targets are left out. No value
// means nothing is left, which is also the answer before a level has started.
std::optional<std::vector<LevelControl::Target>> LevelControl::GetRestTarget() const {
    std::vector<Target> rest;
    for (const auto& [id, count] : targets) {
        const auto progress = TargetProgress.find(id);
        const int done = progress == TargetProgress.end() ? 0 : progress->second;
        if (done < count) rest.emplace_back(id, count - done);
    }
    if (rest.empty()) return std::nullopt;
    return rest;
}

// Levels beyond the table cycle through the rows from loopLevel to the last. With 50 rows and
// loopLevel 11 the period is 40: level 51 gives 11 + 0 = 11, level 90 gives 11 + 39 = 50, and
// level 91 is back at 11. A loopLevel outside the table gives 0, and that check also keeps the
// period at 1 or more.
int LevelControl::ConfigIdOfLevel(int level, int rowCount, int loopLevel) {
    if (level <= rowCount) return level;
    if (loopLevel < 1 || loopLevel > rowCount) return 0;
    const int period = rowCount - loopLevel + 1;
    return loopLevel + (level - rowCount - 1) % period;
}

int LevelControl::ConfigIdOfLevel(int level) {
    const ConfigMgr& config = ConfigMgr::Instance();
    return ConfigIdOfLevel(level, static_cast<int>(config.dicLevel.size()), config.settingConfig.LoopLevel);
}

const LevelConfig* LevelControl::GetLevelConfigById(int id) const {
    return Framework::FindRow(ConfigMgr::Instance().dicLevel, id);
}

// Derives the row from the level number, where GetReadyPlateRule takes the saved configLevel.
const ILv* LevelControl::GetCurLevelConfig() const { return GetLevelConfigById(ConfigIdOfLevel(CurLevel())); }

const LevelConfig* LevelControl::GetPlayedLevelConfig() const { return GetLevelConfigById(playedConfigLevel_); }

// ---- gold ------------------------------------------------------------------------------

void LevelControl::AddGold(int n) {
    Record().goldNum += n;
    AdControl::Instance().ReportItemGet(ItemType::Coin, {n});
}

void LevelControl::CostGold(int n) {
    // The balance is not compared with n, so that is the caller's part. The report carries the
    // negated amount: n = 30 lowers goldNum by 30 and reports -30.
    Record().goldNum -= n;
    AdControl::Instance().ReportItemCost(ItemType::Coin, {-n});
}

bool LevelControl::ChangeGold(int delta) { return ItemModule::GlobalItemManager::Instance().ChangeGold(delta); }

// ---- the day ------------------------------------------------------------------------------

void LevelControl::CheckNewDay() {
    const std::int64_t now = Framework::TimeModule::GetNowTimeLong();
    // 0 stands for an unknown time; leaving here keeps lastPlayTime and the day's count as they
    // were.
    if (now == 0) return;
    LevelSaveData& record = Record();
    // Compares day numbers, not elapsed hours, so two plays a minute apart across the day boundary
    // reset the count. lastPlayTime must be read here before it is overwritten.
    if (DayIndex(now) > DayIndex(record.lastPlayTime)) record.TodayPassLevel = 0;
    record.lastPlayTime = now;
}

std::int64_t LevelControl::GetSecondsToNextDay(std::int64_t now) {
    if (now == 0) return -1;
    return GameDay::SecondsToNext(now);
}

std::int64_t LevelControl::GetDayStartTime(std::int64_t t) { return GameDay::Start(t); }

void LevelControl::StopDayTimer() {
    // -1 means no timer is set, so stopping twice does no harm.
    if (dayTimerId == -1) return;
    if (Framework::TimeModule* clock = Clock()) clock->RemoveKelvoTimer(dayTimerId);
    dayTimerId = -1;
}

void LevelControl::StartDayTimer() {
    // Stopping first keeps a single timer, since this runs at OnInit, on each resume and at each
    // rollover.
    StopDayTimer();
    remainingDayTime = static_cast<int>(GetSecondsToNextDay(Framework::TimeModule::GetNowTimeLong()));
    if (remainingDayTime == -1) return;
    Framework::TimeModule* clock = Clock();
    if (!clock) {
        CLog::Warning("LevelControl: no time module, the day timer does not run");
        return;
    }
    dayTimerId = clock->AddKelvoEverySecondTimer(false, [this] { OnSecondTick(); });
}

void LevelControl::OnSecondTick() {
    // The rollover comes on the tick after zero: with 2 seconds left the ticks give 1, 0 and -1,
    // and the third restarts the countdown and checks the day.
    remainingDayTime -= 1;
    if (remainingDayTime >= 0) return;
    StartDayTimer();
    CheckNewDay();
}

void LevelControl::OnGamePause(const Framework::EventArgs* args) {
    // Only a first argument holding false, the resume, goes further. The countdown is then taken
    // afresh from the clock, as ticks may have been missed during the pause.
    const bool* paused = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    if (!paused || *paused) return;
    StartDayTimer();
    CheckNewDay();
}

// ---- pools -----------------------------------------------------------------------------

LevelControl::LevelControl() = default;
LevelControl::~LevelControl() = default;

Kelvo::Transform* LevelControl::PoolRoot(Kelvo::ObjectRef<Kelvo::Transform>& root, const char* name) {
    // The root is made once and stored through the reference, so later calls return the same one.
    // DontDestroyOnLoad keeps it across scene changes.
    if (Kelvo::Transform* held = root.get()) return held;
    Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name);
    Kelvo::Object::DontDestroyOnLoad(object);
    root = object->transform();
    return root.get();
}

Kelvo::Transform* LevelControl::PoolTrans() { return PoolRoot(poolTrans_, "ObjectPool"); }

Kelvo::Transform* LevelControl::CubePoolTrans() { return PoolRoot(cubePoolTrans_, "cubePool"); }

void LevelControl::CreatePools() {
    DestroyPools(); // a second OnInit would otherwise find both names taken
    const auto loader = std::make_shared<Framework::SelectedPoolLoader>();
    normalPool = std::make_unique<Framework::NormalPool>(loader);
    normalPool->CreateObjectPool("normalPool", PoolCapacity, PoolExpireTime, PoolTrans(), false);
    cubePool = std::make_unique<Framework::NormalPool>(loader);
    cubePool->CreateObjectPool("cubePool", PoolCapacity, PoolExpireTime, CubePoolTrans(), false);
}

void LevelControl::DestroyPools() {
    for (std::unique_ptr<Framework::NormalPool>* pool : {&normalPool, &cubePool}) {
        // Pooled objects are destroyed before the pool itself is released. The root transforms
        // stay, and CreatePools uses them again.
        if (*pool) (*pool)->DestroyObjectPool();
        pool->reset();
    }
}

void LevelControl::PreloadFoodModels() {
    // Without the selected loader's module (tools, tests) there is nothing to load through.
    const bool haveLoader = Framework::AppSetting::UseNewRes
                                ? Framework::GameFrameEntry::HaveModule<Framework::YOResourcesModule>() != nullptr
                                : Framework::GameFrameEntry::HaveModule<Framework::ResourcesModule>() != nullptr;
    if (!haveLoader) return;
    // The group takes Prefabs/Cube1.prefab to Prefabs/Cube6.prefab and is held until OnDispose
    // resets it.
    m_loaderGroup = std::make_shared<Framework::ResLoadGroup>();
    for (int cube = 1; cube <= 6; ++cube) m_loaderGroup->AddResLoad("Prefabs/Cube" + std::to_string(cube) + ".prefab");
}

// ---- control ---------------------------------------------------------------------------

void LevelControl::OnInit() {
    CreatePools();
    // Must come before CheckNewDay, which would otherwise write the day to the private fallback
    // record.
    levelManager = Framework::DataManagerPool::Instance().GetModel<LevelManager>();
    if (!levelManager) CLog::Error("LevelControl.OnInit: no LevelManager in the data manager pool");
    CheckNewDay();
    // Keeps a second OnInit from registering the pause handler twice.
    if (!listening_) {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                        Framework::MsgDispatcher::EventHandler(this, &LevelControl::OnGamePause));
        listening_ = true;
    }
    // Started here, not at the first resume: a session left open past
    // midnight still sees the new day.
    StartDayTimer();
    AdControl::Instance().SetLevelState(std::make_shared<LevelAdState>(*this));
    // Screens installed earlier are kept; the default only fills the gap.
    if (!screens_) screens_ = defaultScreens_;
    PreloadFoodModels();
}

void LevelControl::OnDispose() {
    if (listening_)
        MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause,
                                           Framework::MsgDispatcher::EventHandler(this, &LevelControl::OnGamePause));
    listening_ = false;
    // The timer's callback holds this control, so a tick left running would work on the cleared
    // state.
    StopDayTimer();
    remainingDayTime = -1;
    // LevelAdState refers back to this control, so the ad rules must let go of it here.
    AdControl::Instance().SetLevelState(nullptr);
    // The control lives for the process; a later OnInit starts it clean.
    levelManager = nullptr;
    fallbackManager_.reset();
    screens_ = nullptr;
    targets.clear();
    TargetProgress.clear();
    TargetSum = TargetCount = 0;
    EndGame = running_ = waitingRevive_ = failed_ = false;
    curLevelGetStarNum = reviveTime = 0;
    isGuideStart = isGuideEnd = isChallengeRun = false;
    challengeHooks = {};
    playedLevel_ = playedConfigLevel_ = 0;
    DestroyPools();
    m_loaderGroup.reset();
}

} // namespace Proj_vemt
