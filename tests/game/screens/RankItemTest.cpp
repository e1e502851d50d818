// The level rank list's rows: the player's row follows head changes only
// until it is recycled (the settle row as well), a climbing player's rank
// never reads better than where the climb ends, the badges show only what
// was gained, and entry texts fill a settle row as they stand.
#include "tests/game/screens/ScreenRig.h"

#include "engine/scene/Object.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "game/features/rank/RankControl.h"
#include "game/screens/RankItem.h"
#include "game/screens/RankItem_gs.h"

#include <memory>

namespace {

using namespace Proj_vemt::UI::MainMenu;
using Proj_vemt::RankControl;

// Rows are built straight from their templates, without the list that would normally hold them.
// RankControl is a single shared object, so its registered head-change actions are visible to each
// test and have to be cleared at the end.
class RankItemTest : public ScreenTesting::ScreenRig {
protected:
    void TearDown() override {
        rank.OnDispose();
        ScreenRig::TearDown();
    }
    // Puts a copy of the parsed template under the rig's canvas and binds the row to it. The
    // pointer owns the row object; the tests call Dispose themselves when they are done with it.
    template <class Row> std::unique_ptr<Row> Make(const char* templateName) {
        auto row = std::make_unique<Row>();
        Kelvo::SceneObject* object = Kelvo::Object::Instantiate(*Parse(std::string("MainMenu/") + templateName),
                                                                canvasObject->transform());
        row->InstantiateNoNewItem(object);
        return row;
    }
    std::string TextOf(const Framework::UIObject& row, const char* outlet) {
        auto* text = row.Get<Kelvo::Text>(outlet);
        return text ? text->text : "<none>";
    }
    RankControl& rank = RankControl::I();
};

TEST_F(RankItemTest, OnlyALiveRowOfThePlayerFollowsHeadChanges) {
    for (const char* kind : {"RankItem", "RankItem_gs"}) {
        SCOPED_TRACE(kind);
        // Both branches are converted to the base pointer, so the same calls run on either kind of
        // row.
        std::unique_ptr<RankItem> row = std::string(kind) == "RankItem" ? std::unique_ptr<RankItem>(Make<RankItem>(kind))
                                                                         : std::unique_ptr<RankItem>(Make<RankItem_gs>(kind));
        row->SetData(RankItemData{12, "head_02", "You", "1.2K"}, true);
        row->SetData(RankItemData{12, "head_02", "You", "1.2K"}, true); // set twice: still one action
        EXPECT_EQ(rank.HeadChangeActionCount(), 1u);
        row->Recycle();
        EXPECT_EQ(rank.HeadChangeActionCount(), 0u);
        rank.NotifyHeadChange("head_05"); // reaches no recycled row
        // A recycled row is used again here for somebody else, and must not register an action for
        // a row that is not the player's.
        row->SetData(RankItemData{3, "country_us", "Mochi", "900"}, false);
        EXPECT_EQ(rank.HeadChangeActionCount(), 0u);
        row->Dispose();
    }
}

TEST_F(RankItemTest, SettleRowOfAClimbingPlayer) {
    auto row = Make<RankItem_gs>("RankItem_gs");
    // The climb ends at rank 40 after gaining 5 places, so it starts at 45.
    row->SetData(Framework::BigInteger(300), true, 40, 5);
    EXPECT_EQ(row->Get<Kelvo::CanvasGroup>("imgRankUpShow")->alpha, 1.0f);
    EXPECT_EQ(row->Get<Kelvo::CanvasGroup>("imgScoreShow")->alpha, 1.0f);
    EXPECT_EQ(TextOf(*row, "texRankUp"), "+5");
    struct Case {
        int shown, expected;
    } ranks[] = {{45, 45}, {41, 41}, {40, 40}, {39, 40}, {1, 40}};
    for (const Case& c : ranks) {
        // A smaller number is a better rank, so 40 is the floor: 41 stays as it is, while 39 and 1
        // both become 40.
        row->SetRank(c.shown);
        EXPECT_EQ(row->rankIndex, c.expected);
        EXPECT_EQ(TextOf(*row, "texRank"), std::to_string(c.expected));
    }
    // The same row is filled again, so the badges shown above have to be switched off, not merely
    // left alone.
    row->SetData(Framework::BigInteger(0), true, 40, 0); // nothing gained
    EXPECT_EQ(row->Get<Kelvo::CanvasGroup>("imgRankUpShow")->alpha, 0.0f);
    EXPECT_EQ(row->Get<Kelvo::CanvasGroup>("imgScoreShow")->alpha, 0.0f);
    row->Dispose();
}

TEST_F(RankItemTest, EntryTextsFillASettleRow) {
    auto row = Make<RankItem_gs>("RankItem_gs");
    row->SetData(Framework::BigInteger(0), false, 0, 0);
    // An entry reads rank;head;name;score. A rank that is not a number, such as "x7", gives index
    // 0 but keeps its text. The short "5;flag" comes last on purpose: its empty name and score
    // also show that "Churro" and "20" from the row before are cleared.
    struct Case {
        std::string text;
        int rank;
        std::string rankText, name, score;
    } cases[] = {{"17;head_03;Mochi;1.5K", 17, "17", "Mochi", "1.5K"},
                 {"x7;head_03;Churro;20", 0, "x7", "Churro", "20"},
                 {"5;flag", 5, "5", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        row->RefreshDataShow(c.text);
        EXPECT_EQ(row->rankIndex, c.rank);
        EXPECT_EQ(TextOf(*row, "texRank"), c.rankText);
        EXPECT_EQ(TextOf(*row, "texPlayerName"), c.name);
        EXPECT_EQ(TextOf(*row, "texValue"), c.score);
    }
    row->Dispose();
}

} // namespace
