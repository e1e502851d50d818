// The rank climb after a new level: it starts from the rank the player held
// (never from one above it), the shown rank only moves between the start
// and the end while the list slides, and at the end the player's row holds
// its new rank alone, its badges faded. At the top nothing climbs.
#include "tests/game/screens/ScreenRig.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/rank/RankControl.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/RankItemMono.h"
#include "game/screens/RankItem_gs.h"
#include "game/widgets/CircleListCtrlMono.h"

#include <algorithm>

namespace {

using namespace Proj_vemt::UI::MainMenu;
using Proj_vemt::RankControl;

class GameSettleUITest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        LevelJustWon(4); // for the first time
    }
    void TearDown() override {
        RankControl::I().OnDispose();
        ScreenRig::TearDown();
    }
    static int ShownRank(RankItemMono& row) { return std::stoi(row.rowItem->Get<Kelvo::Text>("texRank")->text); }
};

TEST_F(GameSettleUITest, TheClimbStartsWhereThePlayerStoodAndEndsAlone) {
    struct Case {
        const char* name;
        int held;
    } cases[] = {{"deep in the list", 20000}, {"a few places from the top", 3}, {"at the top", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankControl::I().SetCurPlayerRank(c.held);
        auto screen = Open<GameSettleUI>({}, 2);
        ASSERT_TRUE(screen);
        const Proj_vemt::RankClimb climb = screen->Ctrl().Climb();
        EXPECT_EQ(climb.lastRank, c.held);
        EXPECT_GE(climb.curRank, 1);
        EXPECT_EQ(RankControl::I().CurPlayerRank(), climb.curRank);
        if (c.held == 1) {
            EXPECT_EQ(climb.Rise(), 0);
        }
        RankItemMono* player = screen->Ctrl().PlayerRow();
        ASSERT_NE(player, nullptr);
        auto* rankBadge = player->rowItem->Get<Kelvo::CanvasGroup>("imgRankUpShow");
        EXPECT_EQ(rankBadge->alpha, climb.Rise() > 0 ? 1.0f : 0.0f);
        for (int frame = 0; frame < 400; ++frame) {
            Frame();
            const int shown = ShownRank(*player);
            ASSERT_LE(shown, climb.lastRank);
            ASSERT_GE(shown, climb.curRank);
        }
        EXPECT_EQ(ShownRank(*player), climb.curRank);
        EXPECT_EQ(rankBadge->alpha, 0.0f);
        EXPECT_EQ(player->transform()->localScale().x, 1.0f);
        const auto& rows = screen->Ctrl().Rows();
        EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [&](auto* row) {
            return static_cast<RankItemMono*>(row)->RankIndex() == climb.curRank;
        }));
        // The player's row stands on a slot of the list.
        auto* list = screen->Get("objRankContent")->GetComponent<UtilityMono::CircleListCtrlMono>();
        const float y = player->RectTrans()->anchoredPosition().y;
        bool onSlot = false;
        for (int slot = 0; slot <= list->listCanShowNum; ++slot) onSlot = onSlot || std::abs(list->SlotY(slot) - y) < 0.5f;
        EXPECT_TRUE(onSlot) << y;
        screen->CloseSelf();
        Frames(5);
        EXPECT_EQ(RankControl::I().HeadChangeActionCount(), 0u); // a closed climb hears no skin change
    }
}

} // namespace
