/*
 * Checks the day arithmetic of the UTC+8 calendar, in which day 0 holds the epoch and earlier
 * times give negative days.
 */
#include "game/utility/GameDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Proj_vemt {
namespace {

// Days turn at 16:00 UTC, on both sides of the epoch, in seconds and in ms.
TEST(GameDay, TurnsAtSixteenHundredUtc) {
    constexpr std::int64_t turn = 1'699'977'600; // 2023-11-15 00:00 UTC+8
    struct Case {
        const char* what;
        std::int64_t t, index, start, toNext;
    };
    // The turn is 16:00 UTC of UTC day 19675, so the division drops the part day and the 1 gives
    // the new day, 19676.
    const std::int64_t day = turn / GameDay::Length + 1;
    for (const Case c : {
             Case{"the first second of a day", turn, day, turn, 86400},
             Case{"its last second", turn + 86399, day, turn, 1},
             Case{"the second before it", turn - 1, day - 1, turn - 86400, 1},
             Case{"UTC midnight of the epoch", 0, 0, -28800, 57600},
             Case{"before the epoch", -28801, -1, -28800 - 86400, 1},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameDay::Index(c.t), c.index);
        EXPECT_EQ(GameDay::Start(c.t), c.start);
        EXPECT_EQ(GameDay::SecondsToNext(c.t), c.toNext);
        // The last millisecond of the same second must stay in its day: -28801 s becomes -28800001
        // ms, still day -1.
        EXPECT_EQ(GameDay::IndexMs(c.t * 1000 + 999), c.index);
        EXPECT_EQ(GameDay::StartMs(c.t * 1000 + 999), c.start * 1000);
    }
}

} // namespace
} // namespace Proj_vemt
