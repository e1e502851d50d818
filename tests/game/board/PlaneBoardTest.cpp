// The board: placing single and double plates, the ready area, lifting a
// plate off, and the lose check.
#include "BoardTestSupport.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Proj_vemt::test {
namespace {

// The two plates lie in opposite corners and share no type, so no transfer disturbs the flags and
// lists checked here.
TEST(PlaneBoardPutIn, MarksEarlierPlatesOldAndTakesThePlateOutOfTheReadyArea) {
    PlaneBoard board;
    ElementPtr earlier = Element::MakeSingle({B});
    board.PutIn({4, 3}, earlier, true);
    ElementPtr placed = Element::MakeSingle({C});
    ElementPtr waiting = Element::MakeSingle({D});
    // The pool is filled directly. PutIn has to pick out the placed plate and leave the waiting
    // one where it is.
    board.readyPool = {placed, waiting};
    board.PutIn({0, 0}, placed, true);

    EXPECT_FALSE(earlier->isNew);
    EXPECT_TRUE(placed->isNew);
    EXPECT_FALSE(placed->canMove);
    EXPECT_EQ(placed->pos, (Cell{0, 0}));
    EXPECT_EQ(board.readyPool, std::vector<ElementPtr>{waiting});
    EXPECT_EQ(board.boardElements, (std::vector<ElementPtr>{earlier, placed}));
    EXPECT_NE(earlier->uid, placed->uid);
}

TEST(PlaneBoardPutIn, RefusesATakenCellOrADoubleWithoutRoom) {
    PlaneBoard board;
    StandPlates(board, {{{0, 0}, {A}}});
    // The echo stays off during the calls that are meant to be refused. The checks in between do
    // not end the test early, so it is turned on again in any case.
    Kelvo::Log::SetEcho(false);
    EXPECT_FALSE(board.CanPutIn({0, 0}, *Element::MakeSingle({B}), true));
    // Rows run from 0 to 4, so row 5 is off the board.
    EXPECT_FALSE(board.CanPutIn({5, 0}, *Element::MakeSingle({B}), true));
    // A column double's second half lies one row above its first.
    auto [first, second] = Element::MakeDouble({B}, {C}, false);
    EXPECT_FALSE(board.CanPutIn({1, 0}, *first, true)) << "its second half would land on (0,0)";
    // The last argument decides whether the partner's cell is tested too. With false the same half
    // at (1, 0) fits, because (0, 0) is not looked at.
    EXPECT_TRUE(board.CanPutIn({1, 0}, *first, false)) << "a half on its own needs one cell";
    EXPECT_TRUE(board.CanPutIn({1, 0}, *second, true)) << "the first half goes to (2,0)";
    // PutIn on a taken cell changes nothing: the plate standing there keeps its foods and no
    // record is queued.
    board.PutIn({0, 0}, Element::MakeSingle({B}), true);
    Kelvo::Log::SetEcho(true);
    EXPECT_EQ(ItemsAt(board, {0, 0}), (ElementItems{A}));
    EXPECT_TRUE(board.moveQueue.Empty());
}

// Both passes must end in the same layout. Dragging the first half to (2, 2) sends the second to
// (2, 1); dragging the second half to (2, 1) sends the first to (2, 2). The four foods differ, so
// none of them moves.
TEST(PlaneBoardPutIn, DoublePlacesBothHalvesWithTheLaterOneNew) {
    for (int dragged : {1, 2}) {
        SCOPED_TRACE(dragged == 1 ? "first half dragged" : "second half dragged");
        PlaneBoard board;
        auto [first, second] = Element::MakeDouble({A, B}, {C, D}, true);
        // The ready area lists a double once, by its first half. It must end up empty even when
        // the second half is the one dragged.
        board.readyPool = {first};
        ElementPtr half = dragged == 1 ? first : second;
        const Cell cell = dragged == 1 ? Cell{2, 2} : Cell{2, 1};
        PlaceAndCheck(board, cell, half);

        EXPECT_EQ(ItemsAt(board, {2, 2}), first->itemArray) << "first half to the right of the second";
        EXPECT_EQ(ItemsAt(board, {2, 1}), second->itemArray);
        EXPECT_EQ(board.boardElements.size(), 2u);
        EXPECT_TRUE(board.readyPool.empty());
        EXPECT_FALSE(half->isNew) << "placing the other half marks the dragged one old";
        EXPECT_TRUE(half->OtherHalf()->isNew);
    }
}

// Found by a random search: four plates around the placed one passed foods
// round a ring until the re-evaluation limit, 489 records for one placement.
TEST(PlaneBoardPutIn, AChainThatComesBackToAnEarlierStateEnds) {
    PlaneBoard board;
    StandPlates(board, {
        {{0, 0}, {C, C}}, {{0, 1}, {A, A, C}}, {{0, 2}, {A, B, B}}, {{1, 0}, {B, B, C, B, A}},
        {{1, 1}, {A, A, A, A, A}}, {{1, 3}, {A}}, {{2, 1}, {B}}, {{2, 2}, {A}}, {{2, 3}, {A, A, B}},
        {{3, 0}, {B, B, C, A, C}}, {{3, 2}, {B, C, B}}, {{3, 3}, {C, A, C}}, {{4, 0}, {C, A}}, {{4, 3}, {C, A}},
    });
    // Only an upper bound on the records is checked, not the exact moves. Foods such as A, B and C
    // repeat across the neighbours, which gives the chain many ways to go on.
    PlaceAndCheck(board, {4, 2}, Element::MakeSingle({C, B, C, C, C}));
    EXPECT_LT(board.moveQueue.Count(), 120u);
}

// The first half goes to (0, 1), which puts the second at (0, 0). Lifting at (0, 0) returns the
// half standing there, and its link to the partner must survive, since the later drop places the
// partner by it.
TEST(PlaneBoardPutOut, LiftsADoublePlateWholeAndItGoesDownWhole) {
    PlaneBoard board;
    auto [first, second] = Element::MakeDouble({A}, {B}, true);
    board.PutIn({0, 1}, first, true);
    // A plate that takes no part. It accounts for the one element left after the lift and for the
    // third after the drop.
    board.SetUpPlate({3, 3}, Element::MakeSingle({C}));
    ElementPtr lifted = board.PutOut({0, 0});
    ASSERT_EQ(lifted, second);
    EXPECT_FALSE(board.IsFull({0, 0}));
    EXPECT_FALSE(board.IsFull({0, 1})) << "the other half leaves with it";
    EXPECT_EQ(board.boardElements.size(), 1u);
    EXPECT_EQ(second->OtherHalf(), first.get()) << "still one plate";
    // Lifting from a cell without a plate gives null.
    EXPECT_EQ(board.PutOut({0, 0}), nullptr);

    // Dropped by its second half: the first half lands at the same offset.
    board.PutIn({2, 2}, lifted, true);
    // The second half's offset is (0, 1), so the first half lands at (2, 2) + (0, 1) = (2, 3).
    EXPECT_EQ(board.GetElement({2, 2}), second.get());
    EXPECT_EQ(board.GetElement({2, 3}), first.get());
    EXPECT_EQ(board.boardElements.size(), 3u);
}

// ---- the lose check ------------------------------------------------------------

struct NoSpaceCase {
    const char* name;
    std::vector<Cell> empty; // every other cell holds a plate
    // False asks whether a single plate still fits, for which one free cell will do. True asks for
    // two free cells side by side in the direction given by isRow.
    bool checkDouble;
    bool isRow;
    bool noSpace;
};

// A pair counts only in its own direction: (3, 0) and (4, 0) take a column double but no row
// double. Cells (0, 0) and (0, 2) share a row but have a taken cell between them, so they make no
// pair.
TEST(PlaneBoardCheckNoSpace, FullBoardOrNoPairForTheDouble) {
    const NoSpaceCase cases[] = {
        {"full board", {}, false, false, true},
        {"full board, double", {}, true, true, true},
        {"one empty cell, single", {{2, 2}}, false, false, false},
        {"one empty cell, double", {{2, 2}}, true, false, true},
        {"row pair for a row double", {{2, 1}, {2, 2}}, true, true, false},
        {"row pair for a column double", {{2, 1}, {2, 2}}, true, false, true},
        {"column pair for a column double", {{3, 0}, {4, 0}}, true, false, false},
        {"column pair for a row double", {{3, 0}, {4, 0}}, true, true, true},
        {"cells isolated within their rows", {{0, 0}, {0, 2}, {1, 1}, {1, 3}}, true, true, true},
        {"pair at the board edge", {{0, 3}, {1, 3}}, true, false, false},
    };
    for (const NoSpaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneBoard board;
        // Each filler has its own food number, as x * 10 + y differs from cell to cell while y
        // stays below 10.
        for (int x = 0; x < PlaneBoard::row; ++x)
            for (int y = 0; y < PlaneBoard::column; ++y)
                if (std::find(c.empty.begin(), c.empty.end(), Cell{x, y}) == c.empty.end())
                    board.SetUpPlate({x, y}, Element::MakeSingle({B + x * 10 + y}));
        EXPECT_EQ(board.CheckNoSpace(c.checkDouble, c.isRow), c.noSpace);
    }
}

// Nineteen plates that share no type, leaving (4, 3) free.
void FillAllBut(PlaneBoard& board, Cell free) {
    // The food number encodes the cell, for example 2032 for (3, 2). With no type in common, the
    // fillers pass no foods among themselves.
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y)
            if (!(Cell{x, y} == free)) board.SetUpPlate({x, y}, Element::MakeSingle({2000 + x * 10 + y}));
}

