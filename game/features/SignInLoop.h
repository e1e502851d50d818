#pragma once
// SignInLoop — the rules of the daily sign-in over its record, a plain
// model: login days are counted once per day, each counted day of the loop
// on show becomes claimable, and a new loop of seven starts only when all
// seven days are claimed and a login day beyond them has been counted.
// Days the player did not claim stay claimable; days counted meanwhile are
// claimable at once in the next loop.
//
// Day index i (0 to 6) of loop L is login day number L × 7 + i + 1.
#include "game/features/SignInActivityData.h"

#include <cstdint>

namespace Proj_vemt {

class SignInLoop {
public:
    explicit SignInLoop(SignInActivityData& record) : data(record) {}

    // Counts the day of now (seconds) when it is a later day than the last
    // check, opens the counted days and starts the next loop when due. True
    // when a next loop started. A clock of 0 changes nothing.
    bool CheckSignIn(std::int64_t now);
    // Marks the day claimed; false (nothing changed) for a day that is not
    // claimable or a day number below 1.
    bool AfterReceiveDayReward(int dayNum);

    bool GetHasRewardCanReceive() const;
    int GetDayNumByDayIdx(int dayIndex) const { return dayIndex + data.CurReceiveLoopCount * SignInActivityData::DaysPerLoop + 1; }
    // 0 (locked) for an index outside the loop.
    int GetDayReceiveStateByIdx(int dayIndex) const;
    bool IsAllReceived() const;
    void ResetReceiveStates();
    // A record read from disk with a state list of another length gets seven days.
    static void Normalise(SignInActivityData& record);

private:
    // Starts the next loop when every day is claimed and a later day is counted.
    bool AdvanceLoopIfDue();

    SignInActivityData& data;
};

} // namespace Proj_vemt
