// The plate model: slot rules, gap closing, clearing, double-plate links.
#include "BoardTestSupport.h"

#include "game/board/Element.h"
#include "game/board/MoveQueue.h"
#include "game/board/PlaneBoard.h"

#include <gtest/gtest.h>

#include <string>

namespace Proj_vemt::test {
namespace {

// Moves inside one plate at cell (0, 0), as queued.
struct Shift {
    // Slot indexes within a plate, 0 to 5. The cells of the record are dropped, so this form only
    // suits tests in which a single plate moves its own foods.
    int from;
    int to;
    // Whole lists are compared with this, so a test fails on a wrong order or an extra shift as
    // well as on a wrong slot.
    friend bool operator==(const Shift&, const Shift&) = default;
};

// Keeps the queue's order, which matters: each shift must find its target slot already free when
// the records are played one after another.
std::vector<Shift> Shifts(const MoveQueue& queue) {
    std::vector<Shift> shifts;
    for (const Rec& r : Records(queue)) shifts.push_back({r.fromIndex, r.toIndex});
    return shifts;
}

// A type of which the plate holds no food, or a plate with no room, is expected to give index -1,
// an unchanged plate and no shifts.
struct PutInCase {
    const char* name;
    ElementItems before;
    int type;
    int index;
    ElementItems after;
    std::vector<Shift> shifts;
};

// The new food goes right behind the last one of its type, counting slot 0 as following slot 5.
// With {A, B, C, C, 0, 0} and A the target is slot 1, which is taken; the first free slot after it
// is 4, so 3, 2 and 1 each move up by one, highest first, and A drops into slot 1.
TEST(ElementPutIn, SlotCasesWithWrapAndShift) {
    const PutInCase cases[] = {
        {"after the last of its type, pushing the rest on", {A, B, 0, 0, 0, 0}, A, 1, {A, A, B, 0, 0, 0}, {{1, 2}}},
        {"into a free slot", {A, A, B, 0, 0, 0}, B, 3, {A, A, B, B, 0, 0}, {}},
        {"after a leading gap", {0, B, B, 0, 0, 0}, B, 3, {0, B, B, B, 0, 0}, {}},
        {"last of its type in slot 5 wraps to slot 0", {0, B, B, B, B, B}, B, 0, {B, B, B, B, B, B}, {}},
        {"several foods shift, last slot first", {A, B, C, C, 0, 0}, A, 1, {A, A, B, C, C, 0}, {{3, 4}, {2, 3}, {1, 2}}},
        {"a shift that wraps out of slot 5", {0, A, A, B, C, D}, A, 3, {D, A, A, A, B, C}, {{5, 0}, {4, 5}, {3, 4}}},
        // The run wraps into slot 0, which is taken: it moves on to slot 1
        // first, so no food is written over.
        {"a wrapped run moves on past slot 0", {A, 0, B, B, B, A}, B, 5, {A, A, B, B, B, B}, {{0, 1}, {5, 0}}},
        {"wrapping into a taken slot 0", {C, 0, B, B, B, A}, A, 0, {A, C, B, B, B, A}, {{0, 1}}},
        {"a type the plate lacks", {A, B, 0, 0, 0, 0}, C, -1, {A, B, 0, 0, 0, 0}, {}},
        {"a full plate", {A, A, A, B, B, B}, A, -1, {A, A, A, B, B, B}, {}},
    };
    for (const PutInCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Plate and queue are new for each case, so the shifts compared below come from this one
        // call.
        ElementPtr plate = Element::MakeSingle(c.before);
        MoveQueue queue;
        EXPECT_EQ(plate->PutIn(c.type, queue), c.index);
        EXPECT_EQ(plate->itemArray, c.after);
        EXPECT_EQ(Shifts(queue), c.shifts);
    }
}

// The index is the slot that PutOut empties, or -1 if the type is absent. The array and the shifts
// describe the plate after CheckOrder has run as well.
struct PutOutCase {
    const char* name;
    ElementItems before;
    int type;
    int index;
    ElementItems afterOrder;
    std::vector<Shift> shifts;
};

// In {A, B, C, D, E, A} taking B empties slot 1; slots 2 to 5 then each move down by one, lowest
// first, and slot 5 ends up free. A gap in front of the first food is no gap inside the run, so it
// causes no shift.
TEST(ElementPutOut, TakesTheLastOfItsTypeThenOrderClosesGaps) {
    const PutOutCase cases[] = {
        {"a gap inside the run closes", {A, B, C, 0, 0, 0}, B, 1, {A, C, 0, 0, 0, 0}, {{2, 1}}},
        {"a leading gap stays", {A, B, B, 0, 0, 0}, A, 0, {0, B, B, 0, 0, 0}, {}},
        {"the highest slot of the type goes", {A, B, A, B, 0, 0}, A, 2, {A, B, B, 0, 0, 0}, {{3, 2}}},
        {"a gap travels to the end of the run", {A, B, C, D, E, A}, B, 1, {A, C, D, E, A, 0},
         {{2, 1}, {3, 2}, {4, 3}, {5, 4}}},
        {"a type the plate lacks", {A, B, 0, 0, 0, 0}, C, -1, {A, B, 0, 0, 0, 0}, {}},
    };
    for (const PutOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ElementPtr plate = Element::MakeSingle(c.before);
        MoveQueue queue;
        // PutOut only empties the slot and is given no queue. All shifts seen here therefore come
        // from CheckOrder, which has to follow it.
        EXPECT_EQ(plate->PutOut(c.type), c.index);
        plate->CheckOrder(queue);
        EXPECT_EQ(plate->itemArray, c.afterOrder);
        EXPECT_EQ(Shifts(queue), c.shifts);
    }
}

// After A leaves, the plate is {0, B, B, 0, 0, 0}. The last B is in slot 2, so the next one goes
// to slot 3 and the free slot 0 is not used.
TEST(ElementPutOut, LaterPutInFillsBehindALeadingGap) {
    ElementPtr plate = Element::MakeSingle({A, B, B, 0, 0, 0});
    MoveQueue queue;
    plate->PutOut(A);
    plate->CheckOrder(queue);
    EXPECT_EQ(plate->PutIn(B, queue), 3);
    EXPECT_EQ(plate->itemArray, (ElementItems{0, B, B, B, 0, 0}));
}

// Empty slots between foods count for nothing. The type list follows first appearance and names B
// once, although it fills slots 0 and 2.
TEST(ElementContent, CountsAndTypeList) {
    ElementPtr plate = Element::MakeSingle({B, A, B, 0, C, 0});
    EXPECT_FALSE(plate->CheckIsFull());
    EXPECT_EQ(plate->GetItemNum(), 4);
    EXPECT_EQ(plate->GetNumByType(B), 2);
    EXPECT_EQ(plate->typeNum, 3);
    EXPECT_EQ(plate->GetTypeList(), (std::vector<int>{B, A, C}));
    EXPECT_TRUE(Element::MakeSingle({})->GetTypeList().empty());
    EXPECT_TRUE(Element::MakeSingle({A, A, A, B, B, B})->CheckIsFull());
}

// ---- clearing ----------------------------------------------------------------

class ElementClean : public ::testing::Test {
protected:
    // SetUpPlate puts the plate down without queueing a record, so the tests can compare the
    // board's whole queue. The returned pointer keeps the plate usable after the board has let go
    // of it.
    ElementPtr Stand(const ElementItems& items) {
        ElementPtr plate = Element::MakeSingle(items);
        board.SetUpPlate({2, 1}, plate);
        return plate;
    }
    PlaneBoard board;
};

// The sixth A goes in through a scratch queue, which leaves the removal as the sole record in the
// board's own queue.
TEST_F(ElementClean, SixOfOneTypeClearsWithItsType) {
    ElementPtr plate = Stand({A, A, A, A, A, 0});
    MoveQueue scratch;
    EXPECT_FALSE(plate->CheckCanClean(A, board));
    plate->PutIn(A, scratch);
    EXPECT_TRUE(plate->CheckCanClean(A, board));
    EXPECT_FALSE(board.IsFull({2, 1})) << "the cell is free before the removal plays";
    EXPECT_TRUE(board.boardElements.empty());
    EXPECT_EQ(Records(board.moveQueue), (std::vector<Rec>{Gone({2, 1}, A)}));
}

// A full plate is not enough: all six foods must be of the type asked for.
TEST_F(ElementClean, MixedOrMissingTypeDoesNotClear) {
    EXPECT_FALSE(Stand({A, A, A, B, B, B})->CheckCanClean(A, board));
    EXPECT_FALSE(board.GetElement({2, 1})->CheckCanClean(C, board)) << "a plate without the type stays";
    EXPECT_TRUE(board.moveQueue.Empty());
}

// Type -1 in the record marks a plate that went because it was empty, not because six of a type
// met.
TEST_F(ElementClean, AnEmptiedPlateClearsWithoutType) {
    ElementPtr plate = Stand({A, 0, 0, 0, 0, 0});
    EXPECT_FALSE(plate->CheckSelfClean(board));
    plate->PutOut(A);
    EXPECT_TRUE(plate->CheckSelfClean(board));
    EXPECT_EQ(Records(board.moveQueue), (std::vector<Rec>{Gone({2, 1}, -1)}));
}

// The second call finds the plate off the board and must queue nothing, or the same plate would be
// removed twice in play.
TEST_F(ElementClean, APlateOffTheBoardIsNotClearedTwice) {
    ElementPtr plate = Stand({A, A, A, A, A, A});
    plate->Clean(A, board);
    plate->Clean(A, board);
    EXPECT_EQ(board.moveQueue.Count(), 1u);
}

// ---- double plates -----------------------------------------------------------

TEST(ElementDouble, HalvesLinkWithTheirOffsets) {
    for (bool isRow : {true, false}) {
        SCOPED_TRACE(isRow ? "row" : "column");
        auto [first, second] = Element::MakeDouble({A}, {B}, isRow);
        EXPECT_TRUE(first->isDouble && second->isDouble);
        EXPECT_EQ(first->isRow, isRow);
        EXPECT_EQ(first->OtherHalf(), second.get());
        EXPECT_EQ(second->OtherHalf(), first.get());
        // The stored offset is the step from a half to its partner. A row double with its first
        // half at (2, 2) has the second at (2, 2) + (0, -1) = (2, 1), and the second half's offset
        // leads back.
        EXPECT_EQ(first->AdjacencyDic->pos, isRow ? (Cell{0, -1}) : (Cell{-1, 0}));
        EXPECT_EQ(second->AdjacencyDic->pos, isRow ? (Cell{0, 1}) : (Cell{1, 0}));
    }
}

// Once the inner block ends, the second half has no owner left but the link held by the first,
// which the weak pointer makes visible.
TEST(ElementDouble, EitherHalfKeepsTheOtherAlive) {
    std::weak_ptr<Element> watch;
    ElementPtr kept;
    {
        auto [first, second] = Element::MakeDouble({A}, {B}, true);
        watch = second;
        kept = first;
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(kept->OtherHalf()->itemArray[0], B);
}

TEST(ElementDouble, DestroyingOneHalfLeavesThePartnerAPlainPlate) {
    PlaneBoard board;
    auto [first, second] = Element::MakeDouble({A}, {B}, false);
    board.SetUpPlate({1, 0}, first);
    board.SetUpPlate({2, 0}, second);
    second->Destroy(board);
    EXPECT_FALSE(board.IsFull({2, 0}));
    EXPECT_FALSE(first->isDouble);
    EXPECT_EQ(first->OtherHalf(), nullptr);
    EXPECT_TRUE(board.moveQueue.Empty()) << "Destroy queues nothing";
}

// Whichever way a half leaves the board, the other never links to it.
TEST(ElementDouble, EveryWayOffTheBoardUnlinksTheOtherHalf) {
    struct Case {
        const char* name;
        ElementItems gone;
        // The lambdas capture nothing, so they convert to this plain function pointer. Each one
        // needs matching contents in the leaving half: six A for CheckCanClean, none for
        // CheckSelfClean.
        void (*leave)(Element&, PlaneBoard&);
    };
    const Case cases[] = {
        {"revive's removal", {A}, [](Element& e, PlaneBoard& b) { e.Destroy(b); }},
        {"six of a kind", {A, A, A, A, A, A}, [](Element& e, PlaneBoard& b) { e.CheckCanClean(A, b); }},
        {"emptied", {}, [](Element& e, PlaneBoard& b) { e.CheckSelfClean(b); }},
        {"hint", {A}, [](Element& e, PlaneBoard& b) { e.Clean(-1, b); }},
    };
    for (const Case& c : cases) {
        for (const bool firstGoes : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (firstGoes ? ", first half" : ", second half"));
            PlaneBoard board;
            auto [first, second] = firstGoes ? Element::MakeDouble(c.gone, {B}, true) : Element::MakeDouble({B}, c.gone, true);
            board.SetUpPlate({2, 2}, first);
            board.SetUpPlate({2, 1}, second);
            // References are enough, since first and second own both halves until the end of the
            // pass.
            Element& gone = firstGoes ? *first : *second;
            Element& kept = firstGoes ? *second : *first;
            c.leave(gone, board);
            // Stops here if the half did not leave, because the checks on its partner would then
            // say nothing about leaving.
            ASSERT_FALSE(board.GetElementIsAlive(gone));
            EXPECT_TRUE(board.GetElementIsAlive(kept));
            EXPECT_EQ(kept.OtherHalf(), nullptr);
            EXPECT_FALSE(kept.isDouble);
        }
    }
}

} // namespace
} // namespace Proj_vemt::test
