// The challenge day as a plain model: the day boundaries, the rank of a
// score, the run and its revives, and whole days replayed second by second
// on a set clock (midnight in a run, a clock set back, a lagging timer),
// with the invariants of the top ten checked after every step.
#include "game/features/challenge/ChallengeDay.h"

#include "framework/random/RandomHelper.h"
#include "data/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace Proj_vemt;

namespace {

// Drives a ChallengeDay with clock seconds passed in as arguments, so days pass without waiting
// and midnight can be hit to the second. Midnight and At turn a day and a time into such seconds.
// The model writes its results into the ChallengeModeData it was given, and the tests set up and
// read that same record. DayReplay feeds the model one second after another and has CheckTen
// compare the ten with the previous list. Draws come from the shared RandomHelper, seeded so that
// a failure can be repeated.
constexpr std::int64_t Day = ChallengeDay::DayLength;
// Clock seconds of local midnight, day d (day 0 is 1970-01-02, so every
// test clock is positive).
std::int64_t Midnight(int d) { return (d + 1) * Day - ChallengeDay::DayShift; }
// Local time, not UTC: `DayShift` moves the boundary. At(3, 10, 0) is 36000 seconds after
// Midnight(3).
std::int64_t At(int d, int h, int m, int s = 0) { return Midnight(d) + h * 3600 + m * 60 + s; }

// The row ranges fall by 50 from {600, 800} to {150, 350}. Neighbours overlap and each score adds
// a draw from `aiRandomR`, so the scores do not come out in row order and the ten must be sorted
// afterwards.
ChallengeDaySettings Settings() {
    ChallengeDaySettings settings;
    for (int k = 0; k < 10; ++k) settings.randomRanges.push_back({600 - 50 * k, 800 - 50 * k});
    settings.aiRandomR = {0, 200};
    settings.aiAverage = 300;
    settings.aiNormalDelta = 120;
    settings.aiMax = 900;
    return settings;
}

std::vector<int> Scores(const std::vector<ChallengerData>& ten) {
    std::vector<int> scores;
    for (const auto& entry : ten) scores.push_back(entry.score);
    return scores;
}

int PlayerEntries(const ChallengeModeData& record) {
    if (!record.challengerDatas) return 0;
    return static_cast<int>(std::count_if(record.challengerDatas->begin(), record.challengerDatas->end(),
                                          [](const ChallengerData& e) { return e.IsPlayer(); }));
}

// The ten's invariants: sorted best first, one player entry at most, and no
// place weaker than before (`before` empty: a new day).
void CheckTen(const ChallengeModeData& record, const std::vector<int>& before) {
    // Between the midnight reset and the regeneration there is no ten, and so nothing to check.
    if (!record.challengerDatas) return;
    const std::vector<int> now = Scores(*record.challengerDatas);
    EXPECT_TRUE(std::is_sorted(now.begin(), now.end(), std::greater<int>()));
    EXPECT_LE(PlayerEntries(record), 1);
    // Only places present in both lists are compared, so an empty `before` checks nothing and a
    // ten that grew is still checked on its old places.
    for (std::size_t k = 0; k < std::min(now.size(), before.size()); ++k) EXPECT_GE(now[k], before[k]) << "place " << k + 1;
}

class ChallengeDayTest : public ::testing::Test {
protected:
    // The generator is shared by the whole process; seeding it here keeps a test's draws
    // independent of the tests run before it.
    void SetUp() override { Framework::RandomHelper::Seed(7); }
    // Declared before `day`, which is constructed with it and works on it from then on.
    ChallengeModeData record;
    ChallengeDay day{record, Settings()};
};

// ---- the day --------------------------------------------------------------------------

TEST_F(ChallengeDayTest, DayBoundariesAreWholeLocalDays) {
    struct Case {
        std::int64_t t, dayStart;
        int toNextDay;
    } cases[] = {
        {At(3, 0, 0), Midnight(3), 86400}, {At(3, 0, 0, 1), Midnight(3), 86399}, {At(3, 23, 59, 59), Midnight(3), 1},
        {At(3, 10, 0), Midnight(3), 50400}, {1, Midnight(-1), 57599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // The last row shows the shift: clock second 1 is 57599 seconds before the next boundary,
        // so that boundary lies at 57600 and not at 86400. A day counted from clock 0 would fail
        // here.
        EXPECT_EQ(ChallengeDay::GetDayStartTime(c.t), c.dayStart);
        EXPECT_EQ(ChallengeDay::SecondsToNextDay(c.t), c.toNextDay);
    }
    EXPECT_EQ(ChallengeDay::SecondsToNextDay(0), -1); // no clock
}

// Due means that the last regeneration lies on an earlier local day and that today has reached
// 00:05. Days are compared, not elapsed time: one hour and seven minutes from 23:00 to 00:07 is
// enough, while almost 23 hours within the same day is not. A clock set back to the day before
// gives no second regeneration.
TEST_F(ChallengeDayTest, RegenerationIsDueOncePerDayFromFivePastMidnight) {
    struct Case {
        std::int64_t last, now;
        bool due;
    } cases[] = {
        {-1, At(3, 10, 0), true},         // a new record
        {-1, At(3, 0, 3), false},         // before 00:05
        {At(2, 23, 0), At(3, 0, 7), true}, // back from the background after midnight
        {At(3, 0, 5), At(3, 23, 0), false},
        {At(3, 10, 0), At(2, 12, 0), false}, // the clock set back a day
        {-1, 0, false},                      // no clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " -> " + std::to_string(c.now));
        record.lastRrefreshTime = c.last;
        EXPECT_EQ(day.IsRefreshDue(c.now), c.due);
    }
}

TEST_F(ChallengeDayTest, FirstStartOfTheDayMakesTenChallengersAndTheHiddenTable) {
    ASSERT_TRUE(day.CheckDailyRefresh(At(3, 10, 0)));
    ASSERT_TRUE(record.challengerDatas && record.rankScores);
    EXPECT_EQ(record.challengerDatas->size(), 10u);
    EXPECT_LE(PlayerEntries(record), 1);
    // With the ten these make 1000 places, which is why the lowest rank is 1000.
    EXPECT_EQ(record.rankScores->size(), 990u);
    EXPECT_TRUE(std::is_sorted(record.rankScores->begin(), record.rankScores->end(), std::greater<int>()));
    EXPECT_GE(record.rankScores->back(), 0);
    EXPECT_LE(record.rankScores->front(), 900);
    EXPECT_EQ(record.lastRrefreshTime, At(3, 10, 0));
    // An hour later on the same day nothing is due, so the ten is not drawn again.
    EXPECT_FALSE(day.CheckDailyRefresh(At(3, 11, 0)));
    day.StartCountdown(At(3, 10, 0));
    // From 10:00 to midnight are 14 hours, 50400 seconds.
    EXPECT_EQ(day.CurDayRemainingTime, 50400);
}

TEST_F(ChallengeDayTest, EachScoreDrawsTheSettingsRangeFirstThenItsRow) {
    // Distinct ranges, so drawing the two in the other order gives other scores.
    ChallengeDaySettings settings = Settings();
    settings.aiRandomR = {0, 1000};
    ChallengeDay ordered{record, settings};
    // The same seed is set twice: first for the model, then for the draws repeated by hand. Both
    // must take the same numbers in the same order, so an extra draw in the model before or
    // between the scores breaks the test.
    Framework::RandomHelper::Seed(11);
    ASSERT_TRUE(ordered.CheckDailyRefresh(At(3, 10, 0)));
    Framework::RandomHelper::Seed(11);
    // The ids are drawn before any score, so they have to be drawn first here too.
    const auto ids = Framework::RandomHelper::Randoms(10, ChallengeDay::FirstChallengerId, ChallengeDay::FirstChallengerId + 10);
    ASSERT_TRUE(ids);
    std::map<int, int> expected;
    for (std::size_t k = 0; k < ids->size(); ++k) {
        const int base = Framework::RandomHelper::Random(settings.aiRandomR);
        expected[(*ids)[k]] = base + Framework::RandomHelper::Random(settings.randomRanges[k]);
    }
    // The ten is sorted by score, so entries are matched by id and not by place. The player's
    // entry has no drawn score to compare.
    for (const ChallengerData& entry : *record.challengerDatas)
        if (!entry.IsPlayer()) { EXPECT_EQ(entry.score, expected.at(entry.playerID)) << entry.playerID; }
}

// ---- ranks ----------------------------------------------------------------------------

TEST_F(ChallengeDayTest, RankOfAScoreInsideAndOutsideTheTen) {
    // Below a full ten the rank is 11 plus the number of hidden scores that are strictly higher:
    // 450 has one above it and gets 12, 350 has three and gets 14, and 400 shares 12 with its
    // equals. A score below the whole table gets the fixed last rank 1000, not 16. In the short
    // ten the player's own 850 does not push the 600 down to place 3.
    const std::vector<int> hidden{500, 400, 400, 300, 100};
    struct Case {
        const char* name;
        std::vector<ChallengerData> ten;
        int score, rank;
    } cases[] = {
        {"first", {{2001, 900}, {2002, 800}}, 950, 1},
        {"tie shares the better place", {{2001, 900}, {2002, 800}}, 800, 2},
        {"below a full ten, above the hidden table", std::vector<ChallengerData>(10, {2001, 600}), 550, 11},
        {"below a full ten", std::vector<ChallengerData>(10, {2001, 600}), 450, 12},
        {"equal to hidden scores", std::vector<ChallengerData>(10, {2001, 600}), 400, 12},
        {"between hidden scores", std::vector<ChallengerData>(10, {2001, 600}), 350, 14},
        {"below the whole table", std::vector<ChallengerData>(10, {2001, 600}), 50, 1000},
        {"the free place of a short ten", {{2001, 900}, {-1, 850}}, 600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.challengerDatas = c.ten;
        record.rankScores = hidden;
        record.playerScore = c.score;
        EXPECT_EQ(day.GetPlayerChallengeRank(), c.rank);
    }
    record.challengerDatas.reset();
    record.rankScores.reset();
    EXPECT_EQ(day.GetPlayerChallengeRank(), 0); // between midnight and 00:05
}

// A revive is possible while at least one of the two kinds is unused: after the gold one the other
// remains, and after both none does.
TEST_F(ChallengeDayTest, RunCountsItselfAndAllowsOneReviveOfEachKind) {
    EXPECT_FALSE(day.CanRivive()); // a new record: no run yet
    day.ChallengeBegin();
    EXPECT_EQ(record.challengeNum, 1);
    EXPECT_TRUE(day.CanRivive());
    day.ChallengeRivive(ChallengeDay::GoldRevive);
    EXPECT_TRUE(day.CanRivive());
    day.ChallengeRivive(2);
    EXPECT_FALSE(day.CanRivive());
}

// The steps share one record, so their order matters. The score decides first: 80 does not touch
// the best of 120. At an equal score the smaller rank wins, so rank 30 replaces 40 and a later 50
// changes nothing.
TEST_F(ChallengeDayTest, BestResultKeepsTheHigherScoreAndTheBetterRankOnATie) {
    struct Step {
        int score, rank, bestScore, bestRank;
    } steps[] = {{0, 1000, 0, 1000}, {120, 40, 120, 40}, {80, 60, 120, 40}, {120, 30, 120, 30}, {120, 50, 120, 30}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.score);
        record.playerScore = step.score;
        record.playerRank = step.rank;
        day.SetBestRank();
        EXPECT_EQ(record.bestScore, step.bestScore);
        EXPECT_EQ(record.bestPlayerRank, step.bestRank);
    }
}

TEST_F(ChallengeDayTest, ThePlayerKeepsOneEntryWithTheBestOfTheDay) {
    day.CheckDailyRefresh(At(3, 10, 0));
    day.ChallengeBegin();
    // More than any challenger can draw, at most 800 + 200 with these settings, so the player is
    // sure of first place.
    day.AddPlayerChallengeScore(5000);
    day.ChallengeEnd();
    // Repeated redraws must neither overwrite the player's entry nor add a second one.
    for (int redraw = 0; redraw < 12; ++redraw) day.RefreshChallengers();
    EXPECT_EQ(PlayerEntries(record), 1);
    EXPECT_EQ(record.challengerDatas->front(), (ChallengerData{-1, 5000}));
    day.ChallengeBegin(); // a new run starts from nothing
    EXPECT_EQ(record.playerRank, 0);
    day.AddPlayerChallengeScore(1);
    // The rank follows the current run with its single point, while the entry in the ten keeps the
    // best score of the day.
    EXPECT_GT(record.playerRank, 1);
    EXPECT_EQ(record.challengerDatas->front(), (ChallengerData{-1, 5000}));
}

// ---- whole days -----------------------------------------------------------------------

// Plays seconds [from, to) of the clock through the countdown, with runs
// scoring now and then, and checks the ten after every second.
struct DayReplay {
    ChallengeModeData& record;
    ChallengeDay& day;
    // The last ten seen. It outlives a call of Run, so consecutive stretches are checked against
    // each other too.
    std::vector<int> before;

    void Run(std::int64_t from, std::int64_t to, int scoreEvery = 0) {
        for (std::int64_t t = from; t < to; ++t) {
            // The day is also compared by the clock, so the old list is dropped at a day change
            // even if the tick does not report one. A new day's ten may be weaker than the old
            // one.
            const std::int64_t dayOfBefore = ChallengeDay::GetDayStartTime(t - 1);
            const auto tick = day.OnSecondTick(t);
            if (tick == ChallengeDay::Tick::NewDay || ChallengeDay::GetDayStartTime(t) != dayOfBefore) before.clear();
            // The test for scoreEvery > 0 comes first because 0, meaning no scoring, would
            // otherwise divide by zero.
            const bool scores = scoreEvery > 0 && day.IsRunning() && t % scoreEvery == 0;
            if (scores) day.AddPlayerChallengeScore(3);
            if (tick == ChallengeDay::Tick::None && !scores) continue;
            CheckTen(record, before);
            // FAIL returns from Run only. A caller that goes on replaying has to test HasFailure
            // itself.
            if (::testing::Test::HasFailure()) FAIL() << "at clock " << t;
            if (record.challengerDatas) before = Scores(*record.challengerDatas);
        }
    }
};

TEST_F(ChallengeDayTest, ARunAcrossMidnightKeepsItsScoreAndRevivesAndScoresSafely) {
    const std::int64_t start = At(3, 23, 50);
    day.CheckDailyRefresh(At(3, 10, 0));
    day.StartCountdown(start);
    day.ChallengeBegin();
    day.AddPlayerChallengeScore(400);
    day.ChallengeRivive(ChallengeDay::GoldRevive);
    DayReplay replay{record, day, {}};
    // The end is exclusive, so the last second played is 00:00:01. Every clock second divisible by
    // 7 adds 3 points.
    replay.Run(start, At(4, 0, 0, 2), 7);
    // Reset at 00:00:01: the tables are gone, the run goes on.
    EXPECT_FALSE(record.challengerDatas);
    EXPECT_GE(record.playerScore, 400);
    // The gold revive was used before midnight; the other kind is still left after the reset.
    EXPECT_TRUE(day.CanRivive());
    // Without the tables there is nothing to rank against, so the rank is 0 although the run has
    // points.
    EXPECT_EQ(record.playerRank, 0);
    replay.Run(At(4, 0, 0, 2), At(4, 0, 6), 7); // regenerated at 00:05, the run scoring on
    ASSERT_TRUE(record.challengerDatas);
    // By 00:05 the run has well over 700 points, while the lowest row can draw at most 350 + 200,
    // so the player is certain to be in the ten.
    EXPECT_EQ(PlayerEntries(record), 1);
    EXPECT_GT(record.playerRank, 0);
    EXPECT_EQ(record.lastRrefreshTime, At(4, 0, 5));
    day.ChallengeEnd();
    EXPECT_EQ(record.bestScore, record.playerScore);
}

TEST_F(ChallengeDayTest, ARunEndedAfterMidnightStillCountsAfterTheRegeneration) {
    day.CheckDailyRefresh(At(3, 10, 0));
    day.StartCountdown(At(3, 23, 59));
    day.ChallengeBegin();
    DayReplay replay{record, day, {}};
    replay.Run(At(3, 23, 59), At(4, 0, 1));
    // Adds exactly what is missing to 60, whatever the run holds by then.
    day.AddPlayerChallengeScore(60 - record.playerScore);
    day.ChallengeEnd();
    ASSERT_EQ(record.bestScore, 60);
    replay.Run(At(4, 0, 1), At(4, 0, 6));
    EXPECT_EQ(record.lastRrefreshTime, At(4, 0, 5));
    EXPECT_EQ(record.bestScore, 60);
    EXPECT_EQ(record.playerScore, 60);
    // The same after a restart between the two: the saved record alone tells.
    ChallengeModeData saved = record;
    saved.challengerDatas.reset();
    saved.rankScores.reset();
    // Puts the copy back to the state between midnight and 00:05: no tables, and a last
    // regeneration on the day before. At 00:07 the regeneration is due and has to recognise the 60
    // as a result of the new day.
    saved.lastRrefreshTime = At(3, 10, 0);
    ChallengeDay again{saved, Settings()};
    EXPECT_TRUE(again.CheckDailyRefresh(At(4, 0, 7)));
    EXPECT_EQ(saved.bestScore, 60);
    // A day later the results are the new day's again.
    EXPECT_TRUE(again.CheckDailyRefresh(At(5, 0, 7)));
    // -1 stands for no result yet, so even a score of 0 can become the best.
    EXPECT_EQ(saved.bestScore, -1);
}

TEST_F(ChallengeDayTest, WithoutTheDueRegenerationTheNextRedrawMakesTheDayFirst) {
    // The regeneration already ran "today" by a clock set back: at 00:05 it
    // is not due, and the redraws must not read an empty ten.
    day.StartCountdown(At(4, 0, 0, 1) - 2);
    // 09:00 of the day about to begin counts as already regenerated today, so IsRefreshDue stays
    // false at 00:05.
    record.lastRrefreshTime = At(4, 9, 0);
    DayReplay replay{record, day, {}};
    // Runs from 00:00:00 to 00:10:59, through the midnight reset and past 00:05.
    replay.Run(At(4, 0, 0, 1) - 1, At(4, 0, 11));
    ASSERT_TRUE(record.challengerDatas && record.rankScores);
    EXPECT_EQ(record.challengerDatas->size(), 10u);
}

TEST_F(ChallengeDayTest, RandomDaysKeepTheTenSortedStrongerAndWithOnePlayer) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Framework::RandomHelper::Seed(seed);
        // Assigns into the same object, so `day` goes on working with the emptied record.
        record = {};
        const std::int64_t start = At(5, Framework::RandomHelper::Random(0, 23), Framework::RandomHelper::Random(0, 59));
        day.CheckDailyRefresh(start);
        day.StartCountdown(start);
        DayReplay replay{record, day, {}};
        // A day and a half in chunks, runs starting and ending between them.
        for (std::int64_t t = start; t < start + Day + Day / 2; t += 3600) {
            if (Framework::RandomHelper::RandomPercent(50)) day.ChallengeBegin();
            replay.Run(t, t + 3600, Framework::RandomHelper::Random(60, 600));
            if (day.IsRunning() && Framework::RandomHelper::RandomPercent(50)) day.ChallengeEnd();
            // Stops at the first broken second; the trace above names the seed that repeats it.
            if (HasFailure()) return;
        }
    }
}

TEST_F(ChallengeDayTest, RecordSurvivesSaveAndLoadExactly) {
    day.CheckDailyRefresh(At(3, 10, 0));
    day.ChallengeBegin();
    day.AddPlayerChallengeScore(345);
    const std::string text = Framework::Tools::Json::ToJson(record);
    const auto loaded = Framework::Tools::Json::ToObject<ChallengeModeData>(text);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Framework::Tools::Json::ToJson(*loaded), text);
    EXPECT_EQ(loaded->challengerDatas, record.challengerDatas);
    EXPECT_EQ(loaded->rankScores, record.rankScores);
    // Pins the names and the order of the first fields, which a comparison of two texts written by
    // the same code could not notice changing.
    EXPECT_EQ(text.find("{\"isUnlock\":false,\"challengeNum\":1,"), 0u) << text.substr(0, 60);
}

} // namespace