// PlaceAndCheck returns true when the placement loses. The first board is full after the single A.
// On the second, three A beside three A make six, the plate clears, and free cells remain.
TEST(PlaneBoardLose, LastCellTakenOpensReviveUnlessAPlateCleared) {
    PlaneBoard board;
    FillAllBut(board, {4, 3});
    EXPECT_TRUE(PlaceAndCheck(board, {4, 3}, Element::MakeSingle({A})));

    PlaneBoard clearing;
    FillAllBut(clearing, {4, 3});
    // The filler has to be lifted first, so that the plate with three A can take its cell.
    clearing.PutOut({4, 2});
    clearing.SetUpPlate({4, 2}, Element::MakeSingle({A, A, A}));
    EXPECT_FALSE(PlaceAndCheck(clearing, {4, 3}, Element::MakeSingle({A, A, A})));
}

TEST(PlaneBoardLose, PairTestOnlyWhenTheLastReadyPlateIsADouble) {
    // Leaves three cells free. Once the test has placed its plate on (4, 3), only the two that do
    // not touch remain.
    auto boardWithIsolatedCells = [](PlaneBoard& board) {
        // Free cells (0,0) and (0,2) lie in one row but not side by side; (4,3) takes the plate.
        for (int x = 0; x < PlaneBoard::row; ++x)
            for (int y = 0; y < PlaneBoard::column; ++y)
                if (!(Cell{x, y} == Cell{0, 0}) && !(Cell{x, y} == Cell{0, 2}) && !(Cell{x, y} == Cell{4, 3}))
                    board.SetUpPlate({x, y}, Element::MakeSingle({2000 + x * 10 + y}));
    };
    {
        PlaneBoard board;
        boardWithIsolatedCells(board);
        board.readyPool = {Element::MakeDouble({A}, {B}, true).first};
        EXPECT_TRUE(PlaceAndCheck(board, {4, 3}, Element::MakeSingle({C}))) << "only a row double left";
    }
    {
        PlaneBoard board;
        boardWithIsolatedCells(board);
        // With two plates waiting the pair test is skipped. A free cell is left for the single
        // plate, so the game goes on although the double has no room.
        board.readyPool = {Element::MakeDouble({A}, {B}, true).first, Element::MakeSingle({D})};
        EXPECT_FALSE(PlaceAndCheck(board, {4, 3}, Element::MakeSingle({C}))) << "two plates left";
    }
    {
        PlaneBoard board;
        boardWithIsolatedCells(board);
        // A column double would need (1, 0) below (0, 0) or (1, 2) below (0, 2), and fillers stand
        // on both.
        board.readyPool = {Element::MakeDouble({A}, {B}, false).first};
        EXPECT_TRUE(PlaceAndCheck(board, {4, 3}, Element::MakeSingle({C}))) << "no column pair either";
    }
}

// The cells and the element list are checked separately because both keep track of the plates, and
// one could be emptied without the other.
TEST(PlaneBoardDestroyLevel, EmptiesBoardAndReadyAreaWithoutRecords) {
    PlaneBoard board;
    StandPlates(board, {{{0, 0}, {A}}, {{1, 1}, {B}}});
    board.readyPool = {Element::MakeSingle({C})};
    board.DestroyLevel();
    EXPECT_TRUE(Snap(board).empty());
    EXPECT_TRUE(board.boardElements.empty());
    EXPECT_TRUE(board.readyPool.empty());
    EXPECT_TRUE(board.moveQueue.Empty());
}

} // namespace
} // namespace Proj_vemt::test
