/*
 * Checks the progress reward screen: what its two offers read, that one reward is paid once
 * whatever order the presses come in, and how several milestones queue up. A plain take pays,
 * closes the screen and brings up TransitionUI, which stops game time until it is tapped; a
 * watched video pays the multiplied amount and skips that overlay. ShowMilestone keeps later
 * rewards in a static pending list, and the tap on the overlay lets the next one open.
 */
#include "tests/game/screens/ScreenRig.h"

#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "game/screens/ProcessRewardUI.h"
#include "game/screens/TransitionUI.h"

namespace {

using Proj_vemt::UI::MainMenu::ProcessRewardUI;
using Proj_vemt::UI::MainMenu::TransitionUI;

class ProcessRewardUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        ProcessRewardUI::ClearPending();
        // The starting balance behind the sums below: 120 is one plain reward of 20, 160 is one
        // video reward of 60.
        SetGold(100);
    }
    void TearDown() override {
        ProcessRewardUI::ClearPending();
        ScreenRig::TearDown();
    }
    // The outlet must exist in the template: the result of Get is used without a null check.
    static std::string TextOf(const ProcessRewardUI& screen, const char* name) { return screen.Get<Kelvo::Text>(name)->text; }
    // The overlay after a plain take: tapped once it is up.
    void TapOverlay() {
        auto overlay = ui->GetUI<TransitionUI>();
        // A failed ASSERT here leaves this helper but not the calling test, which runs on to its
        // own checks.
        ASSERT_TRUE(overlay);
        overlay->Continue();
        Frames(10);
    }
};

TEST_F(ProcessRewardUITest, TheOffersReadTheRewardAndTheVideoRatio) {
    // Reward 2001 is 20 gold and the ratio is 3.
    auto screen = Open<ProcessRewardUI>({50, 2001});
    ASSERT_TRUE(screen);
    EXPECT_EQ(TextOf(*screen, "txt_process"), "Progress 50%");
    EXPECT_EQ(TextOf(*screen, "txt_ad_gold"), "+60");
    EXPECT_EQ(TextOf(*screen, "txt_reward_gold"), "+20");
    EXPECT_EQ(TextOf(*screen, "txt_ratio"), "Claim x3");
    Shot("progress_reward");
}

TEST_F(ProcessRewardUITest, APlainTakePaysOnceThenTheGameWaitsBehindTheOverlay) {
    auto screen = Open<ProcessRewardUI>({25, 2001});
    screen->Take();
    screen->OnVideoResult(true); // take, then a video result, then take: paid once
    screen->Take();
    EXPECT_EQ(Gold(), 120);
    Seconds(1.6); // the coins fly, then the overlay fades in
    EXPECT_FALSE(IsOpen<ProcessRewardUI>());
    ASSERT_TRUE(IsOpen<TransitionUI>());
    EXPECT_EQ(Kelvo::Time::timeScale(), 0.0f);
    Shot("transition");
    TapOverlay();
    EXPECT_EQ(Kelvo::Time::timeScale(), 1.0f);
    EXPECT_FALSE(IsOpen<TransitionUI>());
    EXPECT_EQ(Gold(), 120);
}

TEST_F(ProcessRewardUITest, AWatchedVideoPaysTheRatioAndThePlainButtonIsDone) {
    auto screen = Open<ProcessRewardUI>({25, 2001});
    screen->OnVideoPress(true);
    screen->Take(); // the video holds the choice
    // With a video under way the plain button must pay nothing, so the balance is untouched until
    // the result arrives.
    EXPECT_EQ(Gold(), 100);
    screen->OnVideoResult(true);
    screen->Take();
    screen->OnVideoResult(true);
    // 100 + 20 x 3 = 160: the later take and the repeated video result add nothing.
    EXPECT_EQ(Gold(), 160);
    Seconds(1.5);
    EXPECT_FALSE(IsOpen<ProcessRewardUI>());
    EXPECT_FALSE(IsOpen<TransitionUI>()); // no overlay after a video
}

TEST_F(ProcessRewardUITest, AnUnwatchedVideoLeavesBothOffersOpen) {
    auto screen = Open<ProcessRewardUI>({25, 2001});
    screen->OnVideoPress(true);
    screen->OnVideoResult(false);
    // A video that was not watched gives the choice back, so the plain take below still pays its
    // 20.
    EXPECT_FALSE(screen->IsBusy());
    screen->Take();
    EXPECT_EQ(Gold(), 120);
}

TEST_F(ProcessRewardUITest, MilestonesPassedWhileOneIsOnScreenArePaidAfterItInOrder) {
    ProcessRewardUI::ShowMilestone(25, 2001);
    // The first reward is on screen before the others arrive, so just those two are counted as
    // pending.
    Frames(20);
    ProcessRewardUI::ShowMilestone(50, 2002);
    ProcessRewardUI::ShowMilestone(75, 2003);
    EXPECT_EQ(ProcessRewardUI::PendingCount(), 2u);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        auto screen = ui->GetUI<ProcessRewardUI>();
        ASSERT_TRUE(screen) << "milestone " << i;
        shown.push_back(TextOf(*screen, "txt_process"));
        // Each round takes the reward, waits for the screen to close, taps the overlay and gives
        // the next reward time to open; without the tap the queue stands still.
        screen->Take();
        Seconds(1.0);
        EXPECT_FALSE(IsOpen<ProcessRewardUI>()) << "the next waits for the tap";
        TapOverlay();
        Frames(20);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Progress 25%", "Progress 50%", "Progress 75%"}));
    // The three rewards pay 20, 30 and 50, so the balance ends at 200.
    EXPECT_EQ(Gold(), 100 + 20 + 30 + 50);
    EXPECT_EQ(ProcessRewardUI::PendingCount(), 0u);
}

} // namespace
