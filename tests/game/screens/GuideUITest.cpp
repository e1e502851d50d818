/*
 * Runs the level 1 guide over a real board, because its arrow and dots are placed from the board's
 * cells and ready plates. The fixture loads the game scene, deals the plates and lets them settle
 * before a guide is opened. The tests then play the part of the game: they send StartGuide,
 * NextGuide, EndGuide and LevelChange and follow the step shown, the texts and the number of dots.
 * The level's isGuideStart and isGuideEnd flags outlive a single guide screen and decide what a
 * newly opened one does.
 */
#include "tests/game/boardview/BoardViewSupport.h"
#include "tests/game/screens/ScreenRig.h"

#include "framework/event/MsgDispatcher.h"
#include "engine/io/TextSource.h"
#include "engine/scene/SceneManager.h"
#include "game/board/RandomSource.h"
#include "game/config/GameEventType.h"
#include "game/screens/GuideLine.h"
#include "game/screens/GuideUI.h"

namespace {

using Framework::MsgDispatcher;
using Proj_vemt::GlobalEventType;
using Proj_vemt::UI::MainMenu::GuideUI;

// The guide over the game scene's board, with level 1's ready plates dealt.
class GuideUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        // The scene source has to be in place before LoadScene, which reads the scene through it.
        // The frame after loading lets the scene come up before its holder is asked for.
        Kelvo::SceneManager::SetSceneSource(Kelvo::FolderSource(std::string(VEMT_SOURCE_DIR) + "/content/scenes", ".scene"));
        Kelvo::SceneManager::LoadScene("GameScene");
        Frames(1);
        holder = Proj_vemt::ParInistance::Instance();
        ASSERT_TRUE(holder->Table && holder->refreshPar);
        board = std::make_unique<Proj_vemt::PlaneControl>(random, Proj_vemt::test::BuiltAssets());
        board->InitPlace(holder->Table.get(), holder->refreshPar.get());
        board->InitReadyPlane(1, {});
        // Gives the dealt plates time to reach their places, since the line is drawn from where
        // they stand.
        Frames(30);
    }
    void TearDown() override {
        // The screens close before the board is destroyed, so no guide is left running over a
        // board that is gone.
        ui->CloseAll();
        Frames(5);
        board.reset();
        // The scene source is static and would otherwise stay set for the tests that run after
        // this one.
        Kelvo::SceneManager::SetSceneSource(nullptr);
        ScreenRig::TearDown();
    }
    // Each dot is a child of objLines, so the child count tells whether a line was drawn, cleared
    // or drawn twice.
    int Dots(const GuideUI& guide) const { return guide.Get("objLines")->transform()->childCount(); }
    // Objects are hidden by scale here, so the scale is what gets tested. A null object counts as
    // hidden.
    static bool Visible(Kelvo::SceneObject* object) { return object && object->transform()->localScale().x > 0.5f; }

    // The fixed seed makes the deal repeatable. The source is declared before the board that is
    // built on it, so it is destroyed after it.
    Proj_vemt::SeededRandom random{7};
    Proj_vemt::ParInistance* holder = nullptr;
    std::unique_ptr<Proj_vemt::PlaneControl> board;
};

TEST_F(GuideUITest, LevelOneShowsEachStepOnceAndEndsAfterTheSecondPlacement) {
    ASSERT_FALSE(level.isGuideStart);
    auto guide = Open<GuideUI>();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->StepShown(), 1);
    EXPECT_TRUE(level.isGuideStart);
    const int firstDots = Dots(*guide);
    EXPECT_GT(firstDots, 0);
    EXPECT_TRUE(Visible(guide->Get("txtGuide1")));
    EXPECT_FALSE(Visible(guide->Get("txtGuide2")));
    const float arrowTurn = guide->Get("objAr")->transform()->localEulerAngles().z;
    const glm::vec2 cell = guide->Get<Kelvo::RectTransform>("objAr")->anchoredPosition();
    EXPECT_GT(glm::length(cell), 10.0f) << "the arrow stands on cell (2, 2), off the screen's centre";

    // Step 1 is already on screen, so this message must not draw it again: the dots and the
    // arrow's turn stay as they were.
    MsgDispatcher::SendMessage(GlobalEventType::StartGuide); // the ready area has turned in
    Frames(2);
    EXPECT_EQ(Dots(*guide), firstDots) << "no second set of dots";
    EXPECT_NEAR(guide->Get("objAr")->transform()->localEulerAngles().z, arrowTurn, 0.01f);
    Seconds(1.5); // the hand halfway along
    Shot("guide");

    MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    Frames(2);
    EXPECT_EQ(guide->StepShown(), 2);
    EXPECT_FALSE(Visible(guide->Get("txtGuide1")));
    EXPECT_TRUE(Visible(guide->Get("txtGuide2")));
    EXPECT_GT(Dots(*guide), 0);

    level.isGuideEnd = true; // the operation control ends the guide before it tells
    MsgDispatcher::SendMessage(GlobalEventType::EndGuide);
    Frames(5);
    EXPECT_FALSE(IsOpen<GuideUI>());
}

