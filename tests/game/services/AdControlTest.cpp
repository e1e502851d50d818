// The ad facade's level rules and the rating prompt bookkeeping.
#include "framework/time/TimeModule.h"
#include "engine/core/Log.h"
#include "game/services/AdControl.h"
#include "game/services/AdShowRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Proj_vemt::AdControl;
using Proj_vemt::AdLevelSettings;
using Proj_vemt::AdShowRules;

namespace {

// The values of the shipped settings row.
constexpr AdLevelSettings kSettings{3, 4, 5, 10};
constexpr std::int64_t kDay = 86400;
// Midnight of a day on the UTC+8 calendar, in seconds.
constexpr std::int64_t kDayStart = 20817LL * 86400 - 28800;

// With the settings 3, 4, 5 and 10, banners start at level 3 and interstitials at level 4. Level 5
// has no prompt. Level 6 is due whatever the pass count or the last prompt time. The later levels
// in the table need a pass count of 10 and a last prompt on an earlier day.
TEST(AdShowRules, LevelRulesForBannerInterstitialAndRating) {
    struct Case {
        const char* label;
        int curLevel;
        int todayPass = 0;
        std::int64_t evaluateTime = 0;
        std::int64_t now = kDayStart + 3600;
        bool banner, insert, asksEvaluate, evaluate;
    };
    // The fields follow the struct's order: level, passes today, last prompt time, now, then the
    // four expected answers. The prompt times sit one second to either side of midnight, where a
    // slip in the day arithmetic would show.
    const Case cases[] = {
        {"level 1", 1, 0, 0, kDayStart, false, false, false, false},
        {"banner level", 3, 0, 0, kDayStart, true, false, false, false},
        {"interstitial level", 4, 0, 0, kDayStart, true, true, false, false},
        {"rating level: neither asks nor is due", 5, 0, 0, kDayStart, true, true, false, false},
        {"level after the rating level: the interstitial asks the due prompt", 6, 0, kDayStart + 10, kDayStart + 20, true, true, true, true},
        {"later level, wrong pass count", 7, 9, 0, kDayStart, true, true, false, false},
        {"later level, never prompted", 7, 10, 0, kDayStart, true, true, false, true},
        {"later level, prompted earlier today", 12, 10, kDayStart + 5, kDayStart + kDay - 1, true, true, false, false},
        {"later level, prompted yesterday night", 12, 10, kDayStart - 1, kDayStart, true, true, false, true},
        {"later level, prompted in the future", 12, 10, kDayStart + kDay, kDayStart, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AdShowRules::BannerDue(c.curLevel, kSettings), c.banner);
        EXPECT_EQ(AdShowRules::InsertAdDue(c.curLevel, kSettings), c.insert);
        EXPECT_EQ(AdShowRules::InsertAdAsksEvaluate(c.curLevel, kSettings), c.asksEvaluate);
        EXPECT_EQ(AdShowRules::EvaluateDue(c.curLevel, c.todayPass, c.evaluateTime, c.now, kSettings), c.evaluate);
    }
}

TEST(AdShowRules, DaysFollowTheUtc8Calendar) {
    struct Case {
        std::int64_t then, now;
        bool earlier;
    };
    // The last row needs a floor and not a truncating division. Shifted by 28800 s, the two times
    // are -57600 and 28799, which fall on days -1 and 0; truncation would put both on day 0 and
    // miss the change of day.
    const Case cases[] = {
        {kDayStart, kDayStart + kDay - 1, false},
        {kDayStart - 1, kDayStart, true},
        {0, kDayStart, true},
        {kDayStart + kDay, kDayStart + kDay, false},
        {-kDay, -1, true}, // before the epoch the floor still holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.then) + " -> " + std::to_string(c.now));
        EXPECT_EQ(AdShowRules::IsEarlierDay(c.then, c.now), c.earlier);
    }
}

// An in-memory level state whose fields the tests set directly. SetEvaluateTime writes the same
// field that EvaluateTime reads, so a stamp made by the facade counts in its next decision.
class LevelState final : public Proj_vemt::IAdLevelState {
public:
    int CurLevel() const override { return curLevel; }
    int TodayPassLevel() const override { return todayPass; }
    std::int64_t EvaluateTime() const override { return evaluateTime; }
    void SetEvaluateTime(std::int64_t seconds) override { evaluateTime = seconds; }
    int curLevel = 1;
    int todayPass = 0;
    std::int64_t evaluateTime = 0;
};

class AdControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock stands still one hour after kDayStart, in milliseconds and shifted by
        // kDefaultStartMs. A running clock would make the exact comparison of the stamped time
        // unreliable.
        Framework::TimeModule::SetLocalClock([] { return (kDayStart + 3600) * 1000 + Framework::TimeModule::kDefaultStartMs; });
        listener = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view text) { lines.emplace_back(text); });
        ads.SetLevelState(state);
        ads.SetSettingsSource([] { return kSettings; });
        // Counts the attempts, including those that promptShows makes fail.
        ads.SetEvaluatePrompt([this] {
            ++prompts;
            return promptShows;
        });
    }
    void TearDown() override {
        // The listener and the prompt capture this fixture, while the log and the ad facade live
        // on after it, so both must be let go here.
        Kelvo::Log::RemoveListener(listener);
        Framework::TimeModule::SetLocalClock({});
        ads.SetLevelState(nullptr);
        ads.SetSettingsSource({});
        ads.SetEvaluatePrompt({});
    }
    int Count(const std::string& text) const {
        int n = 0;
        // Counts the lines that contain the text, not its occurrences within a line.
        for (const auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }

    AdControl& ads = AdControl::Instance();
    std::shared_ptr<LevelState> state = std::make_shared<LevelState>();
    std::vector<std::string> lines;
    int listener = 0;
    int prompts = 0;
    bool promptShows = true;
};

