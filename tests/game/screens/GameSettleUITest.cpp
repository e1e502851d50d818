// The multiplier settle screen on its authored template: the settlement's
// level-up test and rank climb, the rank rows, the pointer's multiplier,
// the paid reward, and the buttons bound only once the panel has popped in.
#include "tests/game/screens/ScreenRig.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/PooledSceneObject.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/rank/RankControl.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/NewGameSettleUICtrl.h"
#include "game/screens/RankItemMono.h"
#include "game/widgets/CircleListCtrlMono.h"

namespace {

using Proj_vemt::RankControl;
using Proj_vemt::UI::MainMenu::GameSettleUI;
using Proj_vemt::UI::MainMenu::NewGameSettleUICtrl;
using Proj_vemt::UI::MainMenu::RankItemMono;

// The settle controller is a single instance that keeps its state after a screen closes, so the
// fixture resets it on both sides of each test.
class GameSettleUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        NewGameSettleUICtrl::ResetForTests();
    }
    void TearDown() override {
        // The reset comes first, while the rig that the controller worked with is still standing.
        NewGameSettleUICtrl::ResetForTests();
        ScreenRig::TearDown();
    }
    // Level `number` played and passed as the level flow does it.
    void Pass(int number) {
        // The current level ends one ahead of the level played: Pass(4) starts level 4, adds 3
        // stars and leaves CurLevel at 5. The settlement therefore has to take the advance as
        // already made.
        level.SetCurLevel(number);
        level.SetConfigLevel(number);
        ASSERT_TRUE(level.Level_Start());
        level.AddStar(3);
        level.SetCurLevel(number + 1);
    }
};

TEST_F(GameSettleUITest, AFirstPassClimbsTheRankListOnceAndNeverAdvancesTheLevelAgain) {
    // The highest unlocked level is put below the one Pass leaves behind, 1 against 5, which makes
    // this settlement a level-up.
    level.SetMaxUnlockLevelIndex(1);
    RankControl::I().SetCurPlayerRank(500);
    Pass(4);
    auto screen = Open<GameSettleUI>({}, 30);
    ASSERT_TRUE(screen);
    NewGameSettleUICtrl& ctrl = NewGameSettleUICtrl::Instance();
    EXPECT_TRUE(ctrl.IsLevelUp());
    EXPECT_EQ(level.CurLevel(), 5); // no second advance
    EXPECT_EQ(level.MaxUnlockLevelIndex(), 5);
    // A smaller number is a better rank, so climbing means dropping below 500. The controller
    // keeps the old rank in lastRank for the animation to start from.
    EXPECT_LT(RankControl::I().CurPlayerRank(), 500);
    EXPECT_EQ(ctrl.lastRank(), 500);
    ASSERT_TRUE(ctrl.RankRows());
    // The list holds seven rows, and the player's row is kept apart from them.
    ASSERT_EQ(ctrl.RankRows()->size(), 7u);
    ASSERT_TRUE(ctrl.PlayerRow());
    // The visible rows hold entries ranked worse than where the player ends.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The list stores its items under a wider type. The static cast checks nothing at run time
        // and relies on this list holding RankItemMono rows alone.
        auto* row = static_cast<RankItemMono*>((*ctrl.RankRows())[static_cast<std::size_t>(i)]);
        EXPECT_GT(row->RankIndex(), 0);
    }
    EXPECT_TRUE(screen->Interactive());
    // Four seconds let the climb play out. Only then does the player's row show the new rank.
    Seconds(4);
    Shot("game_settle_climb");
    EXPECT_EQ(ctrl.PlayerRow()->RankIndex(), RankControl::I().CurPlayerRank());
}

