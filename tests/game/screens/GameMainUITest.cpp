// The combo level HUD on its authored template: combo steps and their
// stars, the prop buttons and their video stand-ins, the countdown's start
// rules, revive time, and nothing left listening once it is closed.
#include "tests/game/screens/ScreenRig.h"

#include "framework/event/MsgDispatcher.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/boardview/OperationControl.h"
#include "game/config/GameEventType.h"
#include "game/level/LevelEnums.h"
#include "game/level/PropControl.h"
#include "game/screens/GameMainUI.h"

namespace {

using Framework::MsgDispatcher;
using Proj_vemt::GlobalEventType;
using Proj_vemt::UI::MainMenu::GameMainUI;

// Opens the HUD on level 3 for every test and drives it by messages, so what is checked is how the
// HUD answers its events.
class GameMainUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        level.SetCurLevel(3);
        // The operation control is a shared instance. It is recycled before the HUD opens, because
        // operations counted by an earlier test would let the countdown start where a test expects
        // it to stand still.
        Proj_vemt::OperationControl::I().Recycle();
        hud = Open<GameMainUI>();
        ASSERT_TRUE(hud);
    }
    std::string Caption(const char* name) const { return hud->Get<Kelvo::Text>(name)->text; }
    bool Shown(const char* name) const { return Framework::ExtensionMethods::IsVisible(*hud->Get(name)); }
    static void Combo() { MsgDispatcher::SendMessage(GlobalEventType::CleanMatchFood); }
    // The state goes first in the arguments and the fail type second. The default of -1 leaves the
    // second argument out, as for LevelContinue; a revive passes it, since the HUD treats the fail
    // types differently.
    static void State(Proj_vemt::LevelState state, int failType = -1) {
        Framework::EventArgs args{static_cast<int>(state)};
        if (failType >= 0) args.emplace_back(failType);
        MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, args);
    }
    std::shared_ptr<GameMainUI> hud;
};

TEST_F(GameMainUITest, CombosAddTheirRowsStarsAndTheBarRunningEmptyStartsAgain) {
    EXPECT_FALSE(Shown("txt_combo"));
    const int starsBefore = level.curLevelGetStarNum;
    // Five combo rows give 1, 1, 2, 2, 3 stars; the sixth and seventh use the last.
    for (int i = 0; i < 7; ++i) Combo();
    // Seven combos add 15 stars in all. The last two fall beyond the fifth row and still add 3
    // each.
    EXPECT_EQ(level.curLevelGetStarNum - starsBefore, 1 + 1 + 2 + 2 + 3 + 3 + 3);
    EXPECT_EQ(Caption("txt_star_num"), std::to_string(level.curLevelGetStarNum));
    EXPECT_NE(Caption("txt_combo").find("X7"), std::string::npos);
    EXPECT_TRUE(Shown("txt_combo"));
    EXPECT_FLOAT_EQ(hud->Get<Kelvo::Image>("img_combo_fill")->fillAmount, 1);
    Shot("game_main_combo");
    Seconds(1.5); // the last row's bar runs 3 s
    const float fill = hud->Get<Kelvo::Image>("img_combo_fill")->fillAmount;
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 1);
    // Together with the 1.5 seconds above this makes 3.5, past the bar's 3, so the combo has run
    // out by now.
    Seconds(2);
    EXPECT_EQ(hud->CurCombo(), 0);
    EXPECT_FALSE(Shown("txt_combo"));
    // The count starts over at X1 rather than going on to X8.
    Combo();
    EXPECT_NE(Caption("txt_combo").find("X1"), std::string::npos);
}

TEST_F(GameMainUITest, AnEmptyPropShowsItsVideoButtonUntilAPropArrives) {
    auto& props = Proj_vemt::PropControl::I();
    props.SetMatchPropNum(0);
    // The HUD refreshes on this message, so the test sends it after setting the count by hand.
    MsgDispatcher::SendMessage(GlobalEventType::PropChanged);
    EXPECT_FALSE(Shown("btn_matchProp"));
    EXPECT_TRUE(Shown("objAdMatchProp"));
    EXPECT_TRUE(Shown("btn_resortProp"));
    props.AddProp(Proj_vemt::ItemType::MatchProp, 2); // announces "PropChanged"
    EXPECT_TRUE(Shown("btn_matchProp"));
    EXPECT_FALSE(Shown("objAdMatchProp"));
    EXPECT_EQ(Caption("txt_matchPropCount"), "2");
}

TEST_F(GameMainUITest, TheCountdownRunsOnlyAfterAnOperationExceptForReviveTime) {
    MsgDispatcher::SendMessage(GlobalEventType::GamePause, {false});
    EXPECT_FALSE(hud->IsTiming()); // no operation yet
    // A revive after a full board grants no time and does not start the countdown.
    State(Proj_vemt::LevelState::LevelRevive, static_cast<int>(Proj_vemt::LevelFailType::NoEmptyLocation));
    EXPECT_FALSE(hud->IsTiming());
    // A revive after running out of time starts the countdown even with no operation counted, and
    // gives 60 seconds.
    State(Proj_vemt::LevelState::LevelRevive, static_cast<int>(Proj_vemt::LevelFailType::Timeover));
    EXPECT_TRUE(hud->IsTiming());
    EXPECT_EQ(hud->RemainSeconds(), 60);
    EXPECT_EQ(Caption("txt_time_count"), "01:00");
    // No frame runs between the two revives, so nothing has ticked away and 60 + 60 is exactly
    // 120.
    State(Proj_vemt::LevelState::LevelRevive, static_cast<int>(Proj_vemt::LevelFailType::Timeover));
    EXPECT_EQ(hud->RemainSeconds(), 120); // added to what was left
    MsgDispatcher::SendMessage(GlobalEventType::GamePause, {true});
    EXPECT_FALSE(hud->IsTiming());
    // With one operation counted, LevelContinue is enough to start the paused countdown again.
    Proj_vemt::OperationControl::I().AddOperateCount();
    State(Proj_vemt::LevelState::LevelContinue);
    EXPECT_TRUE(hud->IsTiming());
}

TEST_F(GameMainUITest, AClosedHudNoLongerHearsPausesOrLevelStates) {
    Proj_vemt::OperationControl::I().AddOperateCount();
    State(Proj_vemt::LevelState::LevelContinue);
    // The countdown has to be running before the close, or the later checks would pass without
    // proving anything.
    ASSERT_TRUE(hud->IsTiming());
    ui->Close<GameMainUI>();
    Frames(5);
    EXPECT_FALSE(hud->IsTiming()); // the countdown went with it
    MsgDispatcher::SendMessage(GlobalEventType::GamePause, {false});
    State(Proj_vemt::LevelState::LevelRevive, static_cast<int>(Proj_vemt::LevelFailType::Timeover));
    // The fixture's shared pointer keeps the closed HUD object alive, so its combo count and timer
    // can still be read after these messages.
    Combo();
    EXPECT_FALSE(hud->IsTiming());
    EXPECT_EQ(hud->CurCombo(), 0);
}

} // namespace