TEST_F(AdControlTest, InterstitialFollowsItsLevelAndGivesWayToTheRatingPromptOnce) {
    struct Case {
        int level;
        bool promptShows;
        int interstitials, prompts;
    };
    // Level 6 is the one after the rating level: the prompt, when it shows, takes the ad's place.
    const Case cases[] = {{3, true, 0, 0}, {4, true, 1, 0}, {5, true, 1, 0}, {6, true, 0, 1}, {6, false, 1, 1}, {7, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        lines.clear();
        prompts = 0;
        promptShows = c.promptShows;
        state->curLevel = c.level;
        // A prompt shown in an earlier case has stamped its time; clearing it keeps the cases
        // independent.
        state->evaluateTime = 0;
        ads.ShowInsertAD();
        EXPECT_EQ(Count("显示插屏广告"), c.interstitials);
        // At level 6 a refused prompt gives 1 and 1: it was tried, failed, and the ad was shown
        // after all. At level 7 the interstitial no longer asks.
        EXPECT_EQ(prompts, c.prompts);
    }
}

TEST_F(AdControlTest, ShownPromptStampsItsTimeAndAFailedOneDoesNot) {
    state->curLevel = 6;
    promptShows = false;
    EXPECT_FALSE(ads.ShowEvaluate());
    EXPECT_EQ(state->evaluateTime, 0);
    promptShows = true;
    EXPECT_TRUE(ads.ShowEvaluate());
    EXPECT_EQ(state->evaluateTime, Framework::TimeModule::GetNowTimeLong());
    // The failed attempt is logged too, so two calls leave two lines.
    EXPECT_EQ(Count("显示评价:"), 2);

    // Level 12 with 10 passes meets the other conditions, so only the stamp made above can refuse
    // the prompt.
    state->curLevel = 12;
    state->todayPass = 10;
    EXPECT_FALSE(ads.ShowEvaluate()) << "already prompted today";
    // Still 2: the refused call did not reach the prompt function.
    EXPECT_EQ(prompts, 2);
}

} // namespace