TEST_F(GameSettleUITest, AClimbNearTheTopStartsWhereThePlayerStoodAndStopsAtOne) {
    // These ranks leave little or no room to climb, so they show that the result stops at 1
    // instead of passing into 0 or below.
    for (const int held : {1, 2, 3}) {
        SCOPED_TRACE(held);
        NewGameSettleUICtrl::ResetForTests();
        // The previous pass raised the unlocked level to 5. Without setting it back, Pass(4) would
        // no longer count as a level-up and no climb would follow.
        level.SetMaxUnlockLevelIndex(1);
        RankControl::I().SetCurPlayerRank(held);
        Pass(4);
        auto screen = Open<GameSettleUI>({}, 30);
        ASSERT_TRUE(screen);
        NewGameSettleUICtrl& ctrl = NewGameSettleUICtrl::Instance();
        const int now = RankControl::I().CurPlayerRank();
        EXPECT_EQ(ctrl.lastRank(), held);
        EXPECT_GE(now, 1);
        ASSERT_TRUE(ctrl.PlayerRow());
        // Before the climb has played, the row still shows the rank held; after the four seconds
        // below it shows the new one.
        EXPECT_EQ(ctrl.PlayerRow()->RankIndex(), held);
        for (const auto* item : *ctrl.RankRows()) EXPECT_GE(static_cast<const RankItemMono*>(item)->RankIndex(), 0);
        Seconds(4);
        EXPECT_EQ(ctrl.PlayerRow()->RankIndex(), now);
        screen->CloseSelf();
        // Gives the close time to finish before the next pass opens the screen again.
        Frames(2);
    }
}

TEST_F(GameSettleUITest, AtRankOneNoRowMoves) {
    level.SetMaxUnlockLevelIndex(1);
    RankControl::I().SetCurPlayerRank(1);
    Pass(4);
    auto screen = Open<GameSettleUI>({}, 30);
    ASSERT_TRUE(screen);
    NewGameSettleUICtrl& ctrl = NewGameSettleUICtrl::Instance();
    ASSERT_TRUE(ctrl.RankRows());
    // Reads the live rows at each call, so the lists taken before and after the wait can be
    // compared place by place.
    const auto ranks = [&] {
        std::vector<int> shown;
        for (const auto* item : *ctrl.RankRows()) shown.push_back(static_cast<const RankItemMono*>(item)->RankIndex());
        return shown;
    };
    const std::vector<int> before = ranks();
    Seconds(4);
    EXPECT_EQ(RankControl::I().CurPlayerRank(), 1);
    EXPECT_EQ(ctrl.PlayerRow()->RankIndex(), 1);
    EXPECT_EQ(ranks(), before) << "the places below keep their ranks";
}

TEST_F(GameSettleUITest, RowsComeFromTheLevelsPoolGoBackOnCloseAndServeTheNextSettlementAtTheirOwnSize) {
    auto* pools = Framework::GameFrameEntry::HaveModule<Framework::ObjectPoolManager>();
    ASSERT_TRUE(pools);
    auto* rows = pools->GetObjectPool<Framework::PooledSceneObject>("normalPool");
    ASSERT_TRUE(rows);
    level.SetMaxUnlockLevelIndex(1);
    RankControl::I().SetCurPlayerRank(500);
    Pass(4);
    auto screen = Open<GameSettleUI>({}, 30);
    ASSERT_TRUE(NewGameSettleUICtrl::Instance().PlayerRow());
    // Seven list rows and the player's own row make eight pooled objects.
    EXPECT_EQ(rows->Count(), 8);
    // Closed while the player's row is grown for the climb.
    Kelvo::Transform* player = NewGameSettleUICtrl::Instance().PlayerRow()->transform();
    // Steps frame by frame until the row has visibly grown, giving up after 250 frames. The
    // assertion after the loop makes sure the close really lands in the middle of the animation.
    for (int i = 0; i < 250 && player->localScale().x < 1.01f; ++i) Frame();
    ASSERT_GT(player->localScale().x, 1.01f);
    screen->CloseSelf();
    Frames(5);
    Kelvo::Transform* parked = level.PoolTrans();
    ASSERT_EQ(parked->childCount(), 8);
    // Returned rows wait under the pool's transform, switched off, so they are neither drawn nor
    // updated there.
    for (int i = 0; i < parked->childCount(); ++i) EXPECT_FALSE(parked->GetChild(i)->sceneObject()->activeSelf());

    NewGameSettleUICtrl::ResetForTests();
    // Level 5 is used because the first settlement unlocked up to 5. This pass moves the current
    // level to 6, so it is a level-up again and needs the rows.
    Pass(5);
    screen = Open<GameSettleUI>({}, 30);
    NewGameSettleUICtrl& again = NewGameSettleUICtrl::Instance();
    ASSERT_TRUE(again.PlayerRow());
    EXPECT_EQ(rows->Count(), 8); // the same rows, none made anew
    EXPECT_EQ(parked->childCount(), 0);
    EXPECT_EQ(again.RankRows()->size(), 7u);
    // This row went back to the pool while enlarged, so its scale has to be restored before it is
    // used again. Otherwise the growth would carry over into the next settlement.
    EXPECT_FLOAT_EQ(again.PlayerRow()->transform()->localScale().x, 1.0f);
}

