// The climb of a newly passed level: it starts where the player stood (the
// bottom when nowhere yet), stops at the top, and shows exactly the places
// between start and end.
#include "game/features/rank/RankClimb.h"

#include <gtest/gtest.h>

using Proj_vemt::RankClimb;

TEST(RankClimbTest, StartsFromTheRankHeldAndStopsAtTheTop) {
    struct Case {
        const char* name;
        int held;
        bool levelUp;
        int drawn;
        int lastRank, curRank, rise;
    } cases[] = {
        {"a plain climb", 500, true, 7, 500, 493, 7},
        {"just reaching the top", 8, true, 7, 8, 1, 7},
        {"a rise past the top stops at 1", 3, true, 5, 3, 1, 2},
        {"at the top nothing is climbed", 1, true, 4, 1, 1, 0},
        {"an old level moves nothing", 40, false, 6, 40, 40, 0},
        {"no rank held yet climbs from the bottom", 0, true, 3, 20000, 19997, 3},
        {"a negative draw climbs nothing", 40, true, -2, 40, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RankClimb climb = RankClimb::ApplyRankUp(c.held, c.levelUp, c.drawn, 20000);
        EXPECT_EQ(climb.lastRank, c.lastRank);
        EXPECT_EQ(climb.curRank, c.curRank);
        EXPECT_EQ(climb.Rise(), c.rise);
    }
}
