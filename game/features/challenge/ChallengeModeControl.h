#pragma once
// ChallengeModeControl — the challenge mode in the game: the day model
// (ChallengeDay) over the saved record of ChallengeModeManager, driven by
// the day's clock and a once-a-second countdown of the time module, the
// board side of a run, and the challenge screens it opens.
//
// A run: StartRun (from the begin and end panels) counts it and plays a
// fresh board; each cleared plate scores ScorePerClear; a full board calls
// ChallengeFail, which offers a revive while one of each kind is left and
// otherwise ends the run and opens the end panel.
//
// Sends "RefreshChallengeRank" [bool: a new day began] at each redraw and at
// the day's end, and "RefreshChallengeTime" every second. Main thread only.
#include "framework/core/AnyValue.h"
#include "framework/logic/ControlBase.h"
#include "game/features/challenge/ChallengeDay.h"
#include "game/features/challenge/ChallengeModeManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Proj_vemt {

class LevelControl;

class ChallengeModeControl : public Framework::ControlBase<ChallengeModeControl> {
public:
    static constexpr const char* TypeName = "ChallengeModeControl";
    static constexpr int ScorePerClear = 10;
    static constexpr int challengeMode = 1; // the revive screen's argument

    // Opens a screen by class name with its arguments; tests install a
    // recorder, OnInit the UI module's when none is set.
    using ScreenOpener = std::function<void(const std::string& uiName, const Framework::EventArgs& args)>;
    void SetScreens(ScreenOpener opener) { openScreen = std::move(opener); }
    // The day's clock in whole seconds (0: none); tests set their own.
    using DayClock = std::function<std::int64_t()>;
    void SetDayClock(DayClock clock) { dayClock = std::move(clock); }

    // ---- the record ----------------------------------------------------------
    bool IsUnlock() const { return Record().isUnlock; }
    int ChallengeNum() const { return Record().challengeNum; }
    int PlayerRank() const { return Record().playerRank; }
    int PlayerScore() const { return Record().playerScore; }
    int BestScore() const { return Record().bestScore; }
    int BestRank() const { return Record().bestPlayerRank; }
    int GoldReviveCount() const { return Record().goldReviveCount; }
    int AdReviveCount() const { return Record().adReviveCount; }
    // Today's ten, best first; empty between midnight and 00:05.
    std::vector<ChallengerData> ChallengerDatas() const;
    int CurDayRemainingTime() const { return Day().CurDayRemainingTime; }

    // ---- the run ---------------------------------------------------------------
    void ChallengeBegin();
    void AddPlayerChallengeScore(int n);
    int GetPlayerChallengeRank() const { return Day().GetPlayerChallengeRank(); }
    bool CanRivive() const { return Day().CanRivive(); }
    void ChallengeRivive(int kind) { Day().ChallengeRivive(kind); }
    void ChallengeFail();
    void ChallengeEnd();
    void SetBestRank() { Day().SetBestRank(); }
    // Unlocks once the player's level reaches ChallengeUnlockLevel.
    void ChallengeUnlock();
    bool HasRankData() const;
    // Begins a run on a fresh board of the level control.
    void StartRun();
    // Whether another run may start today (ChallengeCountLimit).
    bool HasRunsLeft() const;

    // ---- developer keys ----------------------------------------------------------
    // T opens the begin panel; off unless the developer switch turns it on.
    // B fills a run's board (on a test build of the phone, see DebugKeys).
    bool debugKeys = false;

    // ---- control -------------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override;
    void OnDispose() override;
    // A new day's check and countdown, as on coming back into focus.
    void CheckDay();

private:
    friend class Framework::ControlBase<ChallengeModeControl>;
    ChallengeModeControl() = default;

    ChallengeModeData& Record() const;
    ChallengeDay& Day() const;
    std::int64_t GetDayClockTime() const;
    void Show(const std::string& uiName, const Framework::EventArgs& args = {});
    void StartDayTimer();
    void StopDayTimer();
    void OnSecondTick();
    void OnGamePause(const Framework::EventArgs* args);
    void AttachLevel(LevelControl& level);

    ChallengeModeManager* dataManager = nullptr;
    mutable std::unique_ptr<ChallengeModeManager> fallbackManager_;
    mutable std::unique_ptr<ChallengeDay> day_;
    ScreenOpener openScreen;
    DayClock dayClock;
    int dayTimerId = -1;
    bool listening_ = false;
};

} // namespace Proj_vemt
