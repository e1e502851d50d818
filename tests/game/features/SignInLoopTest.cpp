// The daily sign-in: days counted once per day, the loop of seven and when
// the next one starts, claims, and the reward table's length checked.
#include "game/features/SignInActivityControl.h"
#include "game/features/SignInActivityManager.h"
#include "game/features/SignInLoop.h"
#include "tests/game/config/ConfigTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Proj_vemt;

namespace {

// This file counts in seconds, not milliseconds.
constexpr std::int64_t Day = 86400;
// Noon of some day of the module clock (a day starts where t + 28800 is a multiple of 86400).
constexpr std::int64_t Noon = 20000 * Day - 28800 + 12 * 3600;

using States = std::vector<int>;

// The loop works directly on data, so data has to be declared first, and the tests can read
// results from it after each call.
struct Week {
    SignInActivityData data;
    SignInLoop loop{data};
    // Signs in on n consecutive days from the first.
    void SignInDays(int n) {
        for (int d = 0; d < n; ++d) loop.CheckSignIn(Noon + d * Day);
    }
};

TEST(SignInLoopTest, AFirstStartCountsDayOneAndASecondStartThatDayOnlyMovesTheTime) {
    Week week;
    // The result does not say whether a day was counted: day one is counted here and the call
    // still returns false. It is true when the check starts a new loop, as on the eighth day of a
    // fully claimed week.
    EXPECT_FALSE(week.loop.CheckSignIn(Noon));
    EXPECT_EQ(week.data.SignInDayNum, 1);
    // One entry per day of the loop: 0 is a day not reached yet, 1 a day that can be claimed.
    EXPECT_EQ(week.data.CurReceiveState, (States{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(week.data.LastSignInTime, Noon);
    EXPECT_TRUE(week.loop.GetHasRewardCanReceive());

    week.loop.CheckSignIn(Noon + 11 * 3600); // 23:00 the same day
    EXPECT_EQ(week.data.SignInDayNum, 1);
    EXPECT_EQ(week.data.LastSignInTime, Noon + 11 * 3600);

    // Only an hour has passed since the last check, but the date has changed; days are counted by
    // the calendar, not by 24 hours elapsed.
    week.loop.CheckSignIn(Noon + 12 * 3600); // just past midnight
    EXPECT_EQ(week.data.SignInDayNum, 2);

    // A clock moved back and a clock of 0 count nothing.
    week.loop.CheckSignIn(Noon - 3 * Day);
    EXPECT_EQ(week.data.SignInDayNum, 2);
    // This is a copy, so it keeps the time as the moved-back check left it, and the call with 0
    // can be compared against that.
    const SignInActivityData before = week.data;
    week.loop.CheckSignIn(0);
    EXPECT_EQ(week.data.LastSignInTime, before.LastSignInTime);
}

TEST(SignInLoopTest, NineDaysUnclaimedThenTheSeventhClaimStartsTheNextLoopWithTheBankedDays) {
    Week week;
    week.SignInDays(9);
    EXPECT_EQ(week.data.SignInDayNum, 9);
    EXPECT_EQ(week.data.CurReceiveLoopCount, 0);
    // The list holds seven entries, so days 8 and 9 show only in SignInDayNum until the next loop
    // begins.
    EXPECT_EQ(week.data.CurReceiveState, States(7, 1));
    for (int day = 1; day <= 6; ++day) EXPECT_TRUE(week.loop.AfterReceiveDayReward(day));
    EXPECT_EQ(week.data.CurReceiveLoopCount, 0);
    EXPECT_TRUE(week.loop.AfterReceiveDayReward(7));
    EXPECT_EQ(week.data.CurReceiveLoopCount, 1);
    // Claiming day 7 closes the loop, and the days beyond it open the next one at once: 9 counted
    // - 7 = 2 claimable entries.
    EXPECT_EQ(week.data.CurReceiveState, (States{1, 1, 0, 0, 0, 0, 0}));
    // Day numbers run on across loops: with one loop done, index 0 is 7 + 0 + 1 = 8 and index 6 is
    // 14.
    EXPECT_EQ(week.loop.GetDayNumByDayIdx(0), 8);
    EXPECT_EQ(week.loop.GetDayNumByDayIdx(6), 14);
}

TEST(SignInLoopTest, AFullyClaimedWeekWaitsForAnEighthDay) {
    Week week;
    week.SignInDays(7);
    for (int day = 1; day <= 7; ++day) week.loop.AfterReceiveDayReward(day);
    // With exactly seven days counted there is no day to put in a new loop, so the last claim
    // leaves the loop count at 0 and the week stays shown as claimed.
    EXPECT_EQ(week.data.CurReceiveLoopCount, 0);
    EXPECT_TRUE(week.loop.IsAllReceived());
    EXPECT_FALSE(week.loop.GetHasRewardCanReceive());
    EXPECT_TRUE(week.loop.CheckSignIn(Noon + 7 * Day)); // the eighth day: a new loop, day 8 claimable
    EXPECT_EQ(week.data.CurReceiveLoopCount, 1);
    EXPECT_EQ(week.data.CurReceiveState, (States{1, 0, 0, 0, 0, 0, 0}));
}

TEST(SignInLoopTest, ClaimsThatChangeNothing) {
    struct Case {
        const char* what;
        int dayNum;
    };
    // Two days are signed in and day 1 is claimed, so day 3 is still locked. Numbers of 0 and
    // below match no day and must be refused without touching the list.
    const Case cases[] = {{"a day claimed already", 1}, {"a locked day", 3}, {"day number 0", 0}, {"a negative day", -6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Week week;
        week.SignInDays(2);
        week.loop.AfterReceiveDayReward(1);
        const States before = week.data.CurReceiveState;
        EXPECT_FALSE(week.loop.AfterReceiveDayReward(c.dayNum));
        EXPECT_EQ(week.data.CurReceiveState, before);
    }
}

TEST(SignInLoopTest, ASavedRecordReadsBackAndAStateListOfAnotherLengthGetsSevenDays) {
    SignInActivityManager manager;
    // The saved list has two entries; reading pads it with zeros to seven, so later code can index
    // a whole loop.
    manager.UpdateDataCallBack(R"({"SignInDayNum":3,"CurReceiveLoopCount":0,"LastSignInTime":99,"CurReceiveState":[2,1],"updateUserFlag":"old"})");
    EXPECT_EQ(manager.data.SignInDayNum, 3);
    EXPECT_EQ(manager.data.LastSignInTime, 99);
    EXPECT_EQ(manager.data.CurReceiveState, (States{2, 1, 0, 0, 0, 0, 0}));
    // However long ago the last sign-in was, one check adds one day: 3 becomes 4. It also opens
    // counted days that the short list had lost, so indexes 2 and 3 both turn to 1, while the 2 at
    // index 0 is left alone.
    SignInLoop(manager.data).CheckSignIn(Noon);
    EXPECT_EQ(manager.data.CurReceiveState, (States{2, 1, 1, 1, 0, 0, 0}));

    // Unreadable text resets the record to its defaults; nothing of the record read before
    // survives.
    manager.UpdateDataCallBack("not json");
    EXPECT_EQ(manager.data.SignInDayNum, 0);
    EXPECT_EQ(manager.data.LastSignInTime, -1);
    EXPECT_EQ(manager.data.CurReceiveState, States(7, 0));
}

TEST(SignInLoopTest, ARewardTableShorterThanALoopIsLoggedAtLoadAndItsMissingDaysShowNoReward) {
    std::ifstream in(GameConfigTest::ContentFolder() / "SettingConfig.json");
    nlohmann::json setting = nlohmann::json::parse(in);
    // Only the reward list of the real settings is replaced, so the rest of the config loads as
    // usual and the one error counted below concerns the list's length.
    setting["SignInRewards"] = {3001, 3002, 3003};
    GameConfigTest::ConfigBundle bundle({{"SettingConfig", setting.dump()}});
    bundle.Loaded();
    SignInActivityControl& control = SignInActivityControl::I();
    control.OnInit();
    EXPECT_EQ(bundle.ErrorsWith("SignInRewards has 3 rewards"), 1);
    // The argument is a zero-based index: 2 is the third reward, 3003, and 3 is the first index
    // past the short table.
    EXPECT_EQ(SignInActivityControl::RewardOfDay(2), std::optional<int>(3003));
    EXPECT_EQ(SignInActivityControl::RewardOfDay(3), std::nullopt);
    EXPECT_EQ(SignInActivityControl::RewardOfDay(6), std::nullopt);
    // The control is a singleton that outlives this test, so it is shut down before the next one
    // uses it.
    control.OnDispose();
}

} // namespace
