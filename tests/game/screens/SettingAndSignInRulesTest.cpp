// The settings switches' values and marks, and the sign-in rows' backgrounds
// by day and state.
#include "game/features/SignInActivityData.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SignInItem.h"

#include <gtest/gtest.h>

using namespace Proj_vemt::UI::MainMenu;

namespace {

// Only the ends of the range toggle: 0.995 counts as full and goes to 0, while 0.5 and 0.01 come
// back unchanged. The marks use other limits, so 0.5 shows on, and 0.01 shows neither on nor off.
TEST(SettingUITest, ASwitchTurnsOnAndOffButLeavesAVolumeSetElsewhere) {
    struct Case {
        float stored;
        float toggled;
        bool off;
        bool on;
    };
    const Case cases[] = {{1.0f, 0.0f, false, true}, {0.0f, 1.0f, true, false}, {0.5f, 0.5f, false, true},
                          {0.01f, 0.01f, false, false}, {0.995f, 0.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SettingUI::ToggledVolume(c.stored), c.toggled);
        EXPECT_EQ(SettingUI::ShowsOff(c.stored), c.off);
        EXPECT_EQ(SettingUI::ShowsOn(c.stored), c.on);
    }
}

// Indexes 0 and 5 use the same picture for locked and claimed, while index 6 has three of its own.
// Its numbers don't follow the order of the states: claimable is 06 and claimed is 05.
TEST(SignInItemTest, BackgroundsByDayAndState) {
    using Proj_vemt::SignInActivityData;
    struct Case {
        int dayIndex;
        int state;
        const char* sprite;
    };
    const Case cases[] = {{0, SignInActivityData::Locked, "pafo_qd_ny01"},    {0, SignInActivityData::Claimable, "pafo_qd_ny02"},
                          {5, SignInActivityData::Claimed, "pafo_qd_ny01"},   {6, SignInActivityData::Locked, "pafo_qd_ny04"},
                          {6, SignInActivityData::Claimable, "pafo_qd_ny06"}, {6, SignInActivityData::Claimed, "pafo_qd_ny05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dayIndex) + "/" + std::to_string(c.state));
        // Compares the characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(SignInItem::StateSprite(c.dayIndex, c.state), c.sprite);
    }
}

} // namespace
