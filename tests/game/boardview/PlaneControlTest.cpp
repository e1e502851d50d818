// The board on screen: ready plates shown from the level, placements played
// record by record, and the view-side guards (unplayable records, stale
// ready-area loads, a lone half of a double plate).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardScene.h"
#include "game/board/FoodArt.h"
#include "game/board/PlaneControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Proj_vemt {
namespace {

class PlaneControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.02);
        errors.clear();
        logId = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view message) {
            if (level == Kelvo::LogLevel::Error) errors.emplace_back(message);
        });
    }
    void TearDown() override {
        Kelvo::Log::RemoveListener(logId);
        control.reset();
        Kelvo::Engine::Reset();
    }

    void Open(PlaneControl::PlateLoader loader = {}) {
        parts = BoardScene::Build();
        control = std::make_unique<PlaneControl>(random, std::move(loader));
        control->InitPlace(parts.Table, parts.refreshPar);
        control->hooks.clean = [this](int type) { cleaned.push_back(type); };
        control->hooks.checkPass = [this] { ++passChecks; };
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
    void PlayOut() {
        for (int i = 0; i < 600 && control->isMove; ++i) Frames(1);
        Frames(40); // removals outlast the last flight
    }

    // Food types shown in the six slots of a plate object.
    static std::vector<int> Shown(const ElementEntity& entity) {
        std::vector<int> types;
        for (int slot = 0; slot < Element::itemNum; ++slot) {
            Kelvo::SceneObject* food = entity.GetChildByIndex(slot);
            types.push_back(food ? std::stoi(food->name().substr(4)) : 0);
        }
        return types;
    }
    static std::vector<int> Model(const Element& element) {
        return {element.itemArray.begin(), element.itemArray.end()};
    }

    SeededRandom random{7};
    BoardScene::Parts parts;
    std::unique_ptr<PlaneControl> control;
    std::vector<std::string> errors;
    std::vector<int> cleaned;
    int passChecks = 0;
    int logId = 0;
};

