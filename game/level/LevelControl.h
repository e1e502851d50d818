#pragma once
// LevelControl — the level flow around the board: which level is played and
// which configured row it plays, the targets and their progress, the win
// check and the pass sequence, the revive hold, and the counters of the
// level record (gold, the daily count of passed levels).
//
// A level ends once. While the revive screen is open the level is on hold:
// clears still count, but a pass waits for the revive (LevelRevive); giving
// up (LevelGiveUp) ends it lost. After a pass nothing counts until the next
// Level_Start. A level whose tables are refused at load does not start.
//
// The board reaches it through PlaneControl's hooks (AttachBoard); screens
// open through LevelScreens by class name. Main thread only.
#include "framework/core/AnyValue.h"
#include "framework/logic/ControlBase.h"
#include "game/board/ReadyPlateRule.h"
#include "game/level/LevelEnums.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelScreens.h"
#include "game/utility/GameDay.h"
#include "game/utility/SingleClass.h"
#include "engine/scene/ObjectRef.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Framework {
class NormalPool;
class ResLoadGroup;
} // namespace Framework
namespace Kelvo {
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class ILv;
class PlaneControl;
struct LevelConfig;

class LevelControl : public Framework::ControlBase<LevelControl> {
public:
    static constexpr const char* TypeName = "LevelControl";
    static constexpr int AnyFoodTarget = 9999;
    static constexpr std::int64_t DayShift = GameDay::Shift;
    static constexpr std::int64_t DayLength = GameDay::Length;
    static constexpr int rotateSound = 1007;
    // One target: food type id (or AnyFoodTarget) and the count to clear.
    using Target = std::pair<int, int>;

    // The reset hooks of the game's SingleClass instances; nothing runs them.
    static std::vector<std::function<void()>>& exitGameAction() { return UtilityMono::ExitGameActions(); }

    // ---- wiring --------------------------------------------------------------
    // Not owned; null detaches (screens are then logged, not opened).
    // OnInit installs the default screens when none is set.
    void SetScreens(LevelScreens* screens) { screens_ = screens; }
    // The screens OnInit falls back to (the start-up wiring gives the UI
    // module's). Not owned.
    void SetDefaultScreens(LevelScreens* screens) { defaultScreens_ = screens; }
    // Hooks the board's clears, win checks and full-board stop, and the
    // touch control's level questions, to this level.
    void AttachBoard(PlaneControl& board);
    // The ready-area rule of the row configLevel plays; none for a row or
    // rule that is not there.
    std::optional<ReadyPlateRule> GetReadyPlateRule() const;

    // ---- level flow --------------------------------------------------------------
    // False (an error line) when the level's tables were refused; nothing
    // of the level starts then.
    bool Level_Start();
    // A fresh board for the level now due: the plates leave without
    // counting, the ready area is dealt by that level's rule, the level starts.
    void Level_ReStart();
    // The board is cleared and the level stops.
    void Level_BackToHome();
    void Clean(int foodType);
    void CheckPass();
    // Every target reached (met targets win over a full board).
    bool TargetsMet() const;
    void LevelPass();
    // Holds the level and opens the revive screen, told whether this is a
    // challenge run.
    void LevelFail(LevelFailType reason);
    // The board left no room: the level holds and the revive screen opens,
    // unless the targets are met, which passes the level.
    void OnBoardFull();
    // The revive screen's revive: the hold ends, the revive is counted and
    // the win check runs. False when the level is not on hold.
    bool LevelRevive();
    // The revive screen closed without a revive: the level ends lost, or
    // passes when clears under the screen met the targets (IsFailed tells).
    void LevelGiveUp();
    void LevelRecycle() {}

    // ---- state of the running level -------------------------------------------------
    bool IsPlaying() const { return running_ && !EndGame && !failed_ && !waitingRevive_; }
    bool IsWaitingRevive() const { return waitingRevive_; }
    bool IsFailed() const { return failed_; }
    // Targets not reached yet, target → count missing, in target order; none
    // when every target is reached.
    std::optional<std::vector<Target>> GetRestTarget() const;
    // The row of CurLevel by the loop rule.
    const ILv* GetCurLevelConfig() const;
    const LevelConfig* GetLevelConfigById(int id) const;
    // The row the last started level played (the settle reward reads it).
    const LevelConfig* GetPlayedLevelConfig() const;
    int PlayedLevel() const { return playedLevel_; }
    // The row id a player level plays: c itself up to the last row N, then
    // LoopLevel ... N over and over.
    static int ConfigIdOfLevel(int level, int rowCount, int loopLevel);
    // The same over the loaded tables.
    static int ConfigIdOfLevel(int level);
    // The highest level a record holds: far past any level a player reaches,
    // it keeps the level's arithmetic (a pass, the home path) inside int.
    static constexpr int MaxLevel = 1'000'000;

