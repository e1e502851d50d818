/*
 * Steps the loading screen through time and checks when it hands over to the home screen and the
 * HUD. The fill follows whichever is behind, the two-second run or the load given through
 * FollowLoad, and the hand-over waits for both. The tests move time on with Seconds and Frames,
 * then read the fill and ask which screens are open.
 */
#include "tests/game/screens/ScreenRig.h"
#include "tests/support/ErrorLines.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "game/screens/HomeUI.h"
#include "game/screens/LoadUI.h"
#include "game/screens/MainUI.h"
#include "resources/loader/LoadProgress.h"

namespace {

using Proj_vemt::UI::MainMenu::HomeUI;
using Proj_vemt::UI::MainMenu::LoadUI;
using Proj_vemt::UI::MainMenu::MainUI;

class LoadUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // The hand-over opens both screens, so both templates are in the loader before a test
        // shows LoadUI.
        loader->Set("UI/MainMenu/HomeUI", Parse("MainMenu/HomeUI"));
        loader->Set("UI/MainMenu/MainUI", Parse("MainMenu/MainUI"));
        level.SetCurLevel(1);
        level.SetConfigLevel(1);
    }
};

TEST_F(LoadUITest, TheBarTakesTwoSecondsThenHomeAndTheHUDOpenAndLoadingCloses) {
    auto load = Open<LoadUI>({}, 5);
    ASSERT_TRUE(load);
    Seconds(1.0);
    // One of the two seconds is about half a bar; the range 0.3 to 0.8 leaves room around 0.5
    // without pinning the exact curve.
    const float half = load->Get<Kelvo::Image>("progress")->fillAmount;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.8f);
    EXPECT_FALSE(IsOpen<HomeUI>());
    Shot("loading");
    // 1.0 + 1.2 = 2.2 seconds, just past the two-second run; the extra frames let the screens open
    // and close.
    Seconds(1.2);
    Frames(20);
    EXPECT_TRUE(IsOpen<HomeUI>());
    EXPECT_TRUE(IsOpen<MainUI>());
    EXPECT_FALSE(IsOpen<LoadUI>());
    // The HUD window stands above the home screen.
    EXPECT_GT(ui->GetUI<MainUI>()->SortingOrder(), ui->GetUI<HomeUI>()->SortingOrder());
    Shot("home_with_hud");
}

TEST_F(LoadUITest, TheBarHoldsBackToASlowLoadAndHomeWaitsForIt) {
    auto load = Open<LoadUI>({}, 5);
    ASSERT_TRUE(load);
    auto scene = std::make_shared<Framework::LoadProgress>();
    load->FollowLoad(scene);
    auto fill = [&] { return load->Get<Kelvo::Image>("progress")->fillAmount; };
    Seconds(1.0);
    // After one second the timed run alone would stand near half, so a zero shows the load holding
    // the bar back.
    EXPECT_EQ(fill(), 0.0f) << "nothing loaded yet";
    scene->Report(0.25f);
    Seconds(1.5);
    // 2.5 seconds have gone by, so time no longer limits the bar and the fill is exactly the
    // reported share.
    EXPECT_FLOAT_EQ(fill(), 0.25f) << "the two seconds are over, the load is not";
    EXPECT_FALSE(IsOpen<HomeUI>());
    scene->Report(0.9f);
    Frames(2);
    EXPECT_FLOAT_EQ(fill(), 0.9f);
    scene->End();
    Frames(20);
    EXPECT_TRUE(IsOpen<HomeUI>());
    EXPECT_TRUE(IsOpen<MainUI>());
    EXPECT_FALSE(IsOpen<LoadUI>());
}

TEST_F(LoadUITest, ALoadDoneEarlyLeavesTheBarItsTwoSeconds) {
    auto load = Open<LoadUI>({}, 5);
    ASSERT_TRUE(load);
    auto scene = std::make_shared<Framework::LoadProgress>();
    load->FollowLoad(scene);
    scene->End();
    Seconds(1.0);
    const float half = load->Get<Kelvo::Image>("progress")->fillAmount;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.8f);
    EXPECT_FALSE(IsOpen<HomeUI>());
    Seconds(1.2);
    Frames(20);
    EXPECT_TRUE(IsOpen<HomeUI>());
}

// The first start: no atlas is in yet. Not one frame may draw an image
// without its sprite (a white box); the screen shows once its art is on.
TEST_F(LoadUITest, NoFrameShowsAnImageBeforeItsSprite) {
    Kelvo::SpriteLibrary::Reset();
    auto load = ui->Show<LoadUI>();
    ASSERT_TRUE(load);
    int blankImages = 0;
    bool shown = false;
    for (int frame = 0; frame < 30 && !shown; ++frame) {
        Frame();
        // Until the screen has its object there is nothing to inspect, so the frame is passed
        // over.
        if (!load->gameObject) continue;
        shown = true;
        for (const Kelvo::Image* image : load->gameObject->GetComponentsInChildren<Kelvo::Image>()) {
            // One fully transparent image marks the whole frame as not shown yet and the loop goes
            // on; a visible image without a sprite is counted even in such a frame.
            if (Kelvo::CanvasGroup::EffectiveAlpha(*image->sceneObject()) == 0) shown = false;
            else if (!image->sprite) ++blankImages;
        }
    }
    EXPECT_TRUE(shown) << "the screen shows once its atlas is in";
    EXPECT_EQ(blankImages, 0);
}

TEST_F(LoadUITest, AHomeScreenThatFailsEndsTheSequence) {
    loader->Set("UI/MainMenu/HomeUI", nullptr, 0, true);
    Testing::ErrorLines errors;
    auto load = Open<LoadUI>({}, 5);
    // 2.5 seconds is past the normal hand-over, so a closed HUD and a still open loading screen
    // mean the sequence has stopped rather than run late.
    Seconds(2.5);
    EXPECT_FALSE(IsOpen<MainUI>());
    EXPECT_TRUE(IsOpen<LoadUI>());
}

} // namespace
