#pragma once
// SignInActivityControl — the daily sign-in: counts the days the game is
// open and keeps the claim state of the seven days on show (SignInLoop over
// the record of SignInActivityManager). It grants nothing itself: the
// sign-in screen shows each day's reward from SignInRewards, hands a claimed
// day's reward to the reward screen and calls AfterReceiveDayReward.
//
// A day is counted at initialisation, on every return to focus
// ("GamePause" false) and at each day start while the game stays open: the
// day countdown starts at initialisation. Sends "RefreshSignInUI" when the
// days change.
#include "framework/core/AnyValue.h"
#include "framework/logic/ControlBase.h"
#include "game/features/DayTimer.h"
#include "game/features/PooledManager.h"
#include "game/features/SignInActivityManager.h"
#include "game/features/SignInLoop.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Proj_vemt {

class SignInActivityControl : public Framework::ControlBase<SignInActivityControl> {
public:
    static constexpr const char* TypeName = "SignInActivityControl";

    // ---- the week ----------------------------------------------------------------
    bool GetHasRewardCanReceive() const { return Loop().GetHasRewardCanReceive(); }
    int GetDayNumByDayIdx(int dayIndex) const { return Loop().GetDayNumByDayIdx(dayIndex); }
    int GetDayReceiveStateByIdx(int dayIndex) const { return Loop().GetDayReceiveStateByIdx(dayIndex); }
    void AfterReceiveDayReward(int dayNum);
    void CheckSignIn();

    // The reward id of a day index; none (logged) when SignInRewards has no
    // entry for it, so that day shows no reward.
    static std::optional<int> RewardOfDay(int dayIndex);
    // Logs once per load when the reward table is shorter than a loop.
    static void CheckRewardTable(const std::vector<int>& rewards);

    // ---- the record --------------------------------------------------------------
    int SignInDayNum() const { return Record().SignInDayNum; }
    // Also a debug command's way to set the day count.
    void SetSignInDayNum(int days) { Record().SignInDayNum = days; }
    int CurReceiveLoopCount() const { return Record().CurReceiveLoopCount; }
    void SetCurReceiveLoopCount(int loop) { Record().CurReceiveLoopCount = loop; }
    std::int64_t LastSignInTime() const { return Record().LastSignInTime; }
    void SetLastSignInTime(std::int64_t seconds) { Record().LastSignInTime = seconds; }
    const std::vector<int>& CurReceiveState() const { return Record().CurReceiveState; }

    DayTimer dayTimer;

    // ---- control -----------------------------------------------------------------
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

private:
    friend class Framework::ControlBase<SignInActivityControl>;
    SignInActivityControl() = default;

    SignInActivityData& Record() const { return dataManager.Get().data; }
    SignInLoop Loop() const { return SignInLoop(Record()); }
    void StartDayTimer();
    void OnGamePause(const Framework::EventArgs* args);

    mutable PooledManager<SignInActivityManager> dataManager;
    bool listening_ = false;
};

} // namespace Proj_vemt