TEST_F(GuideUITest, PassingLevelOneBeforeTheGuideEndsClosesItForGood) {
    ASSERT_TRUE(level.Level_Start());
    auto guide = Open<GuideUI>();
    ASSERT_TRUE(guide);
    // The level moves on before LevelChange is sent, since the guide looks at the current level
    // when the message arrives. Finding level 1 passed, it closes and marks itself ended.
    level.SetCurLevel(2);
    MsgDispatcher::SendMessage(GlobalEventType::LevelChange);
    Frames(5);
    EXPECT_FALSE(IsOpen<GuideUI>());
    EXPECT_TRUE(level.isGuideEnd);
}

TEST_F(GuideUITest, AChallengeRunFromLevelOneHidesTheGuideUntilLevelOneIsBack) {
    auto guide = Open<GuideUI>();
    ASSERT_TRUE(guide);
    // Moves to step 2 first, so that coming back at step 1 proves a fresh start rather than an
    // untouched guide.
    MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    level.isChallengeRun = true;
    MsgDispatcher::SendMessage(GlobalEventType::LevelChange);
    Frames(5);
    EXPECT_TRUE(IsOpen<GuideUI>());
    EXPECT_FALSE(Visible(guide->gameObject.get())) << "hidden under the challenge run";
    // A challenge run only interrupts the guide. Unlike passing level 1, it must not mark it as
    // ended, or it could not return.
    EXPECT_FALSE(level.isGuideEnd);
    level.isChallengeRun = false;
    MsgDispatcher::SendMessage(GlobalEventType::LevelChange);
    Frames(5);
    EXPECT_TRUE(Visible(guide->gameObject.get()));
    EXPECT_EQ(guide->StepShown(), 1) << "level 1 is dealt anew after the run, so the guide starts over";
    EXPECT_GT(Dots(*guide), 0);
}

TEST_F(GuideUITest, RestartingLevelOneGoesBackToTheFirstStep) {
    ASSERT_TRUE(level.Level_Start());
    auto guide = Open<GuideUI>();
    ASSERT_TRUE(guide);
    const int firstDots = Dots(*guide);
    MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    Frames(2);
    ASSERT_EQ(guide->StepShown(), 2);

    // No message is sent by hand here: the restart itself must bring the guide back from step 2.
    level.Level_ReStart();
    Frames(2);
    EXPECT_EQ(guide->StepShown(), 1);
    EXPECT_TRUE(Visible(guide->Get("txtGuide1")));
    EXPECT_FALSE(Visible(guide->Get("txtGuide2")));
    EXPECT_EQ(Dots(*guide), firstDots) << "the first step's line alone";
    // The restart's first drop shows the second step again.
    MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    Frames(2);
    EXPECT_EQ(guide->StepShown(), 2);
    EXPECT_TRUE(Visible(guide->Get("txtGuide2")));
}

TEST_F(GuideUITest, AGuideReopenedByARestartWaitsForTheReadyArea) {
    // The first opening sets isGuideStart. A guide opened after that stays at step 0 without dots
    // until StartGuide arrives.
    Open<GuideUI>();
    ui->Close<GuideUI>();
    Frames(5);
    auto reopened = Open<GuideUI>();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->StepShown(), 0);
    EXPECT_EQ(Dots(*reopened), 0);
    MsgDispatcher::SendMessage(GlobalEventType::StartGuide);
    // No frame runs after the message, so the step and its dots must appear while the message is
    // being handled.
    EXPECT_EQ(reopened->StepShown(), 1);
    EXPECT_GT(Dots(*reopened), 0);
}

TEST_F(GuideUITest, AnEndedGuideDrawsNothing) {
    // Once this flag is set, neither message may bring up a step or draw a dot.
    level.isGuideEnd = true;
    auto guide = Open<GuideUI>();
    ASSERT_TRUE(guide);
    MsgDispatcher::SendMessage(GlobalEventType::StartGuide);
    MsgDispatcher::SendMessage(GlobalEventType::NextGuide);
    EXPECT_EQ(guide->StepShown(), 0);
    EXPECT_EQ(Dots(*guide), 0);
}

} // namespace
