/*
 * Opens the home menu on level 2, checks that it has loaded the game scene, and expects its start
 * to close it and play that level.
 */
#include "tests/game/screens/ScreenRig.h"

#include "game/screens/HomeMenuUI.h"

namespace {

using Proj_vemt::UI::MainMenu::HomeMenuUI;

class HomeMenuUITest : public ScreenTesting::ScreenRig {};

TEST_F(HomeMenuUITest, LoadsTheGameSceneAndItsStartPlaysTheCurrentLevel) {
    level.SetCurLevel(2);
    level.SetConfigLevel(2);
    auto menu = Open<HomeMenuUI>({}, 30);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->SceneLoaded());
    menu->StartGame();
    Frames(5);
    EXPECT_FALSE(IsOpen<HomeMenuUI>());
    EXPECT_EQ(level.PlayedLevel(), 2);
}

} // namespace
