// Touch on the board through the engine's input injection: drags from the
// ready area onto cells (and the drops that must snap back), the double
// plate, the hint tap, the move prop's lift and the tutorial's first steps.
#include "tests/game/boardview/BoardViewSupport.h"

#include "game/config/GameEventType.h"

namespace Proj_vemt {
namespace {

// Plays finger gestures through the input injection and checks the board model and the plate views
// side by side. A test opens the scene, deals ready plates, hooks the touch control and then drags
// or taps at screen points worked out from world positions. A release either places the plate,
// changing its cell and its parent, or puts it back where it was. OperationControl is a singleton
// whose hooks and outlines are cleared by the base TearDown, while other flags are set by the
// tests that need them.
class OperationControlTest : public test::BoardViewTest {
public:
    // Level 1's fixed plates, shown, with the touch control listening.
    void OpenLevelOne(int level = 2) {
        // The plates are level 1's whatever the argument; level only sets what the touch control
        // is told the current level is. The default of 2 keeps the level 1 tutorial out of tests
        // that are not about it.
        Open();
        control->InitReadyPlane(1, {});
        HookTouch(level);
    }
    glm::vec2 FingerOnReady(int i) const { return ScreenOf(ReadyHolder(i)->position()); }
    glm::vec2 FingerOnCell(Cell cell) const { return ScreenOf(control->CellTransform(cell)->position()); }
    // Counts active outlines, not registered ones. Null entries are skipped.
    static int Shown(const OperationControl& touch) {
        int shown = 0;
        for (const auto& outline : touch.dotLineList)
            if (outline && outline->activeSelf()) ++shown;
        return shown;
    }
    // Gives a waiting plate other contents, shown at once.
    void Refill(Element& plate, const ElementItems& items) {
        // SetItems changes the model alone; the view has to be given its foods again to match it.
        plate.SetItems(items);
        control->ReadyEntityOf(plate)->SetItem(test::BuiltAssets().spawnFood);
    }
    // A row or column double in the middle holder, its halves holding
    // foods that do not meet: a drop moves no food.
    ElementPtr ShowDouble(bool isRow) {
        control->InitReadyPlane(2, {{1001, 1002, 1003}, {1, 1, 1}, {1, 1}, 100});
        // Deals are random, so the ready area is rebuilt until its middle plate is a double in the
        // wanted direction. After 40 tries the result is null, which callers assert on.
        for (int fill = 0; fill < 40; ++fill) {
            const ElementPtr middle = control->ReadyElement()[1];
            if (middle->OtherHalf() && middle->isRow == isRow) {
                Refill(*middle, {1004, 1005});
                Refill(*middle->OtherHalf(), {1006});
                return middle;
            }
            control->RebuildReady();
        }
        return nullptr;
    }
    // Stands a ready plate on `cell` by dragging it there.
    void DropReady(int i, Cell cell) {
        // Waits until the flights and removals have played, so the next gesture meets a board at
        // rest. Tests that need the middle of an animation call Drag directly.
        Drag(FingerOnReady(i), FingerOver(cell));
        PlayOut();
    }
};

TEST_F(OperationControlTest, AReadyPlateDraggedOverAnEmptyCellIsPlacedThere) {
    OpenLevelOne();
    ASSERT_EQ(OperationControl::I().dotLineList.size(), 20u) << "every cell's outline registered, hidden";
    EXPECT_EQ(Shown(OperationControl::I()), 0);
    // Fetched before the drag, since the plate leaves its ready holder once it is placed.
    const ElementPtr plate = control->ReadyElement()[2];
    // Stays at -1 if the callback never runs, which the check for 1 would catch.
    int outlinesWhileHeld = -1;
    Kelvo::SceneObject* marked = nullptr;
    Drag(FingerOnReady(2), FingerOver({2, 1}), [&] {
        outlinesWhileHeld = Shown(OperationControl::I());
        marked = OperationControl::I().lastHold.get();
    });
    EXPECT_EQ(outlinesWhileHeld, 1);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->transform()->parent(), control->CellTransform({2, 1})) << "the outline under the plate";
    // The model and the view are checked separately: the cell must hold the element, and the
    // plate's transform must hang under that same cell.
    EXPECT_EQ(control->board.GetElement({2, 1}), plate.get());
    EXPECT_EQ(control->EntityOf(plate->uid)->transform()->parent(), control->CellTransform({2, 1}));
    EXPECT_EQ(ReadyHolder(2)->childCount(), 0);
    EXPECT_EQ(Shown(OperationControl::I()), 0) << "outlines hidden on release";
    EXPECT_EQ(OperationControl::I().dragElement.get(), nullptr);
    EXPECT_TRUE(errors->lines.empty()) << errors->lines.front();
}

TEST_F(OperationControlTest, DropsWithoutRoomSnapBackAndLeaveTheBoardAlone) {
    struct Case {
        const char* name;
        std::function<glm::vec2(OperationControlTest&)> release;
    };
    const Case cases[] = {
        {"over a full cell", [](OperationControlTest& t) { return t.FingerOver({2, 1}); }},
        {"off the board, below the ready area", [](OperationControlTest& t) { return t.FingerOnReady(1) - glm::vec2(0, 200); }},
        {"where it was picked up", [](OperationControlTest& t) { return t.FingerOnReady(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the fixture by hand so that each case has its own board. The framework's own
        // SetUp and TearDown still enclose the whole loop, so the calls stay paired. Plain members
        // such as random and cleaned are not reset by this.
        TearDown();
        SetUp();
        OpenLevelOne();
        // Fills the cell that the first case then drops onto.
        DropReady(2, {2, 1});
        const ElementPtr plate = control->ReadyElement()[1];
        const size_t standing = control->board.boardElements.size();
        Drag(FingerOnReady(1), c.release(*this));
        EXPECT_EQ(control->board.boardElements.size(), standing);
        // canMove still being true shows that the plate counts as waiting and can be dragged
        // again.
        EXPECT_TRUE(plate->canMove);
        ElementEntity* view = control->ReadyEntityOf(*plate);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->transform()->parent(), ReadyHolder(1));
        EXPECT_EQ(view->transform()->localPosition(), glm::vec3(0)) << "back in its holder";
    }
}

TEST_F(OperationControlTest, ADoublePlateNeedsTwoEmptyCellsAndIsPlacedWhole) {
    struct Case {
        const char* name;
        Cell drop;      // where the dragged (first) half is released
        Cell blocked;   // a plate stands here first; {-1, -1} for none
        bool placed;
    };
    for (const bool isRow : {true, false}) {
        // The other half lies one column left of a row double's first half,
        // one row above a column double's.
        const Cell edge = isRow ? Cell{2, 0} : Cell{0, 2};
        const Cell free = {2, 2};
        const Cell partner = isRow ? Cell{2, 1} : Cell{1, 2};
        const Case cases[] = {
            {"two empty cells", free, {-1, -1}, true},
            {"other half off the board", edge, {-1, -1}, false},
            {"other half on a full cell", free, partner, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(isRow ? "row: " : "column: ") + c.name);
            TearDown();
            SetUp();
            Open();
            // A negative row marks a case without a blocking plate. The blocker goes straight into
            // the board model, with no drag needed.
            if (c.blocked.x >= 0) control->board.SetUpPlate(c.blocked, Element::MakeSingle({1008}));
            const ElementPtr first = ShowDouble(isRow);
            ASSERT_TRUE(first) << "a double in the wanted direction";
            HookTouch();
            Kelvo::Transform* pair = ReadyHolder(1)->GetChild(0);
            // Recorded before the drag, because the failing cases compare the pair's position with
            // it exactly.
            const glm::vec3 home = pair->localPosition();
            Drag(ScreenOf(control->ReadyEntityOf(*first)->transform()->position()), FingerOver(c.drop));
            // One comparison serves both outcomes: with placed false, the drop cell must not hold
            // the first half even where that cell itself was free.
            EXPECT_EQ(control->board.GetElement(c.drop) == first.get(), c.placed);
            if (c.placed) {
                EXPECT_EQ(control->board.GetElement(partner), first->OtherHalf());
                EXPECT_EQ(control->EntityOf(first->OtherHalf()->uid)->transform()->parent(),
                          control->CellTransform(partner));
                EXPECT_EQ(ReadyHolder(1)->childCount(), 0) << "the holder goes";
                ASSERT_NE(control->EntityOf(first->uid), nullptr);
                // The bar hangs under the first half's view, so it is looked up there.
                EXPECT_NE(control->EntityOf(first->uid)->transform()->Find("Link"), nullptr) << "the bar stays";
            } else {
                EXPECT_TRUE(first->canMove);
                EXPECT_EQ(pair->localPosition(), home) << "back to its holder";
            }
        }
    }
}

// Whichever half the finger takes, a waiting double is one piece: it keeps
// its shape under the finger, goes back to its holder whole, and lands whole
// with its bar between the halves.
TEST_F(OperationControlTest, AWaitingDoublePlateMovesWholeFromEitherHalf) {
    for (const bool isRow : {true, false}) {
        for (const bool bySecond : {false, true}) {
            SCOPED_TRACE(std::string(isRow ? "row" : "column") + (bySecond ? ", by its second half" : ", by its first half"));
            TearDown();
            SetUp();
            Open();
            const ElementPtr first = ShowDouble(isRow);
            ASSERT_TRUE(first) << "a double in the wanted direction";
            HookTouch();
            // OtherHalf works from both sides. When the second half is dragged, its partner is the
            // first, and the checks below need no separate branch.
            Element& dragged = bySecond ? *first->OtherHalf() : *first;
            Element& partner = *dragged.OtherHalf();
            Kelvo::Transform* draggedView = control->ReadyEntityOf(dragged)->transform();
            Kelvo::Transform* partnerView = control->ReadyEntityOf(partner)->transform();
            const glm::vec3 start = draggedView->position();
            // The offset from the dragged half to its partner. It must be the same while the
            // finger holds the plate.
            const glm::vec3 shape = partnerView->position() - start;
            const glm::vec3 draggedHome = draggedView->localPosition();
            const glm::vec3 partnerHome = partnerView->localPosition();

            // Carried off the board and let go there.
            glm::vec3 heldShape{0};
            float carried = 0;
            Drag(ScreenOf(start), FingerOnReady(1) - glm::vec2(0, 200), [&] {
                heldShape = partnerView->position() - draggedView->position();
                carried = glm::distance(draggedView->position(), start);
            });
            // Without this check, a plate that never moved would pass the shape comparison below.
            EXPECT_GT(carried, 0.5f) << "the dragged half follows the finger";
            EXPECT_LT(glm::distance(heldShape, shape), 1e-3f) << "the other half comes along";
            EXPECT_TRUE(dragged.canMove);
            EXPECT_EQ(draggedView->localPosition(), draggedHome) << "back in its holder";
            EXPECT_EQ(partnerView->localPosition(), partnerHome) << "back in its holder";

            // Carried over two free cells and dropped.
            const Cell drop{2, 2};
            // The offset points from the dragged half to its partner. For a row double dropped on
            // {2, 2}, the partner lands on {2, 1} when the first half is dragged and on {2, 3}
            // when the second is; for a column double, on {1, 2} or {3, 2}.
            const Cell partnerCell = drop + dragged.AdjacencyDic->pos;
            int outlines = -1;
            // The same start point serves again because the first drag put the plate back in its
            // holder.
            Drag(ScreenOf(start), FingerOver(drop), [&] { outlines = Shown(OperationControl::I()); });
            EXPECT_EQ(outlines, 2) << "both cells marked while held";
            EXPECT_EQ(control->board.GetElement(drop), &dragged);
            EXPECT_EQ(control->board.GetElement(partnerCell), &partner);
            EXPECT_EQ(draggedView->parent(), control->CellTransform(drop));
            EXPECT_EQ(partnerView->parent(), control->CellTransform(partnerCell));
            ASSERT_NE(control->EntityOf(first->uid), nullptr);
            // Looked up under the first half whichever half was dragged, as the bar belongs to
            // that one.
            Kelvo::Transform* link = control->EntityOf(first->uid)->transform()->Find("Link");
            ASSERT_NE(link, nullptr) << "the bar stays";
            const glm::vec3 middle = (draggedView->position() + partnerView->position()) / 2.0f;
            EXPECT_LT(glm::distance(link->position(), middle), 0.1f) << "the bar lies between the halves";
        }
    }
}

TEST_F(OperationControlTest, TheHintWaitsForABoardPlateAndSpendsOnlyOnOne) {
    OpenLevelOne();
    DropReady(2, {2, 1});
    // Keeps the element alive after the hint takes it off the board, so its uid can still be
    // looked up at the end.
    const ElementPtr target = control->board.plane[2][1];
    test::EventCount endHint(GlobalEventType::EndHint);
    control->UseHint();

    // A drag does nothing, and a tap on a ready plate leaves the hint waiting.
    Drag(FingerOnReady(1), FingerOver({3, 3}));
    EXPECT_TRUE(control->ReadyElement()[1]->canMove);
    EXPECT_FALSE(control->board.IsFull({3, 3}));
    Tap(FingerOnReady(0));
    EXPECT_TRUE(control->isUsingHint);
    Tap(FingerOnCell({0, 0}));
    EXPECT_TRUE(control->isUsingHint) << "an empty cell is no plate";
    EXPECT_EQ(endHint.count(), 0);

    Tap(FingerOnCell({2, 1}));
    EXPECT_FALSE(control->isUsingHint);
    EXPECT_EQ(endHint.count(), 1);
    // The model is emptied at once, before PlayOut; the plate's view is checked for being gone
    // only afterwards.
    EXPECT_FALSE(control->board.IsFull({2, 1}));
    PlayOut();
    EXPECT_TRUE(cleaned.empty()) << "a hint counts toward no target";
    EXPECT_EQ(control->EntityOf(target->uid), nullptr);
}

TEST_F(OperationControlTest, AHintOnAPlateWhoseRemovalIsStillPlayingSpendsNothing) {
    OpenLevelOne();
    DropReady(0, {2, 1});
    DropReady(1, {0, 0});
    // [1001 x3] beside [1001 x3, 1002 x2]: cleared in the model at once, while
    // its plate still stands there until its flights and its spin have played.
    Drag(FingerOnReady(2), FingerOver({2, 2}));
    // The three 1001 dropped here and the three on {2, 1} make six, a full plate of one food.
    ASSERT_FALSE(control->board.IsFull({2, 2}));
    // The tap below proves something only while the removal is still playing, so the test stops
    // here if the board is already at rest.
    ASSERT_TRUE(control->isMove);
    const size_t standing = control->board.boardElements.size();
    test::EventCount endHint(GlobalEventType::EndHint);
    control->UseHint();
    Tap(FingerOnCell({2, 2}));
    EXPECT_TRUE(control->isUsingHint) << "still waiting for a plate on the board";
    EXPECT_EQ(endHint.count(), 0) << "nothing spent";
    EXPECT_EQ(control->board.boardElements.size(), standing);
    PlayOut();
    // A single entry: the clear counted once for 1001, and the hint tap added nothing.
    EXPECT_EQ(cleaned, std::vector<int>{1001});
}

TEST_F(OperationControlTest, TheMovePropMovesOnlyThePlateLiftedInThatUse) {
    OpenLevelOne();
    DropReady(2, {2, 1});
    const ElementPtr moved = control->board.plane[2][1];
    test::EventCount endMove(GlobalEventType::EndMove);

    // Dropped on a full cell it goes back and the prop stays armed.
    DropReady(1, {0, 0});
    control->UseMove();
    // Starts on a board cell, not in the ready area: with the prop armed, a standing plate can be
    // lifted.
    Drag(FingerOnCell({2, 1}), FingerOver({0, 0}));
    EXPECT_EQ(control->board.GetElement({2, 1}), moved.get());
    EXPECT_EQ(control->EntityOf(moved->uid)->transform()->localPosition(), glm::vec3(0));
    EXPECT_TRUE(control->isUsingMove);

    // There is no second UseMove before this drag, so it succeeds only because the failed drop
    // left the prop armed.
    Drag(FingerOnCell({2, 1}), FingerOver({4, 3}));
    EXPECT_FALSE(control->isUsingMove);
    EXPECT_EQ(endMove.count(), 1);
    EXPECT_FALSE(control->board.IsFull({2, 1}));
    EXPECT_EQ(control->board.GetElement({4, 3}), moved.get());
    EXPECT_EQ(control->EntityOf(moved->uid)->transform()->parent(), control->CellTransform({4, 3}));
    PlayOut();

    // The next use starts where no plate stands: nothing is lifted, above all
    // not the plate of the last use.
    control->UseMove();
    // The target {3, 0} is free, so the sole reason for nothing to land there is that no plate
    // stood under the press.
    Drag(FingerOnCell({1, 2}), FingerOver({3, 0}));
    EXPECT_EQ(control->board.GetElement({4, 3}), moved.get());
    EXPECT_FALSE(control->board.IsFull({3, 0}));
    EXPECT_EQ(endMove.count(), 1);
    // The plate on {0, 0} and the moved one on {4, 3}.
    EXPECT_EQ(control->board.boardElements.size(), 2u);
}

TEST_F(OperationControlTest, TheMovePropLiftsADoublePlateWhole) {
    Open();
    const ElementPtr pair = ShowDouble(true);
    ASSERT_TRUE(pair);
    HookTouch();
    // The first half lands on {0, 1}, so its partner takes {0, 0}, one column to the left.
    Drag(ScreenOf(control->ReadyEntityOf(*pair)->transform()->position()), FingerOver({0, 1}));
    ASSERT_EQ(control->board.GetElement({0, 1}), pair.get());
    Element* other = pair->OtherHalf();
    ASSERT_EQ(control->board.GetElement({0, 0}), other);
    PlayOut();

    control->UseMove();
    // Lifted by its other half, dropped with that half on (3, 2).
    Drag(FingerOnCell({0, 0}), FingerOver({3, 2}));
    EXPECT_FALSE(control->board.IsFull({0, 0}));
    EXPECT_FALSE(control->board.IsFull({0, 1}));
    EXPECT_EQ(control->board.GetElement({3, 2}), other);
    // The first half stays one column right of its partner: {3, 2} gives {3, 3}.
    EXPECT_EQ(control->board.GetElement({3, 3}), pair.get()) << "the pair keeps its shape";
    EXPECT_EQ(pair->OtherHalf(), other);
    EXPECT_EQ(control->EntityOf(pair->uid)->transform()->parent(), control->CellTransform({3, 3}));
    EXPECT_EQ(control->EntityOf(other->uid)->transform()->parent(), control->CellTransform({3, 2}));
}

TEST_F(OperationControlTest, LevelOneTutorialStepsOnTheFirstTwoReleases) {
    OpenLevelOne(1);
    test::EventCount next(GlobalEventType::NextGuide);
    test::EventCount end(GlobalEventType::EndGuide);
    int guideEnds = 0;
    OperationControl::I().hooks.guideEnd = [&] { ++guideEnds; };
    // These flags sit in the singleton and may be left set by an earlier test, so the tutorial is
    // put back to its start by hand.
    OperationControl::I().isFirstOperate = false;
    OperationControl::I().guideEndSent = false;
    Drag(FingerOnReady(0), FingerOnReady(0)); // snapped back: still a step
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(end.count(), 0);
    // The second release ends the tutorial and also calls the guideEnd hook, once.
    DropReady(1, {1, 1});
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(guideEnds, 1);
    DropReady(2, {3, 1});
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(end.count(), 1) << "once";
}

TEST_F(OperationControlTest, AChallengeRunOnLevelOneTakesNoTutorialSteps) {
    OpenLevelOne(1);
    test::EventCount next(GlobalEventType::NextGuide);
    test::EventCount end(GlobalEventType::EndGuide);
    bool challenge = true;
    // Captures the flag by reference, so setting it to false further down changes the answer
    // without a new hook.
    OperationControl::I().hooks.challengeRun = [&] { return challenge; };
    OperationControl::I().isFirstOperate = false;
    OperationControl::I().guideEndSent = false;
    DropReady(0, {1, 1});
    DropReady(1, {3, 1});
    // Adding the two counts checks both at once, since neither can be negative.
    EXPECT_EQ(next.count() + end.count(), 0);
    challenge = false; // level 1 again: its tutorial goes on from its first step
    DropReady(2, {2, 2});
    // The two challenge releases must not have used up the first step, so this third release sends
    // NextGuide and not yet EndGuide.
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(end.count(), 0);
}

TEST_F(OperationControlTest, OperationsAreCountedOncePerLevelStart) {
    test::EventCount first(GlobalEventType::FirstOperate);
    OperationControl& touch = OperationControl::I();
    // No board is opened here. OnInit is what lets the control hear the level state messages
    // below, and OnDispose at the end is its counterpart.
    touch.OnInit();
    // Clears what earlier tests left in the singleton's counter, so the count starts from zero.
    touch.Recycle();
    touch.AddOperateCount();
    touch.AddOperateCount();
    EXPECT_EQ(touch.CurOperateCount(), 2);
    // FirstOperate goes out for the first of the two operations, not for the second.
    EXPECT_EQ(first.count(), 1);
    Framework::MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, {1});
    EXPECT_EQ(touch.CurOperateCount(), 2) << "another state";
    Framework::MsgDispatcher::SendMessage(GlobalEventType::LevelStateChange, {0});
    // State 0 resets the counter, and the next operation counts as a first one again, bringing the
    // events to 2.
    EXPECT_EQ(touch.CurOperateCount(), 0);
    touch.AddOperateCount();
    EXPECT_EQ(first.count(), 2);
    touch.OnDispose();
}

} // namespace
} // namespace Proj_vemt
