/*
 * Shows short tips through the screen rig and checks their text, their 1.5 second life and the
 * hand-over between them. ShowTip opens a tip at once or, while one is open, puts it in a waiting
 * list that belongs to the class and not to a screen. When the open tip closes, its caller is told
 * and the next waiting tip opens. That list can outlive a test, so the fixture empties it before
 * and after the test body.
 */
#include "tests/game/screens/ScreenRig.h"

#include "engine/render/ScreenCapture.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/NewSkinUIControl.h"
#include "game/screens/NewSkinUI.h"
#include "game/screens/TipUI.h"

#include <string>
#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::NewSkinUI;
using Proj_vemt::UI::MainMenu::TipUI;

class TipUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        TipUI::ClearPending();
    }
    void TearDown() override {
        TipUI::ClearPending();
        ScreenRig::TearDown();
    }
    std::string Shown() const {
        // With no tip open this gives "(none)", so a test can tell a missing tip from one whose
        // text is empty.
        auto tip = ui->GetUI<TipUI>();
        return tip ? tip->Content() : "(none)";
    }
};

TEST_F(TipUITest, ATipShowsItsTextAndClosesItselfAfterOneAndAHalfSeconds) {
    int closed = 0;
    TipUI::ShowTip("Level complete!", [&] { ++closed; });
    Seconds(0.75);
    ASSERT_TRUE(IsOpen<TipUI>());
    EXPECT_EQ(Shown(), "Level complete!");
    EXPECT_EQ(ui->GetUI<TipUI>()->Get<Kelvo::Text>("texTipContent")->text, "Level complete!");
    Shot("tip");
    // 0.75 s and 1.0 s make 1.75 s, past the 1.5 s life.
    Seconds(1.0);
    EXPECT_FALSE(IsOpen<TipUI>());
    EXPECT_EQ(closed, 1);
}

TEST_F(TipUITest, ATipShowsOverAnOpenWindowScreen) {
    // The skin panel says "not enough gold" this way, over its own grid.
    Proj_vemt::NewSkinUIControl::I().OnInit();
    ASSERT_TRUE(Open<NewSkinUI>());
    // The tip's box at rest: 600 x 112 about 62% up the screen.
    const auto box = [] {
        Kelvo::RenderPipeline::Render();
        // 56 is half of the 112 height, so the box is centred on the 62% line.
        return Kelvo::ScreenCapture::ReadPixels(60, static_cast<int>(0.62 * ScreenTesting::kHeight) - 56, 600, 112);
    };
    const auto before = box();
    TipUI::ShowTip("Not enough gold!");
    Seconds(0.75);
    ASSERT_TRUE(IsOpen<TipUI>());
    const auto during = box();
    // The loop below indexes both captures by the size of the first, so unequal sizes must stop
    // the test here.
    ASSERT_EQ(before.size(), during.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != during[i];
    EXPECT_GT(changed, before.size() / 4) << "the tip is drawn under the panel";
    Shot("tip_over_window");
    Proj_vemt::NewSkinUIControl::I().OnDispose();
}

TEST_F(TipUITest, ATipWithoutTextStillCloses) {
    ui->Show<TipUI>();
    Seconds(0.2);
    ASSERT_TRUE(IsOpen<TipUI>());
    EXPECT_EQ(Shown(), "");
    Seconds(1.6);
    EXPECT_FALSE(IsOpen<TipUI>());
}

TEST_F(TipUITest, ASecondTipWaitsItsTurnAndEachCallerIsToldOnce) {
    std::vector<std::string> closed;
    TipUI::ShowTip("Not enough gold!", [&] { closed.push_back("gold"); });
    Seconds(0.3);
    TipUI::ShowTip("Level complete!", [&] { closed.push_back("settle"); });
    EXPECT_EQ(TipUI::PendingCount(), 1u);
    EXPECT_EQ(Shown(), "Not enough gold!"); // the open tip keeps its own text

    // 0.3 s and 1.4 s make 1.7 s: the first tip has ended, while the second has barely begun.
    Seconds(1.4);
    EXPECT_EQ(closed, std::vector<std::string>{"gold"});
    Seconds(0.5);
    EXPECT_EQ(Shown(), "Level complete!");
    Seconds(1.6);
    EXPECT_EQ(closed, (std::vector<std::string>{"gold", "settle"}));
    EXPECT_FALSE(IsOpen<TipUI>());
    EXPECT_EQ(TipUI::PendingCount(), 0u);
}

TEST_F(TipUITest, TipsQueuedBeforeTheUIShutsDownDoNotShowAfterIt) {
    std::vector<std::string> closed;
    TipUI::ShowTip("first", [&] { closed.push_back("first"); });
    Seconds(0.2);
    TipUI::ShowTip("queued", [&] { closed.push_back("queued"); });
    // The shutdown comes with one tip open and one waiting, so both ways of dropping a tip are
    // covered.
    ui->OnModuleShutdown(); // a game switch
    EXPECT_EQ(TipUI::PendingCount(), 0u) << "nothing queued before the switch shows after it";
    EXPECT_FALSE(IsOpen<TipUI>());
    Seconds(2);
    // The waiting caller is told before the one whose tip was open, hence the reversed order.
    EXPECT_EQ(closed, (std::vector<std::string>{"queued", "first"})) << "each caller is told once";
}

TEST_F(TipUITest, CloseAllNowLeavesNoTipOpen) {
    int told = 0;
    for (const char* text : {"one", "two", "three"}) TipUI::ShowTip(text, [&] { ++told; });
    Seconds(0.2);
    ui->CloseAllNow();
    EXPECT_FALSE(IsOpen<TipUI>());
    Seconds(0.5);
    EXPECT_FALSE(IsOpen<TipUI>());
    // Three tips, three calls: the two that were still waiting report as well.
    EXPECT_EQ(told, 3);
}

TEST_F(TipUITest, ATipClosedEarlyStillHandsOverToTheNextOne) {
    int settle = 0;
    TipUI::ShowTip("first");
    Seconds(0.2);
    TipUI::ShowTip("Level complete!", [&] { ++settle; });
    // Closed after about 0.2 s, long before its own timer would have handed over.
    ui->Close<TipUI>();
    Seconds(0.3);
    EXPECT_EQ(Shown(), "Level complete!");
    Seconds(1.6);
    EXPECT_EQ(settle, 1);
}

TEST_F(TipUITest, TheTipStandsStillWhileTheGameClockIsStopped) {
    TipUI::ShowTip("paused");
    Seconds(0.3);
    Framework::GameFrameEntry::PauseGame(true, true);
    // Twice the life of a tip, so one that ignored the pause would be gone.
    Seconds(3);
    EXPECT_TRUE(IsOpen<TipUI>());
    Framework::GameFrameEntry::PauseGame(false, true);
    // At most 0.3 s was used before the pause, so 1.6 s covers the rest.
    Seconds(1.6);
    EXPECT_FALSE(IsOpen<TipUI>());
}

} // namespace
