#include "tests/game/screens/ScreenRig.h"

#include "engine/core/Time.h"
#include "game/screens/TransitionUI.h"

namespace {

using Proj_vemt::UI::MainMenu::TransitionUI;

class TransitionUITest : public ScreenTesting::ScreenRig {};

TEST_F(TransitionUITest, TheClockStopsOnceItIsInAndATapRunsItAtNormalSpeed) {
    Kelvo::Time::setTimeScale(0.5f); // slowed by something else
    auto overlay = Open<TransitionUI>({}, 5);
    EXPECT_NE(Kelvo::Time::timeScale(), 0.0f); // still fading in
    Seconds(1.2); // half speed: the half-second fade takes a second
    EXPECT_EQ(Kelvo::Time::timeScale(), 0.0f);
    overlay->Continue();
    EXPECT_EQ(Kelvo::Time::timeScale(), 1.0f);
    Frames(5);
    EXPECT_FALSE(IsOpen<TransitionUI>());
}

} // namespace