TEST_F(PlaneControlTest, LevelOneShowsItsFixedPlatesInTheThreeHolders) {
    Open();
    int shown = 0;
    control->hooks.readyShown = [&] { ++shown; };
    control->InitReadyPlane(1, {});
    ASSERT_EQ(control->ReadyElement().size(), 3u);
    const std::vector<std::vector<int>> expected = {
        {1001, 1001, 1001, 1002, 1002, 0}, {1001, 1001, 1002, 0, 0, 0}, {1001, 1001, 1001, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(parts.refreshPar->GetChild(i)->childCount(), 1);
        auto* entity = parts.refreshPar->GetChild(i)->GetChild(0)->sceneObject()->GetComponent<ElementEntity>();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->element, control->ReadyElement()[i]);
        EXPECT_EQ(Shown(*entity), expected[i]);
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(PlaneControlTest, APlacementPlaysItsFlightsOneAtATimeAndEndsMatchingTheModel) {
    Open();
    control->InitReadyPlane(1, {});
    const auto ready = control->ReadyElement();
    ASSERT_TRUE(control->PutIn(ready[0], {2, 1}));
    PlayOut();
    ASSERT_TRUE(control->PutIn(ready[1], {2, 2}));
    EXPECT_TRUE(control->isMove);

    // Mid-flight exactly one food rides above the table, off its plates.
    Frames(4);
    int flying = 0;
    for (int i = 0; i < parts.Table->childCount(); ++i) {
        Kelvo::SceneObject* child = parts.Table->GetChild(i)->sceneObject();
        if (child->name().rfind("Food", 0) == 0) {
            ++flying;
            EXPECT_GT(child->transform()->position().y, 0.1f) << "hops along an arc";
        }
    }
    EXPECT_EQ(flying, 1);

    PlayOut();
    EXPECT_FALSE(control->isMove);
    for (const ElementPtr& plate : control->board.boardElements) {
        ElementEntity* entity = control->EntityOf(plate->uid);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(Shown(*entity), Model(*plate)) << "plate at " << plate->pos.x << "," << plate->pos.y;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlaneControlTest, APlateOfSixSpinsAwayCountsAndTheReadyAreaRefills) {
    Open();
    control->InitReadyPlane(1, {});
    const auto ready = control->ReadyElement();
    ASSERT_TRUE(control->PutIn(ready[0], {2, 1}));
    PlayOut();
    ASSERT_TRUE(control->PutIn(ready[1], {0, 0}));
    PlayOut();
    // [1001 x3] beside [1001 x3, 1002 x2]: the top-up makes six and clears it.
    ASSERT_TRUE(control->PutIn(ready[2], {2, 2}));
    const int uid = ready[2]->uid;
    ElementEntity* clearing = control->EntityOf(uid);
    ASSERT_NE(clearing, nullptr);
    Kelvo::Transform* spinning = clearing->transform();
    for (int i = 0; i < 200 && cleaned.empty(); ++i) Frames(1);
    ASSERT_EQ(cleaned, std::vector<int>{1001});
    EXPECT_GE(passChecks, 1);
    Frames(10);
    EXPECT_GT(spinning->localScale().x, 1.0f) << "grows while it spins";
    PlayOut();
    EXPECT_EQ(control->CellTransform({2, 2})->sceneObject()->GetComponentInChildren<ElementEntity>(), nullptr);
    EXPECT_EQ(control->EntityOf(uid), nullptr);
    // All three used: the queue running empty filled the ready area anew.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parts.refreshPar->GetChild(i)->childCount(), 1);
}

TEST_F(PlaneControlTest, ARecordThatCannotPlayIsLoggedAndTheNextOnePlays) {
    struct Case {
        const char* name;
        std::function<MoveOperateData(PlateRef plate)> bad;
        const char* logged;
    };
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
        TearDown();
        SetUp();
        Open();
        control->InitReadyPlane(1, {});
        const ElementPtr plate = control->ReadyElement()[0];
        ASSERT_TRUE(control->PutIn(plate, {1, 1}));
        PlayOut();
        ASSERT_TRUE(errors.empty());

        control->board.moveQueue.EnqueueMove(c.bad(plate->Ref()));
        control->board.moveQueue.EnqueueMove(MoveOperateData::Remove(plate->Ref(), 1001));
        control->StartMoveQueue();
        PlayOut();
        ASSERT_EQ(errors.size(), 2u) << "the fault, then where it happened";
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_EQ(cleaned, std::vector<int>{1001}) << "the record after it still played";
        EXPECT_EQ(control->CellTransform({1, 1})->sceneObject()->GetComponentInChildren<ElementEntity>(), nullptr);
        EXPECT_FALSE(control->isMove);
        cleaned.clear();
    }
}

TEST_F(PlaneControlTest, ARefillBeforeTheLoadsAnswerDropsTheStaleOnes) {
    std::vector<std::function<void()>> pending;
    Open([&](const std::string& name, std::function<void(Kelvo::SceneObject*)> done) {
        pending.push_back([name, done] {
            done(name == "Plate" ? FoodArt::BuildPlate(nullptr) : Kelvo::SceneObject::Create(name));
        });
    });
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
    answerAll();
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Kelvo::Transform* holder = parts.refreshPar->GetChild(i);
        ASSERT_EQ(holder->childCount(), 1) << "one plate per holder";
        auto* entity = holder->GetChild(0)->sceneObject()->GetComponent<ElementEntity>();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->element, fresh[i]);
        EXPECT_EQ(control->ReadyEntityOf(*stale[i]), nullptr);
    }

    // Answers for a board that has gone are dropped too.
    control->RebuildReady();
    ASSERT_FALSE(pending.empty());
    control.reset();
    answerAll();
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parts.refreshPar->GetChild(i)->childCount(), 0);
}

TEST_F(PlaneControlTest, RemovingOneHalfOfADoubleDropsTheLinkOfTheOther) {
    const ReadyPlateRule rule{{1001, 1002, 1003}, {1, 1, 1}, {1, 1}, 100};
    for (const bool removeFirst : {true, false}) {
        SCOPED_TRACE(removeFirst ? "first half removed" : "second half removed");
        TearDown();
        SetUp();
        Open();
        control->InitReadyPlane(2, rule);
        const ElementPtr first = control->ReadyElement()[1];
        ASSERT_NE(first->OtherHalf(), nullptr) << "the middle plate is a double";
        Element& second = *first->OtherHalf();
        ASSERT_TRUE(control->PutIn(first, {2, 1}));
        PlayOut();
        ElementEntity* firstView = control->EntityOf(first->uid);
        ElementEntity* secondView = control->EntityOf(second.uid);
        if (!firstView || !secondView) GTEST_SKIP() << "the placement cleared a half";
        ASSERT_NE(firstView->transform()->Find("Link"), nullptr);

        Element& gone = removeFirst ? *first : second;
        Element& survivor = removeFirst ? second : *first;
        ElementEntity* survivorView = removeFirst ? secondView : firstView;
        control->DestroyPlate(gone);
        Frames(40);
        EXPECT_EQ(survivor.OtherHalf(), nullptr);
        EXPECT_FALSE(survivor.isDouble);
        EXPECT_EQ(survivorView->partnerUid, 0);
        EXPECT_EQ(survivorView->transform()->Find("Link"), nullptr);
        EXPECT_EQ(control->EntityOf(gone.uid), nullptr);
    }
}

} // namespace
} // namespace Proj_vemt
