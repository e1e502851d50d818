// Food transfer after a placement: the worked cases, the chain limit and the
// mended faults. Every case also replays its records and checks that foods
// are conserved (PlaceAndCheck).
#include "BoardTestSupport.h"

#include <gtest/gtest.h>

namespace Proj_vemt::test {
namespace {

struct TransferCase {
    const char* name;
    std::vector<PlateAt> board;
    Cell cell;
    ElementItems placed;
    std::vector<Rec> records;
    std::vector<PlateAt> after; // every plate left on the board
};

TEST(FoodTransfer, WorkedCasesQueueExactlyTheseRecords) {
    const TransferCase cases[] = {
        {"top-up completes the new plate, which clears",
         {{{0, 1}, {A, A, B, B, B, 0}}},
         {0, 0},
         {A, A, A, A, 0, 0},
         {M({0, 1}, 1, {0, 0}, 4), M({0, 1}, 2, {0, 1}, 1), M({0, 1}, 3, {0, 1}, 2), M({0, 1}, 4, {0, 1}, 3),
          M({0, 1}, 0, {0, 0}, 5), Gone({0, 0}, A)},
         {{{0, 1}, {0, B, B, B, 0, 0}}}},
        {"the far plate gives first through the new plate, then the new plate gives",
         {{{0, 0}, {A, A, A, 0, 0, 0}}, {{0, 2}, {A, 0, 0, 0, 0, 0}}},
         {0, 1},
         {A, B, 0, 0, 0, 0},
         {M({0, 1}, 1, {0, 1}, 2), M({0, 2}, 0, {0, 1}, 1), Gone({0, 2}, -1), M({0, 1}, 1, {0, 0}, 3),
          M({0, 1}, 2, {0, 1}, 1), M({0, 1}, 0, {0, 0}, 4)},
         {{{0, 0}, {A, A, A, A, A, 0}}, {{0, 1}, {0, B, 0, 0, 0, 0}}}},
        {"a full neighbour fills the new plate while it has room",
         {{{0, 0}, {A, A, A, C, C, C}}},
         {0, 1},
         {A, B, B, B, 0, 0},
         {M({0, 1}, 3, {0, 1}, 4), M({0, 1}, 2, {0, 1}, 3), M({0, 1}, 1, {0, 1}, 2), M({0, 0}, 2, {0, 1}, 1),
          M({0, 0}, 3, {0, 0}, 2), M({0, 0}, 4, {0, 0}, 3), M({0, 0}, 5, {0, 0}, 4),
          M({0, 1}, 4, {0, 1}, 5), M({0, 1}, 3, {0, 1}, 4), M({0, 1}, 2, {0, 1}, 3), M({0, 0}, 1, {0, 1}, 2),
          M({0, 0}, 2, {0, 0}, 1), M({0, 0}, 3, {0, 0}, 2), M({0, 0}, 4, {0, 0}, 3)},
         {{{0, 0}, {A, C, C, C, 0, 0}}, {{0, 1}, {A, A, A, B, B, B}}}},
        {"two plates apart, every food hops through the middle plate",
         {{{0, 0}, {A, A, A, 0, 0, 0}}, {{1, 0}, {A, B, 0, 0, 0, 0}}},
         {2, 0},
         {A, A, C, 0, 0, 0},
         {M({1, 0}, 1, {1, 0}, 2), M({2, 0}, 1, {1, 0}, 1), M({2, 0}, 2, {2, 0}, 1), M({1, 0}, 1, {0, 0}, 3),
          M({1, 0}, 2, {1, 0}, 1), M({1, 0}, 1, {1, 0}, 2), M({2, 0}, 0, {1, 0}, 1), M({1, 0}, 1, {0, 0}, 4),
          M({1, 0}, 2, {1, 0}, 1)},
         {{{0, 0}, {A, A, A, A, A, 0}}, {{1, 0}, {A, B, 0, 0, 0, 0}}, {{2, 0}, {0, C, 0, 0, 0, 0}}}},
        {"a plate that arrives with six of one type is not cleared",
         {{{0, 0}, {B, C, 0, 0, 0, 0}}},
         {0, 1},
         {A, A, A, A, A, A},
         {},
         {{{0, 0}, {B, C, 0, 0, 0, 0}}, {{0, 1}, {A, A, A, A, A, A}}}},
        {"no neighbour, no transfer", {}, {4, 3}, {A, B, 0, 0, 0, 0}, {}, {{{4, 3}, {A, B, 0, 0, 0, 0}}}},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneBoard board;
        StandPlates(board, c.board);
        EXPECT_FALSE(PlaceAndCheck(board, c.cell, Element::MakeSingle(c.placed)));
        EXPECT_EQ(Records(board.moveQueue), c.records);
        Snapshot expected;
        for (const PlateAt& p : c.after) expected[{p.cell.x, p.cell.y}] = p.items;
        EXPECT_EQ(Snap(board), expected);
    }
}

TEST(FoodTransfer, FarPlateFoodTakesTwoHopsBetweenPlates) {
    PlaneBoard board;
    StandPlates(board, {{{0, 0}, {A, A, A, 0, 0, 0}}, {{0, 2}, {A, 0, 0, 0, 0, 0}}});
    PlaceAndCheck(board, {0, 1}, Element::MakeSingle({A, B}));
    const std::vector<Rec> records = Records(board.moveQueue);
    // Up to B's removal: its food enters the new plate and is passed on into A.
    const auto removal = std::find(records.begin(), records.end(), Gone({0, 2}, -1));
    ASSERT_NE(removal, records.end());
    EXPECT_EQ(CountHops({records.begin(), removal + 1}), 1) << "B to the new plate, before B is removed";
    EXPECT_EQ(CountHops(records), 3);
    EXPECT_EQ(records[3], M({0, 1}, 1, {0, 0}, 3)) << "the new plate passes it on into A";
}

TEST(FoodTransfer, TargetIsTheNonNewPlateWithMostOfTheType) {
    PlaneBoard board;
    // Left and right both hold A; the right one holds more and receives.
    StandPlates(board, {{{1, 0}, {A, B, B, 0, 0, 0}}, {{1, 2}, {A, A, C, 0, 0, 0}}});
    PlaceAndCheck(board, {1, 1}, Element::MakeSingle({A, D}));
    EXPECT_EQ(ItemsAt(board, {1, 2}), (ElementItems{A, A, A, A, C, 0}));
    EXPECT_EQ(ItemsAt(board, {1, 1}), (ElementItems{0, D, 0, 0, 0, 0}));
}

TEST(FoodTransfer, TieOnCountGoesToTheFewestFoods) {
    PlaneBoard board;
    StandPlates(board, {{{1, 0}, {A, B, B, 0, 0, 0}}, {{1, 2}, {A, C, 0, 0, 0, 0}}});
    PlaceAndCheck(board, {1, 1}, Element::MakeSingle({A, D}));
    EXPECT_EQ(ItemsAt(board, {1, 2}).at(0), A);
    EXPECT_EQ(board.GetElement({1, 2})->GetNumByType(A), 3) << "right plate holds fewer foods and receives";
}

// ---- the chain: the limit ends it, a board it had before does not ------------

// Foods that run round for good end after the limit's re-evaluations, every
// food still on the board. The double: a full plate of D above a column
// double whose halves both hold D and E; when the count of re-evaluations
// went back to 0 at 21, the outer evaluation started a new chain for its
// other type, one level deeper each time, without end. The square: one B
// runs round four plates.
TEST(FoodTransferChain, RingsEndAtTheLimit) {
    struct Ring {
        const char* name;
        std::vector<PlateAt> board;
        Cell cell;
        ElementPtr placed;
    };
    const Ring rings[] = {
        {"a full plate above a double", {{{0, 2}, {D, D, D, D, D, D}}}, {2, 2},
         Element::MakeDouble({D, E}, {D, D, E, E, E}, false).first},
        {"a square of four plates",
         {{{0, 0}, {A, B, C, 0, 0, 0}}, {{0, 1}, {A, A, A, B, B, B}}, {{1, 1}, {A, A, A, B, B, 0}}},
         {1, 0},
         Element::MakeSingle({A, A, A, B, B, B})},
    };
    for (const Ring& ring : rings) {
        SCOPED_TRACE(ring.name);
        PlaneBoard board;
        StandPlates(board, ring.board);
        PlaceAndCheck(board, ring.cell, ring.placed);
        EXPECT_GE(board.transfer.moveCount, FoodTransfer::kReevaluateLimit) << "ended as the limit ends it";
        EXPECT_LT(board.moveQueue.Count(), 100u);
    }
}

// The right plate's B goes through the new plate into the left one. The new
// plate, no longer new and now the richest, would take those two back: the
// step is refused and the chain re-evaluates on the same board, where the
// choice passes the new plate over and the left one receives its three.
TEST(FoodTransferChain, ARefusedStepLeadsTheChainElsewhere) {
    PlaneBoard board;
    StandPlates(board, {{{1, 0}, {B}}, {{1, 2}, {B}}});
    PlaceAndCheck(board, {1, 1}, Element::MakeSingle({B, B, B}));
    EXPECT_EQ(Snap(board), (Snapshot{{{1, 0}, {B, B, B, B, B, 0}}}));
    EXPECT_EQ(Records(board.moveQueue).back(), Gone({1, 1}, -1));
}

TEST(FoodTransferChain, ChainsThatSettleEarlyAreUntouched) {
    PlaneBoard board;
    StandPlates(board, {{{0, 0}, {A, A, A, 0, 0, 0}}, {{0, 2}, {A, 0, 0, 0, 0, 0}}});
    board.PutIn({0, 1}, Element::MakeSingle({A, B}), true);
    EXPECT_EQ(board.transfer.moveCount, 2);
}

// ---- mended: no food lost or made ----------------------------------------------

// The middle plate is full with a single A: the first food it passes on is
// its own, after which it holds no A and cannot take one.
TEST(FoodTransferFaults, NoHopIntoAPlateThatJustPassedOnItsLastFoodOfTheType) {
    PlaneBoard board;
    StandPlates(board, {{{0, 0}, {A, A, A, 0, 0, 0}}, {{0, 1}, {A, B, B, B, B, B}}});
    PlaceAndCheck(board, {0, 2}, Element::MakeSingle({A, A, C}));

    EXPECT_EQ(Records(board.moveQueue), (std::vector<Rec>{M({0, 1}, 0, {0, 0}, 3)}));
    EXPECT_EQ(ItemsAt(board, {0, 0}), (ElementItems{A, A, A, A, 0, 0}));
    EXPECT_EQ(ItemsAt(board, {0, 1}), (ElementItems{0, B, B, B, B, B}));
    EXPECT_EQ(ItemsAt(board, {0, 2}), (ElementItems{A, A, C, 0, 0, 0})) << "the giver keeps both foods";
}

// ---- mended: a cleared half of a double plate ------------------------------------

TEST(FoodTransferFaults, AHalfEmptiedByTheTopUpIsNotPlaced) {
    PlaneBoard board;
    // Dragged first half below, its other half above it.
    auto [first, second] = Element::MakeDouble({A, A, A, A}, {A, A}, false);
    PlaceAndCheck(board, {1, 0}, first);

    EXPECT_EQ(Records(board.moveQueue), (std::vector<Rec>{M({0, 0}, 1, {1, 0}, 4), M({0, 0}, 0, {1, 0}, 5),
                                                          Gone({0, 0}, -1), Gone({1, 0}, A)}));
    EXPECT_FALSE(board.IsFull({0, 0})) << "no empty plate blocks the cell";
    EXPECT_FALSE(board.IsFull({1, 0}));
    EXPECT_TRUE(board.boardElements.empty());
}

// The second half, placed last, is completed by its top-up from the first
// and clears, which unlinks the first; the first is still evaluated and
// takes the right plate's B.
TEST(FoodTransferFaults, AHalfClearedByItsTopUpLeavesItsPartnerEvaluated) {
    PlaneBoard board;
    StandPlates(board, {{{1, 2}, {B}}});
    auto [first, second] = Element::MakeDouble({A, A, A, B}, {A, A, A}, true);
    PlaceAndCheck(board, {1, 1}, first);
    EXPECT_EQ(Snap(board), (Snapshot{{{1, 1}, {0, B, B, 0, 0, 0}}}));
    EXPECT_FALSE(first->isDouble);
}

} // namespace
} // namespace Proj_vemt::test
