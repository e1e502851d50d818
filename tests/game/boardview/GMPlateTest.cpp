// The GM tool's hand-made plate: the slots as chosen, the plate put into the
// first ready holder in place of the one waiting there, and then placed on
// the board like any ready plate.
#include "game/features/GMControl.h"
#include "tests/game/boardview/BoardViewSupport.h"

namespace Proj_vemt::test {
namespace {

// Builds a plate through the GM tool's singleton and follows it from the chosen slots into the
// first ready holder and onto the board. SetUp opens the board and deals level 1 first, since
// CreateGMPlane needs a board and swaps out a plate that is already waiting. Choices stay in the
// singleton until Clean.
class GMPlateTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        Open();
        control->InitReadyPlane(1, {});
        gm = &GMControl::I();
        gm->Clean();
        gm->onChooseItem = [this](int colour) { colours.push_back(colour); };
    }
    void TearDown() override {
        // The callback captures this fixture, which the singleton outlives, so it must be unhooked
        // here.
        gm->onChooseItem = nullptr;
        BoardViewTest::TearDown();
    }
    ElementEntity* FirstHolderPlate() const {
        // Null unless exactly one plate is in the holder, so a replaced plate that lingers beside
        // the new one is noticed.
        if (ReadyHolder(0)->childCount() != 1) return nullptr;
        return ReadyHolder(0)->GetChild(0)->sceneObject()->GetComponent<ElementEntity>();
    }
    void Choose(int slot, int food) {
        gm->SetChooseIndex(slot);
        // The second argument counts from zero: food 1004 is passed as 3.
        gm->SetChooseItem(food, food - 1001);
    }

    GMControl* gm = nullptr;
    std::vector<int> colours;
};

TEST_F(GMPlateTest, ChosenSlotsBecomeThePlateInTheFirstHolder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> choices; // slot, food, in order
        ElementItems items;
        int typeNum;
    };
    const Case cases[] = {
        {"nothing chosen", {}, {0, 0, 0, 0, 0, 0}, 0},
        {"two kinds", {{0, 1001}, {1, 1001}, {2, 1002}}, {1001, 1001, 1002, 0, 0, 0}, 2},
        {"a slot chosen twice keeps the later food", {{3, 1004}, {3, 1006}, {5, 1003}}, {0, 0, 0, 1006, 0, 1003}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->Clean();
        colours.clear();
        for (const auto& [slot, food] : c.choices) Choose(slot, food);
        EXPECT_EQ(colours.size(), c.choices.size()); // the panel shows every choice
        // Holding the old element keeps its address from being reused, so the comparison below
        // cannot match by accident.
        const ElementPtr waiting = FirstHolderPlate()->element;
        ASSERT_TRUE(gm->CreateGMPlane());
        Frames(1);
        ElementEntity* entity = FirstHolderPlate();
        ASSERT_NE(entity, nullptr) << "one plate in the holder";
        EXPECT_NE(entity->element, waiting);
        EXPECT_EQ(entity->element->itemArray, c.items);
        // typeNum counts different foods, not filled slots: 1001, 1001, 1002 gives 2.
        EXPECT_EQ(entity->element->typeNum, c.typeNum);
        EXPECT_TRUE(entity->element->canMove);
    }
}

TEST_F(GMPlateTest, TheHandMadePlatePlaysOnTheBoardAndTheReplacedOneIsGone) {
    const ElementPtr replaced = FirstHolderPlate()->element;
    Choose(0, 1002);
    Choose(1, 1002);
    Choose(2, 1004);
    ASSERT_TRUE(gm->CreateGMPlane());
    Frames(1);
    const ElementPtr plate = FirstHolderPlate()->element;

    // The refused element must leave the cell empty, because the next line places the new plate
    // there.
    EXPECT_FALSE(control->PutIn(replaced, {0, 0}));
    ASSERT_TRUE(control->PutIn(plate, {0, 0}));
    PlayOut();
    EXPECT_EQ(control->board.GetElement({0, 0}), plate.get());
    EXPECT_EQ(plate->itemArray, (ElementItems{1002, 1002, 1004, 0, 0, 0}));
    // The other two ready plates still wait.
    EXPECT_EQ(ReadyHolder(1)->childCount(), 1);
    EXPECT_EQ(ReadyHolder(2)->childCount(), 1);
}

// The engine reset leaves no board bound, so the call must return false.
TEST(GMPlate, WithoutABoardNothingIsBuilt) {
    Kelvo::Engine::Reset();
    ::Testing::ErrorLines errors;
    EXPECT_FALSE(GMControl::I().CreateGMPlane());
}

} // namespace
} // namespace Proj_vemt::test
