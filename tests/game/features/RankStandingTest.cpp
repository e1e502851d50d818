// The player's rank standing: the score of passed levels and its saved
// forms (exact, and the old display-precision digits still read), and the
// daily window with its rank drops in whole local days.
#include "game/features/rank/RankStanding.h"

#include "data/json/Json.h"

#include <gtest/gtest.h>

#include <string>

using namespace Proj_vemt;
using Framework::BigInteger;

namespace {

// Hour and Day are 64-bit milliseconds, so d * Day in Midnight is worked out in 64 bits even
// though d is an int.
constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t Day = RankStanding::DayMs;
// ms timestamp (from 1970-01-01 08:00 local) of local midnight of day d.
std::int64_t Midnight(int d) { return d * Day - RankStanding::OriginShiftMs; }

RankStanding::Settings Settings() {
    RankStanding::Settings settings;
    settings.playerInitRank = 20000;
    settings.rankDownLimit = 500;
    settings.initStarNum = 1;
    // The drop is a flat 120 whatever argument is passed, so an expected rank is 20000 plus 120
    // for each day away.
    settings.rankDownNum = [](int) { return 120; };
    return settings;
}

class RankStandingTest : public ::testing::Test {
protected:
    // standing reads and writes this record in place, so record must stay declared before it;
    // members are built in that order.
    RankData record;
    RankStanding standing{record, Settings()};
};

TEST_F(RankStandingTest, PassedLevelsAddTheirStarsAndAtLeastTheInitialStars) {
    // The steps share one standing, so the scores add up. A star is worth 100, and counts below
    // initStarNum (1) are raised to it: 3 stars give 300, then 0 and -2 add 100 each, and 1 adds
    // 100, ending at 600.
    struct Step {
        int stars;
        long long score;
    } steps[] = {{3, 300}, {0, 400}, {-2, 500}, {1, 600}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stars);
        standing.AddPlayerScore(step.stars);
        EXPECT_EQ(standing.CurPlayerScore, BigInteger(step.score));
    }
}

TEST_F(RankStandingTest, ScoreSurvivesSaveAndLoadExactlyAndTheOldFormStillReads) {
    // The old form kept the display precision only: "1.03K" came back as a
    // different number after a restart.
    const auto lossyDigits = [](const BigInteger&) { return std::string("10299999"); };
    standing.CurPlayerScore = BigInteger(103'000);
    standing.WriteScore(lossyDigits);
    const std::string text = Framework::Tools::Json::ToJson(record);
    auto loaded = Framework::Tools::Json::ToObject<RankData>(text);
    ASSERT_TRUE(loaded);
    // A second standing over the loaded record starts without the saved score, so the value
    // checked below can only come from ReadScore. It takes the exact text, not the 10299999 in the
    // old field.
    RankStanding again{*loaded, Settings()};
    again.ReadScore();
    EXPECT_EQ(again.CurPlayerScore, BigInteger(103'000));
    EXPECT_EQ(loaded->curPlayerScore, "10299999"); // kept for older readers

    struct Case {
        const char* name;
        std::string exact, old;
        long long score;
    } cases[] = {{"old form only", "", "123400", 123400},
                 {"exact wins", "5", "9999", 5},
                 {"unreadable exact falls back", "x1", "700", 700},
                 {"nothing", "", "", 0},
                 {"display text", "", "1.23K", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.curPlayerScoreExact = c.exact;
        record.curPlayerScore = c.old;
        // The cases reuse one standing, so a read that finds nothing usable must set the score to
        // 0 and not leave the last one: "nothing" follows a case that ended at 700.
        standing.ReadScore();
        EXPECT_EQ(standing.CurPlayerScore, BigInteger(c.score));
    }
}

TEST_F(RankStandingTest, WindowDropsOncePerWholeDayAway) {
    // The window set below runs from Midnight(10) to one second before Midnight(11). What counts
    // is the distance in local days, not elapsed hours: 30 hours after the end falls on day 12,
    // two days from day 10, so 20000 + 2 * 120 = 20240. A clock set back 25 hours lands on day 8
    // and also counts two. Half a second before midnight is past the window's end but still day
    // 10, so nothing drops.
    struct Case {
        const char* name;
        std::int64_t now;
        bool opened;
        int rank;
    } cases[] = {
        {"10:00 of the window's day", Midnight(10) + 10 * Hour, false, 20000},
        {"the last second of the day", Midnight(11) - 500, false, 20000},
        {"the next day, one second in", Midnight(11) + 1000, true, 20120},
        {"30 hours after the window's end", Midnight(11) - 1000 + 30 * Hour, true, 20240},
        {"the clock set back a day and an hour", Midnight(10) - 25 * Hour, true, 20240},
        {"a day less a millisecond after the end", Midnight(11) - 1000 + Day - 1, true, 20120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check changes both rank and window, so each case puts them back first.
        record.playerCurRank = 20000;
        standing.SetWindowToDay(Midnight(10) + Hour);
        EXPECT_EQ(standing.CheckOpenEvDayRankRefreshUI(c.now), c.opened);
        EXPECT_EQ(record.playerCurRank, c.rank);
        // A drop moves the window to the day of now, so a second check on that day finds nothing
        // to count; without a drop it stays on day 10.
        EXPECT_EQ(RankStanding::DayOf(record.getDayLimitTimeSpam_Min), RankStanding::DayOf(c.opened ? c.now : Midnight(10)));
        EXPECT_EQ(record.getDayLimitTimeSpam_Max - record.getDayLimitTimeSpam_Min, Day - 1000);
    }
}

TEST_F(RankStandingTest, DropsNeverPassTheInitialRankPlusTheLimit) {
    record.playerCurRank = 20400;
    standing.SetWindowToDay(Midnight(10));
    // At 120 a day, 3650 days would add 438000, but the rank stops at playerInitRank +
    // rankDownLimit = 20500. Even one day's drop from 20400 would pass that.
    EXPECT_TRUE(standing.CheckOpenEvDayRankRefreshUI(Midnight(10) + 3650LL * Day)); // ten years away
    EXPECT_EQ(record.playerCurRank, 20500);
}

TEST_F(RankStandingTest, ALoadedRecordIsMadeWhole) {
    // Assigning an empty record keeps the same object, so standing still refers to it. Normalise
    // then has to fill in the initial rank and a window starting at that day's midnight.
    record = {};
    standing.Normalise(Midnight(4) + 5 * Hour);
    EXPECT_EQ(record.playerCurRank, 20000);
    EXPECT_EQ(record.getDayLimitTimeSpam_Min, Midnight(4));
    EXPECT_EQ(standing.CurPlayerScore, BigInteger(0));
}

} // namespace
