// The board on screen: ready plates shown from the level, placements played
// record by record, and the view-side guards (unplayable records, stale
// ready-area loads, a lone half of a double plate).
#include "tests/game/boardview/BoardViewSupport.h"

namespace Proj_vemt {
namespace {

// The tests run on the board view that the base fixture opens. The helpers turn a plate object and
// a model element into lists of the same form, so the two can be compared directly.
class PlaneControlTest : public test::BoardViewTest {
protected:
    // Food types shown in the six slots of a plate object.
    static std::vector<int> Shown(const ElementEntity& entity) {
        // Reads the plate's children by slot index. A slot without a child gives 0; otherwise the
        // number follows the four-letter prefix of the object's name, so "Food1001" gives 1001. A
        // name without digits there makes std::stoi throw.
        std::vector<int> types;
        for (int slot = 0; slot < Element::itemNum; ++slot) {
            Kelvo::SceneObject* food = entity.GetChildByIndex(slot);
            types.push_back(food ? std::stoi(food->name().substr(4)) : 0);
        }
        return types;
    }
    // Slots in model order, with 0 for an empty one, which is the form Shown() returns.
    static std::vector<int> Model(const Element& element) {
        return {element.itemArray.begin(), element.itemArray.end()};
    }
    // Level 1's first plate placed and played out, its second placed: its
    // flights are about to play.
    void PlaceTheSecondPlate() {
        // Returns void because gtest's ASSERT macros can only be used in functions that return
        // void.
        Open();
        control->InitReadyPlane(1, {});
        // A copy of the list, so ready[1] still names the second plate after the first has left
        // the ready area.
        const auto ready = control->ReadyElement();
        ASSERT_TRUE(control->PutIn(ready[0], {2, 1}));
        // The first placement has to be finished here, or its movement would mix with the flights
        // the callers want to observe.
        PlayOut();
        ASSERT_TRUE(control->PutIn(ready[1], {2, 2}));
    }
};

TEST_F(PlaneControlTest, LevelOneShowsItsFixedPlatesInTheThreeHolders) {
    Open();
    int shown = 0;
    // Set before the fill, because the hook is called as part of it.
    control->hooks.readyShown = [&] { ++shown; };
    control->InitReadyPlane(1, {});
    ASSERT_EQ(control->ReadyElement().size(), 3u);
    // One row per holder in slot order, padded with 0 up to the six slots that Shown() returns.
    const std::vector<std::vector<int>> expected = {
        {1001, 1001, 1001, 1002, 1002, 0}, {1001, 1001, 1002, 0, 0, 0}, {1001, 1001, 1001, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(ReadyHolder(i)->childCount(), 1);
        auto* entity = ReadyHolder(i)->GetChild(0)->sceneObject()->GetComponent<ElementEntity>();
        ASSERT_NE(entity, nullptr);
        // Compares the element pointers and not their contents: the view has to refer to the very
        // element the ready list holds.
        EXPECT_EQ(entity->element, control->ReadyElement()[i]);
        EXPECT_EQ(Shown(*entity), expected[i]);
    }
    // Three plates give one call, so the hook reports the whole fill and not each plate.
    EXPECT_EQ(shown, 1);
}

TEST_F(PlaneControlTest, APlacementPlaysItsFlightsOneAtATimeAndEndsMatchingTheModel) {
    PlaceTheSecondPlate();
    // Already true straight after PutIn, before a frame has run.
    EXPECT_TRUE(control->isMove);

    // Mid-flight exactly one food rides above the table, off its plates.
    Frames(4);
    // A food in flight hangs directly under the table, while a resting one is a child of its
    // plate. Counting the table's own children therefore finds the flying foods alone.
    int flying = 0;
    for (int i = 0; i < holder->Table->childCount(); ++i) {
        Kelvo::SceneObject* child = holder->Table->GetChild(i)->sceneObject();
        // With start position 0, rfind can match at the very beginning only, so this is a prefix
        // test.
        if (child->name().rfind("Food", 0) == 0) {
            ++flying;
            EXPECT_GT(child->transform()->position().y, 0.1f) << "hops along an arc";
        }
    }
    EXPECT_EQ(flying, 1);

    PlayOut();
    EXPECT_FALSE(control->isMove);
    // Compared after PlayOut, since a food in mid-hop is off its plates and its slot would read 0.
    for (const ElementPtr& plate : control->board.boardElements) {
        ElementEntity* entity = control->EntityOf(plate->uid);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(Shown(*entity), Model(*plate)) << "plate at " << plate->pos.x << "," << plate->pos.y;
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors->lines.empty()) << errors->lines.front();
}

TEST_F(PlaneControlTest, ASceneUnloadDuringAHopLeavesNoTweenOnFreedObjects) {
    for (const bool boardGoesToo : {false, true}) {
        SCOPED_TRACE(boardGoesToo ? "the board is deleted too" : "the board stays");
        PlaceTheSecondPlate();
        Frames(4);
        // Without a hop under way the rest of the round would prove nothing.
        ASSERT_TRUE(control->isMove) << "a food is mid-hop";
        Kelvo::SceneManager::LoadScene("GameScene"); // the foods go first
        Frames(2);
        if (boardGoesToo) control.reset();
        // No expectation follows. The round passes by running these frames without a crash, or a
        // report from a memory checker, while the tween's remaining steps would have come due.
        Frames(60); // the hop's steps and its end touch nothing freed
    }
}

TEST_F(PlaneControlTest, APlateOfSixSpinsAwayCountsAndTheReadyAreaRefills) {
    Open();
    control->InitReadyPlane(1, {});
    // Level 1's plates in order: [1001 x3, 1002 x2], [1001 x2, 1002] and [1001 x3].
    const auto ready = control->ReadyElement();
    ASSERT_TRUE(control->PutIn(ready[0], {2, 1}));
    PlayOut();
    // The second plate goes to a far corner, so it takes no part in the clearing at {2,1} and
    // {2,2}.
    ASSERT_TRUE(control->PutIn(ready[1], {0, 0}));
    PlayOut();
    // [1001 x3] beside [1001 x3, 1002 x2]: the top-up makes six and clears it.
    ASSERT_TRUE(control->PutIn(ready[2], {2, 2}));
    // The uid is kept for the lookup at the end, when the entity itself is gone.
    const int uid = ready[2]->uid;
    ElementEntity* clearing = control->EntityOf(uid);
    ASSERT_NE(clearing, nullptr);
    Kelvo::Transform* spinning = clearing->transform();
    // Steps frame by frame and stops at the first one that reports a count, at most 200 frames on.
    // PlayOut would run past the spin that is measured next.
    for (int i = 0; i < 200 && cleaned.empty(); ++i) Frames(1);
    // Six foods leave but the list gets one entry: a cleared plate counts once, under its food
    // type.
    ASSERT_EQ(cleaned, std::vector<int>{1001});
    EXPECT_GE(passChecks, 1);
    // The plate outlives its count, so the transform taken above is still valid ten frames later.
    Frames(10);
    EXPECT_GT(spinning->localScale().x, 1.0f) << "grows while it spins";
    PlayOut();
    // The view has to be gone in both places, from the cell's scene objects and from the lookup by
    // uid.
    EXPECT_EQ(control->CellTransform({2, 2})->sceneObject()->GetComponentInChildren<ElementEntity>(), nullptr);
    EXPECT_EQ(control->EntityOf(uid), nullptr);
    // All three used: the queue running empty filled the ready area anew.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadyHolder(i)->childCount(), 1);
}

TEST_F(PlaneControlTest, ARecordThatCannotPlayIsLoggedAndTheNextOnePlays) {
    struct Case {
        const char* name;
        // A function and not a finished record, because the plate it refers to is created anew
        // inside the loop.
        std::function<MoveOperateData(PlateRef plate)> bad;
        const char* logged;
    };
    // The plate is level 1's first, with slots 0 to 4 filled and slot 5 empty. Moving from 5 finds
    // no food, moving 0 to 1 meets a taken slot, and uid 999 matches no plate, so its slot 0
    // counts as having no food.
    const std::vector<Case> cases = {
        {"no food in the source slot",
         [](PlateRef plate) { return MoveOperateData::Move(plate, 5, plate, 5); }, "no food in slot 5"},
        {"target slot taken",
         [](PlateRef plate) { return MoveOperateData::Move(plate, 0, plate, 1); }, "slot 1 is not free"},
        {"unknown plate",
         [](PlateRef plate) { return MoveOperateData::Move({999, plate.pos}, 0, plate, 5); }, "no food in slot 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest sets the fixture up once per test, so each case rebuilds it by hand.
        TearDown();
        SetUp();
        Open();
        control->InitReadyPlane(1, {});
        const ElementPtr plate = control->ReadyElement()[0];
        ASSERT_TRUE(control->PutIn(plate, {1, 1}));
        PlayOut();
        // Nothing logged so far, so the two lines counted below come from the bad record.
        ASSERT_TRUE(errors->lines.empty());

        // The records go straight into the queue, past PutIn, which is why the queue has to be
        // started by hand.
        control->board.moveQueue.EnqueueMove(c.bad(plate->Ref()));
        control->board.moveQueue.EnqueueMove(MoveOperateData::Remove(plate->Ref(), 1001));
        control->StartMoveQueue();
        PlayOut();
        ASSERT_EQ(errors->lines.size(), 2u) << "the fault, then where it happened";
        EXPECT_NE(errors->lines[0].find(c.logged), std::string::npos) << errors->lines[0];
        EXPECT_EQ(cleaned, std::vector<int>{1001}) << "the record after it still played";
        EXPECT_EQ(control->CellTransform({1, 1})->sceneObject()->GetComponentInChildren<ElementEntity>(), nullptr);
        EXPECT_FALSE(control->isMove);
        // Emptied by hand so that the next case does not start with this one's entry.
        cleaned.clear();
    }
}

TEST_F(PlaneControlTest, ARefillBeforeTheLoadsAnswerDropsTheStaleOnes) {
    // Holds back the template loads, so the test decides when they are answered.
    std::vector<std::function<void()>> pending;
    BoardAssets later = test::BuiltAssets();
    // The capture copies the real loader before the assignment replaces it; calling
    // later.loadTemplate from inside would reach this lambda again.
    later.loadTemplate = [&pending, now = later.loadTemplate](const std::string& name, BoardAssets::Done done) {
        // The name arrives as a reference and is copied, since the caller's string may be gone
        // when the answer is given.
        pending.push_back([now, name, done] { now(name, done); });
    };
    Open(later);
    // An answer may ask for another load, which is added to pending. Each batch is therefore moved
    // out before it is run, so the loop does not walk a vector that grows, and the outer loop
    // repeats until no request is left.
    auto answerAll = [&] {
        while (!pending.empty()) {
            auto batch = std::move(pending);
            pending.clear();
            for (auto& answer : batch) answer();
        }
    };
    control->InitReadyPlane(1, {});
    const auto stale = control->ReadyElement();
    control->InitReadyPlane(1, {});
    const auto fresh = control->ReadyElement();
    // Answers come in the order asked: those of the first fill, now stale, before those of the
    // second.
    answerAll();
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Kelvo::Transform* holder = ReadyHolder(i);
        // If the stale answers were still used, each holder would end up with two plates.
        ASSERT_EQ(holder->childCount(), 1) << "one plate per holder";
        auto* entity = holder->GetChild(0)->sceneObject()->GetComponent<ElementEntity>();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->element, fresh[i]);
        EXPECT_EQ(control->ReadyEntityOf(*stale[i]), nullptr);
    }

    // Answers for a board that has gone are dropped too.
    control->RebuildReady();
    // The rebuild must have asked for loads, or there would be no late answer to drop.
    ASSERT_FALSE(pending.empty());
    control.reset();
    answerAll();
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadyHolder(i)->childCount(), 0);
}

TEST_F(PlaneControlTest, RemovingOneHalfOfADoubleDropsTheLinkOfTheOther) {
    const ReadyPlateRule rule{{1001, 1002, 1003}, {1, 1, 1}, {1, 1}, 100};
    // The number encodes both choices: 0 revive and first half, 1 revive and second, 2 hint and
    // first, 3 hint and second.
    for (const int removal : {0, 1, 2, 3}) {
        // Revive or hint, on the first or the second half.
        const bool byHint = removal >= 2;
        const bool removeFirst = removal % 2 == 0;
        SCOPED_TRACE(std::string(byHint ? "hint: " : "revive: ") + (removeFirst ? "first half" : "second half"));
        TearDown();
        SetUp();
        Open();
        control->InitReadyPlane(2, rule);
        const ElementPtr first = control->ReadyElement()[1];
        ASSERT_NE(first->OtherHalf(), nullptr) << "the middle plate is a double";
        // Fetched now, because the removal cuts the link that leads to it.
        Element& second = *first->OtherHalf();
        ASSERT_TRUE(control->PutIn(first, {2, 1}));
        PlayOut();
        ElementEntity* firstView = control->EntityOf(first->uid);
        ElementEntity* secondView = control->EntityOf(second.uid);
        // With a half already cleared there is no pair left to split. GTEST_SKIP returns from the
        // whole test, not just from this round.
        if (!firstView || !secondView) GTEST_SKIP() << "the placement cleared a half";
        ASSERT_NE(firstView->transform()->Find("Link"), nullptr);

        Element& gone = removeFirst ? *first : second;
        Element& survivor = removeFirst ? second : *first;
        ElementEntity* survivorView = removeFirst ? secondView : firstView;
        if (byHint) {
            // The hint is switched on first; HintClean then names the plate to take.
            control->UseHint();
            ASSERT_TRUE(control->HintClean(gone));
            PlayOut();
        } else {
            control->DestroyPlate(gone);
            Frames(40);
        }
        // The pair is recorded in the model (OtherHalf, isDouble) and in the view (partnerUid, the
        // "Link" child), and the survivor has to lose all of it.
        EXPECT_EQ(survivor.OtherHalf(), nullptr);
        EXPECT_FALSE(survivor.isDouble);
        EXPECT_EQ(survivorView->partnerUid, 0);
        EXPECT_EQ(survivorView->transform()->Find("Link"), nullptr);
        EXPECT_EQ(control->EntityOf(gone.uid), nullptr);
    }
}

} // namespace
} // namespace Proj_vemt