    std::vector<Target> targets;
    std::map<int, int> TargetProgress;
    int TargetSum = 0;
    int TargetCount = 0;
    bool EndGame = false;
    int curLevelGetStarNum = 0;
    int reviveTime = 0;
    bool isGuideStart = false;
    bool isGuideEnd = false;
    // Level 1's tutorial has not ended yet while level 1 is the one played.
    // Leaving level 1 (passed, or jumped away from) ends the tutorial.
    bool IsGuideRunning() const { return CurLevel() == 1 && !isGuideEnd; }
    // Set while a challenge run is on the board: its clears go to
    // challengeHooks.clean instead of the targets, it never passes, and a
    // full board goes to challengeHooks.fail with the level on hold (the
    // revive screen's LevelRevive and LevelGiveUp work as in a level).
    bool isChallengeRun = false;
    struct ChallengeHooks {
        std::function<void(int foodType)> clean;
        std::function<void()> fail;
    };
    ChallengeHooks challengeHooks;
    // A fresh board for a challenge run / back to the level due after one.
    void Challenge_Start();
    void Challenge_Stop();

    // ---- the level record ------------------------------------------------------------
    int CurLevel() const { return Record().level; }
    void SetCurLevel(int level) { Record().level = level < 0 ? 0 : level; }
    int configLevel() const { return Record().configLevel; }
    void SetConfigLevel(int id) { Record().configLevel = id; }
    int CurGoldNum() const { return Record().goldNum; }
    bool IsFirstEnterGame() const { return Record().isFirstEnterGame; }
    void SetIsFirstEnterGame(bool first) { Record().isFirstEnterGame = first; }
    int MaxUnlockLevelIndex() const { return Record().maxUnlockLevelIndex; }
    void SetMaxUnlockLevelIndex(int level) { Record().maxUnlockLevelIndex = level; }
    int TodayPassLevel() const { return Record().TodayPassLevel; }
    std::int64_t lastPlayTime() const { return Record().lastPlayTime; }
    std::int64_t EvaluateTime() const { return Record().evaluateTime; }
    void SetEvaluateTime(std::int64_t seconds) { Record().evaluateTime = seconds; }

    void AddStar(int n) { curLevelGetStarNum += n; }
    void AddGold(int n);
    void CostGold(int n);
    // The player's spendable gold; false when a cost was refused.
    bool ChangeGold(int delta);

    // ---- the day ---------------------------------------------------------------------------
    void CheckNewDay();
    static std::int64_t GetSecondsToNextDay(std::int64_t now);
    static std::int64_t GetDayStartTime(std::int64_t t);
    static std::int64_t DayIndex(std::int64_t t) { return GameDay::Index(t); }
    void StartDayTimer();
    int dayTimerId = -1;
    int remainingDayTime = -1;

    // ---- pools -----------------------------------------------------------------------------
    // Board objects and list rows (normalPool) and food models (cubePool),
    // made by OnInit; each parks what it gets back under its own root. Null
    // before OnInit and after OnDispose.
    std::unique_ptr<Framework::NormalPool> normalPool;
    std::unique_ptr<Framework::NormalPool> cubePool;
    static constexpr int PoolCapacity = 100;
    static constexpr float PoolExpireTime = 180; // seconds
    // The roots "ObjectPool" and "cubePool", made on first use; they outlive scene loads.
    Kelvo::Transform* PoolTrans();
    Kelvo::Transform* CubePoolTrans();
    // Makes both pools afresh (OnInit does; rigs without OnInit may).
    void CreatePools();
    // The food model templates ("Prefabs/Cube1.prefab" ... "Cube6") OnInit
    // starts loading; the group holds them, nothing waits for them.
    std::shared_ptr<Framework::ResLoadGroup> m_loaderGroup;

    // ---- control ---------------------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

private:
    friend class Framework::ControlBase<LevelControl>;
    LevelControl();
    ~LevelControl() override;

    LevelSaveData& Record() const;
    void Show(const char* uiName, const Framework::EventArgs& args, std::function<void()> closeAction = {});
    void OpenSettle();
    void OnSecondTick();
    void OnGamePause(const Framework::EventArgs* args);
    void StopDayTimer();
    static void ClearBoard(PlaneControl& board);
    static Kelvo::Transform* PoolRoot(Kelvo::ObjectRef<Kelvo::Transform>& root, const char* name);
    void DestroyPools();
    void PreloadFoodModels();

    LevelManager* levelManager = nullptr;
    // Used until the data manager pool has made the level manager (tools, tests).
    mutable std::unique_ptr<LevelManager> fallbackManager_;
    LevelScreens* screens_ = nullptr;
    LevelScreens* defaultScreens_ = nullptr;
    bool running_ = false;
    bool waitingRevive_ = false;
    bool failed_ = false;
    int playedLevel_ = 0;
    int playedConfigLevel_ = 0;
    bool listening_ = false;
    Kelvo::ObjectRef<Kelvo::Transform> poolTrans_;
    Kelvo::ObjectRef<Kelvo::Transform> cubePoolTrans_;
};

} // namespace Proj_vemt
