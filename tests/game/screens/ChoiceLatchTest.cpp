#include "game/screens/ChoiceLatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::ChoiceLatch;

// One press or result: 't' take, 'v' video press with a video ready, 'n' video
// press with none ready, 'W' video watched, 'L' video left unwatched.
int Payments(const std::string& steps) {
    ChoiceLatch latch;
    int paid = 0;
    for (char step : steps) {
        switch (step) {
        case 't': paid += latch.TryTake(); break;
        case 'v': latch.TryHoldForVideo(true); break;
        case 'n': latch.TryHoldForVideo(false); break;
        case 'W': paid += latch.TakeVideoResult(true); break;
        case 'L': paid += latch.TakeVideoResult(false); break;
        }
    }
    return paid;
}

TEST(ChoiceLatchTest, EveryOrderOfPressesPaysAtMostOnce) {
    struct Case {
        const char* steps;
        int paid;
    };
    const std::vector<Case> cases = {
        {"t", 1},      {"tt", 1},      {"vW", 1},     {"vWt", 1},    {"tvWt", 1}, // take, then a video result: once
        {"tW", 1},     {"vtW", 1},     {"vLt", 1},    {"vLvW", 1},   {"vWvW", 1},
        {"nt", 1},     {"vL", 0},      {"W", 0},      {"vvW", 1},    {"ntW", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(Payments(c.steps), c.paid);
    }
}

TEST(ChoiceLatchTest, AVideoBlocksThePlainButtonsUntilItsResult) {
    ChoiceLatch latch;
    ASSERT_TRUE(latch.TryHoldForVideo(true));
    EXPECT_TRUE(latch.IsBusy());
    EXPECT_FALSE(latch.TryTake());
    EXPECT_FALSE(latch.TakeVideoResult(false));
    EXPECT_FALSE(latch.IsBusy());
    EXPECT_TRUE(latch.TryTake());
    EXPECT_TRUE(latch.IsTaken());
}

} // namespace