TEST_F(GameSettleUITest, RowsThatArriveAfterAnEarlyCloseGoStraightBackToThePool) {
    auto* rows = Framework::GameFrameEntry::HaveModule<Framework::ObjectPoolManager>()
                     ->GetObjectPool<Framework::PooledSceneObject>("normalPool");
    ASSERT_TRUE(rows);
    level.SetMaxUnlockLevelIndex(1);
    Pass(4);
    // The short wait of 2, against 30 elsewhere, closes the screen while its rows are still on
    // their way.
    auto screen = Open<GameSettleUI>({}, 2);
    screen->CloseSelf();
    Frames(30);
    // Without this check the comparison below would also hold if no row had ever been made, as 0
    // equals 0.
    EXPECT_GT(rows->Count(), 0);
    EXPECT_EQ(level.PoolTrans()->childCount(), rows->Count()); // every row made waits in the pool
}

TEST_F(GameSettleUITest, ASecondSettlementOfTheSameLevelIsNoLevelUp) {
    // Level 7 is already unlocked, so arriving at level 5 is nothing new: the rank stays put, and
    // both the coin display and the video reward button are hidden.
    level.SetMaxUnlockLevelIndex(7);
    const int rank = RankControl::I().CurPlayerRank();
    Pass(4);
    auto screen = Open<GameSettleUI>({}, 30);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(NewGameSettleUICtrl::Instance().IsLevelUp());
    EXPECT_EQ(RankControl::I().CurPlayerRank(), rank);
    EXPECT_FALSE(Framework::ExtensionMethods::IsVisible(*screen->Get("objbtnRatioCoinAD")));
    EXPECT_FALSE(Framework::ExtensionMethods::IsVisible(*screen->Get("objCoin")));
}

TEST_F(GameSettleUITest, AWatchedVideoPaysTheLevelsGoldTimesTheMultiplierLessOne) {
    level.SetMaxUnlockLevelIndex(1);
    Pass(2);
    auto screen = Open<GameSettleUI>({}, 30);
    NewGameSettleUICtrl& ctrl = NewGameSettleUICtrl::Instance();
    // With no gold to multiply, the payment check below would hold even if nothing were paid.
    ASSERT_GT(ctrl.normalCoin(), 0);
    // The multiplier is set by hand so the sum does not depend on where the pointer happens to be.
    // With a normal coin of 10, a multiplier of 3 pays 20 here: the video adds the other two
    // shares, not all three.
    ctrl.curRatio = 3;
    const int gold = level.CurGoldNum();
    ctrl.GetRatioAdd();
    EXPECT_EQ(level.CurGoldNum(), gold + ctrl.normalCoin() * 2);
}

TEST_F(GameSettleUITest, ThePointerCountsTheCellWhoseCentreIsWithinHalfItsWidth) {
    level.SetMaxUnlockLevelIndex(1);
    Pass(2);
    auto screen = Open<GameSettleUI>({}, 30);
    NewGameSettleUICtrl& ctrl = NewGameSettleUICtrl::Instance();
    ASSERT_TRUE(ctrl.ratioAnimTw);
    // The tween moves the pointer and would overwrite the positions set by hand below.
    ctrl.ratioAnimTw->Pause();
    auto* pointer = screen->Get<Kelvo::RectTransform>("imgRatioFlg");
    // Cells of 100 at x -200, -100, 0, 100, 200 with multipliers 2, 3, 5, 3, 2.
    struct Case {
        float x;
        int ratio;
    };
    // Half a cell is 50 and the edge counts. At -150 the pointer is 50 from both -200 and -100,
    // and the left cell wins with 2; at -149 it is 51 from the left and 49 from the right, giving
    // 3. At 60 it is 40 from the cell at 100, and at 250 it is exactly 50 from the last one.
    for (const Case& c : {Case{-200, 2}, Case{-150, 2}, Case{-149, 3}, Case{0, 5}, Case{60, 3}, Case{250, 2}}) {
        SCOPED_TRACE(c.x);
        pointer->setAnchoredPosition({c.x, pointer->anchoredPosition().y});
        ctrl.UpdateRatio();
        EXPECT_EQ(ctrl.curRatio, c.ratio);
    }
    // The last case left the multiplier at 2, which the label must show.
    EXPECT_NE(screen->Get<Kelvo::Text>("texRatio")->text.find("2"), std::string::npos);
}

} // namespace