namespace Proj_vemt {
namespace {

// Reuses the fixture and its helpers while the prop tests get a suite name of their own.
class BoardPropsTest : public PlaneControlTest {};

TEST_F(BoardPropsTest, ReviveClearsAPlateWithItsNeighboursWithoutCounting) {
    struct Case {
        const char* name;
        std::vector<Cell> plates;
        // Bounds and not one number, since the plate that goes may have more or fewer neighbours:
        // a corner of a full board gives 1 + 2 = 3, an inner cell 1 + 4 = 5.
        size_t minGone, maxGone;
    };
    std::vector<Cell> all;
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y) all.push_back({x, y});
    const Case cases[] = {
        {"one plate", {{3, 2}}, 1, 1},
        {"two apart", {{0, 0}, {4, 3}}, 1, 1},
        {"full board: a plate and its two to four neighbours", all, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open();
        EXPECT_FALSE(control->UseReviveProp()) << "an empty board has nothing to clear";
        control->InitReadyPlane(1, {});
        for (size_t i = 0; i < c.plates.size(); ++i) {
            // The view's plates come from the ready area, one fill per plate.
            const ElementPtr plate = control->ReadyElement()[i % 3];
            // One food per plate, cycling through eight types: i = 0 gives 1001, i = 7 gives 1008
            // and i = 8 gives 1001 again.
            plate->SetItems({static_cast<int>(1001 + i % 8)});
            ASSERT_TRUE(control->PutIn(plate, c.plates[i]));
            // No frame runs inside this loop, so the refill that follows an emptied queue does not
            // come; after each third plate the area is filled by hand.
            if (i % 3 == 2) control->RebuildReady();
        }
        PlayOut();
        const size_t before = control->board.boardElements.size();
        // Makes sure no plate was cleared while the board was being filled, which would blur the
        // count of removed ones.
        ASSERT_EQ(before, c.plates.size());
        ASSERT_TRUE(control->UseReviveProp());
        // The model drops the plates at once, so this is measured before PlayOut; the view catches
        // up while the queue plays.
        const size_t gone = before - control->board.boardElements.size();
        EXPECT_GE(gone, c.minGone);
        EXPECT_LE(gone, c.maxGone);
        PlayOut();
        EXPECT_TRUE(cleaned.empty()) << "no target counted";
        // Counts the table's children that contain a plate, as a cell without one is still a
        // child.
        int shown = 0;
        for (int i = 0; i < holder->Table->childCount(); ++i)
            if (holder->Table->GetChild(i)->sceneObject()->GetComponentInChildren<ElementEntity>()) ++shown;
        EXPECT_EQ(shown, static_cast<int>(control->board.boardElements.size())) << "the removed plates went away";
    }
}

TEST_F(BoardPropsTest, RefreshReplacesTheWaitingPlates) {
    Open();
    control->InitReadyPlane(2, {{1001, 1002, 1003}, {1, 1, 1}, {1, 1}, 0});
    // The copied pointers keep the old elements for the comparison with the new ones.
    const auto before = control->ReadyElement();
    // Leaves the first holder without a plate, so the refresh has to fill all three and not just
    // swap the two still waiting.
    ASSERT_TRUE(control->PutIn(before[0], {0, 0}));
    EXPECT_TRUE(control->UseRefresh());
    Frames(1);
    const auto after = control->ReadyElement();
    ASSERT_EQ(after.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(after[i], before[i]);
        ASSERT_EQ(ReadyHolder(i)->childCount(), 1) << "one plate per holder, the old ones gone";
        EXPECT_EQ(ReadyHolder(i)->GetChild(0)->sceneObject()->GetComponent<ElementEntity>()->element, after[i]);
    }
    // The same pointer as before, so the placed plate was neither replaced nor copied.
    EXPECT_EQ(control->board.GetElement({0, 0}), before[0].get()) << "the board keeps its plates";
}

} // namespace
} // namespace Proj_vemt
