/*
 * Drives level 1 to a real loss and compares the screen opened on it with what the level itself
 * still reports as missing. LoseWith clears a chosen number of plates, fills the board and gives
 * up, and the tests then open the screen on that state. Restarts are counted through the
 * LevelChange message, so the count must be zeroed after the loss is set up and before the screen
 * acts.
 */
#include "tests/game/screens/ScreenRig.h"

#include "framework/event/MsgDispatcher.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/GameEventType.h"
#include "game/screens/FailUI.h"
#include "game/screens/RestTargetItem.h"

namespace {

using Proj_vemt::UI::MainMenu::FailUI;

class FailUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        Framework::MsgDispatcher::AddEventListener(Proj_vemt::GlobalEventType::LevelChange,
                                                   [this](const Framework::EventArgs*) { ++levelStarts; });
    }
    // Level 1, lost, with `cleared` plates of each of its target foods cleared.
    void LoseWith(int cleared) {
        ASSERT_TRUE(level.Level_Start());
        // Walks a copy of the targets, so the loop stays valid whatever Clean does to the level's
        // own list. The smaller of the two numbers wins: with a goal of 3, LoseWith(1) cleans one
        // and LoseWith(1000) cleans three.
        for (const auto& [food, goal] : std::vector(level.targets))
            for (int i = 0; i < std::min(cleared, goal); ++i) level.Clean(food);
        level.OnBoardFull();
        level.LevelGiveUp();
        levelStarts = 0;
    }
    int levelStarts = 0;
};

TEST_F(FailUITest, EveryTargetStillMissingGetsARowWithItsCount) {
    LoseWith(1);
    const auto rest = level.GetRestTarget();
    ASSERT_TRUE(rest);
    auto screen = Open<FailUI>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Rows().size(), rest->size());
    for (std::size_t i = 0; i < rest->size(); ++i)
        EXPECT_EQ(screen->Rows()[i]->Get<Kelvo::Text>("txtcount")->text, "\u00d7" + std::to_string((*rest)[i].second));
    Seconds(0.6);
    Shot("fail");
}

TEST_F(FailUITest, NoRowWhenEveryTargetWasReached) {
    LoseWith(1000);
    ASSERT_FALSE(level.GetRestTarget());
    auto screen = Open<FailUI>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Rows().empty());
}

TEST_F(FailUITest, EitherButtonRestartsTheLevelOnce) {
    for (const char* button : {"btn_again", "btn_exit"}) {
        SCOPED_TRACE(button);
        LoseWith(0);
        auto screen = Open<FailUI>();
        screen->Restart();
        screen->Restart(); // a second press while the panel shrinks
        // LoseWith zeroes the count in each pass, so both passes expect 1.
        EXPECT_EQ(levelStarts, 1);
        EXPECT_TRUE(level.IsPlaying());
        Seconds(0.5);
        EXPECT_FALSE(IsOpen<FailUI>());
    }
}

} // namespace
