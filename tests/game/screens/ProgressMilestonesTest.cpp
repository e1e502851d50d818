/*
 * Checks the arithmetic of the milestone bar without any screen. Fill turns cleared and total
 * foods into a share, PassedIndex and Percent read that share against evenly spaced milestones,
 * and TakeNewlyPassed remembers the last one paid until Reset.
 */
#include "game/screens/ProgressMilestones.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::ProgressMilestones;

TEST(ProgressMilestones, ThresholdsAreStrictAndThePercentIsTheOnePassed) {
    // With n milestones, number i counted from 0 lies at (i + 1) / (n + 1). A fill of 0.51 with
    // three is past 0.25 and 0.5, so the index is 1 and the percent 50; thirds are cut to 33 and
    // 66.
    struct Case {
        float fill;
        int milestones;
        int passed;
        int percent; // of the milestone passed, when one is
    } cases[] = {
        {0.0f, 3, -1, 0},   {0.25f, 3, -1, 0}, {0.26f, 3, 0, 25}, {0.5f, 3, 0, 25},
        {0.51f, 3, 1, 50},  {0.76f, 3, 2, 75}, {1.0f, 3, 2, 75},  {0.34f, 2, 0, 33},
        {0.67f, 2, 1, 66},  {1.0f, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << ", " << c.milestones << " milestones");
        const int passed = ProgressMilestones::PassedIndex(c.fill, c.milestones);
        EXPECT_EQ(passed, c.passed);
        // An index of -1 has no percent to ask for.
        if (passed >= 0) {
            EXPECT_EQ(ProgressMilestones::Percent(passed, c.milestones), c.percent);
        }
    }
}

TEST(ProgressMilestones, MarkersStandAtEachMilestoneAndAtTheTopOfTheBar) {
    // Heights are measured from the bar's centre: -224 + 448 / 4 = -112 for the first of three.
    EXPECT_EQ(ProgressMilestones::MarkerPositions(3, 448), (std::vector<float>{-112, 0, 112, 224}));
    EXPECT_EQ(ProgressMilestones::MarkerPositions(1, 448), (std::vector<float>{0, 224}));
    EXPECT_TRUE(ProgressMilestones::MarkerPositions(0, 448).empty());
}

TEST(ProgressMilestones, NoFoodsToClearIsNoProgress) {
    EXPECT_EQ(ProgressMilestones::Fill(0, 0), 0.0f);
    // A total of zero gives 0 rather than a division by zero.
    EXPECT_EQ(ProgressMilestones::Fill(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(ProgressMilestones::Fill(3, 12), 0.25f);
    ProgressMilestones milestones;
    EXPECT_TRUE(milestones.TakeNewlyPassed(ProgressMilestones::Fill(0, 0), 3).empty());
}

TEST(ProgressMilestones, EachMilestonePaysOnceInOrderEvenWhenOneClearPassesSeveral) {
    ProgressMilestones milestones;
    EXPECT_TRUE(milestones.TakeNewlyPassed(0.2f, 3).empty());
    // 0.6 is past 0.25 and 0.5, so both come from one call, lowest first.
    EXPECT_EQ(milestones.TakeNewlyPassed(0.6f, 3), (std::vector<int>{0, 1}));
    EXPECT_TRUE(milestones.TakeNewlyPassed(0.6f, 3).empty());
    EXPECT_EQ(milestones.TakeNewlyPassed(1.0f, 3), (std::vector<int>{2}));
    EXPECT_EQ(milestones.lastRewardIndex, 2);
}

TEST(ProgressMilestones, ANewLevelPaysItsMilestonesAgain) {
    ProgressMilestones milestones;
    EXPECT_EQ(milestones.TakeNewlyPassed(0.4f, 2), (std::vector<int>{0}));
    milestones.Reset();
    EXPECT_EQ(milestones.TakeNewlyPassed(0.4f, 2), (std::vector<int>{0}));
}

} // namespace
