/*
 * Moves day states from locked to claimable to claimed and steps the loop on. A check counts the
 * day, opens states, then tries to advance; a claim tries to advance too, so whichever completes
 * the condition starts the next loop. Changes go straight into the referenced record, whose state
 * list must hold seven entries.
 */
#include "game/features/SignInLoop.h"

#include "framework/log/CLog.h"
#include "game/level/LevelControl.h"

#include <algorithm>

namespace Proj_vemt {

namespace {
constexpr int Days = SignInActivityData::DaysPerLoop;
}

bool SignInLoop::CheckSignIn(std::int64_t now) {
    if (now == 0) return false;
    // A first check (−1) is always a later day.
    if (data.LastSignInTime == -1 ||
        LevelControl::GetDayStartTime(now) - LevelControl::GetDayStartTime(data.LastSignInTime) >= LevelControl::DayLength) {
        // Adds one however many days have passed since the last check, so days away are not
        // counted.
        data.SignInDayNum += 1;
        Framework::CLog::Log("累计登录天数", data.SignInDayNum);
    }
    // Runs on every check, so a day count set from outside opens its days too. Claimed days stay
    // claimed.
    for (int i = 0; i < Days; ++i)
        if (data.SignInDayNum >= GetDayNumByDayIdx(i) && data.CurReceiveState[i] == SignInActivityData::Locked)
            data.CurReceiveState[i] = SignInActivityData::Claimable;
    data.LastSignInTime = now;
    return AdvanceLoopIfDue();
}

bool SignInLoop::AfterReceiveDayReward(int dayNum) {
    // The remainder keeps the dividend's sign: day numbers below 1 give no day.
    const int i = (dayNum - 1) % Days;
    // Day 10 gives (10 − 1) % 7 = 2: only the place within a loop is used.
    if (dayNum < 1 || i < 0) return false;
    if (data.CurReceiveState[i] != SignInActivityData::Claimable) return false;
    data.CurReceiveState[i] = SignInActivityData::Claimed;
    AdvanceLoopIfDue();
    return true;
}

bool SignInLoop::AdvanceLoopIfDue() {
    // With seven days counted and claimed, loop 0 stays on show, as 7 <= 0 × 7 + 7. Day 8 moves it
    // on.
    if (!IsAllReceived() || data.SignInDayNum <= data.CurReceiveLoopCount * Days + Days) return false;
    data.CurReceiveLoopCount += 1;
    // Must follow the increment, because the day numbers depend on the loop count. With 10 days
    // counted, loop 1 opens days 8 to 10 and locks 11 to 14.
    ResetReceiveStates();
    return true;
}

bool SignInLoop::GetHasRewardCanReceive() const {
    return std::find(data.CurReceiveState.begin(), data.CurReceiveState.end(), SignInActivityData::Claimable) !=
           data.CurReceiveState.end();
}

int SignInLoop::GetDayReceiveStateByIdx(int dayIndex) const {
    if (dayIndex < 0 || dayIndex >= Days) return SignInActivityData::Locked;
    return data.CurReceiveState[static_cast<std::size_t>(dayIndex)];
}

bool SignInLoop::IsAllReceived() const {
    return std::all_of(data.CurReceiveState.begin(), data.CurReceiveState.end(),
                       [](int state) { return state == SignInActivityData::Claimed; });
}

void SignInLoop::ResetReceiveStates() {
    for (int i = 0; i < Days; ++i)
        data.CurReceiveState[i] = data.SignInDayNum >= GetDayNumByDayIdx(i) ? SignInActivityData::Claimable : SignInActivityData::Locked;
}

void SignInLoop::Normalise(SignInActivityData& record) {
    if (static_cast<int>(record.CurReceiveState.size()) == Days) return;
    Framework::CLog::Error("SignInActivityManager: the saved record has " + std::to_string(record.CurReceiveState.size()) +
                           " day states, keeping the first seven");
    // Extra states are cut from the end. Missing ones start locked, and the next check opens those
    // whose day is counted.
    record.CurReceiveState.resize(Days, SignInActivityData::Locked);
}

} // namespace Proj_vemt
