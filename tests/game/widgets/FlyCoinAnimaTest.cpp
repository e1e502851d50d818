#include "game/widgets/FlyCoinAnima.h"

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using UtilityMono::FlyCoinAnima;

// A coin group with three coins resting at their own places and sizes, and
// a fourth switched off.
class FlyCoinAnimaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.05);
        group = Kelvo::SceneObject::Create("objFlyCoins");
        group->AddComponent<Kelvo::RectTransform>();
        for (int i = 0; i < 4; ++i) {
            Kelvo::SceneObject* coin = Kelvo::SceneObject::Create("coin", group->transform());
            auto* rect = coin->AddComponent<Kelvo::RectTransform>();
            rect->setAnchoredPosition({10.0f * static_cast<float>(i), 0.0f});
            coin->transform()->setLocalScale(glm::vec3(i == 1 ? 0.8f : 1.0f));
            coins.push_back(coin);
        }
        coins[3]->SetActive(false);
        coins[3]->GetComponent<Kelvo::RectTransform>()->setAnchoredPosition({99, 99});
    }
    void TearDown() override { Kelvo::Engine::Reset(); }
    static void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) Kelvo::Engine::RunFrame();
    }
    glm::vec2 Anchored(int i) const { return coins[i]->GetComponent<Kelvo::RectTransform>()->anchoredPosition(); }
    float Scale(int i) const { return coins[i]->transform()->localScale().x; }

    Kelvo::SceneObject* group = nullptr;
    std::vector<Kelvo::SceneObject*> coins;
};

TEST_F(FlyCoinAnimaTest, CoinsFlyThenRestAtTheirPlaceAndSizeAndTheGroupHides) {
    int started = 0, completed = 0;
    FlyCoinAnima fly(group, glm::vec3(5, 5, 0), [&] { ++started; }, [&] { ++completed; });
    fly.StartFlyCoin();
    fly.StartFlyCoin(); // one flight at a time
    EXPECT_EQ(started, 1);
    Seconds(0.3);
    EXPECT_TRUE(fly.IsFlying());
    EXPECT_LT(Scale(0), 1.0f);
    Seconds(0.6);
    EXPECT_FALSE(fly.IsFlying());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(group->activeSelf());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Anchored(i), glm::vec2(0, 0));
    }
    // The shrink is undone: a second flight starts from the resting sizes.
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(1), 0.8f);
    // The switched-off coin never flew.
    EXPECT_EQ(Anchored(3), glm::vec2(99, 99));
}

// The layout solves the rectangles again while the coins fly (a list
// scrolls, a panel resizes): the coins stay on their way, nearer the target
// than where they rest.
TEST_F(FlyCoinAnimaTest, CoinsKeepFlyingWhenTheLayoutIsSolvedAgain) {
    const glm::vec3 target(200, 120, 0);
    FlyCoinAnima fly(group, target, nullptr, nullptr);
    fly.minFlyTime = fly.maxFlyTime = 1.0f;
    const glm::vec3 rest = coins[2]->transform()->position();
    fly.StartFlyCoin();
    Seconds(0.5);
    group->GetComponent<Kelvo::RectTransform>()->Solve();
    const glm::vec3 now = coins[2]->transform()->position();
    EXPECT_LT(glm::distance(now, target), glm::distance(rest, target) * 0.7f);
    Seconds(0.6);
    EXPECT_EQ(Anchored(2), glm::vec2(0, 0));
}

TEST_F(FlyCoinAnimaTest, AKilledFlightCallsNothingAndTheNextRestoresTheFirstSizes) {
    int completed = 0;
    FlyCoinAnima fly(group, glm::vec3(5, 5, 0), nullptr, [&] { ++completed; });
    fly.StartFlyCoin();
    Seconds(0.25);
    fly.KillAnimaSqe();
    EXPECT_FALSE(fly.IsFlying());
    EXPECT_TRUE(group->activeSelf());
    EXPECT_LT(Scale(0), 1.0f); // left where the kill found it
    fly.StartFlyCoin();
    Seconds(1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(1), 0.8f);
    fly.KillAnimaSqe(); // after completion: nothing changes
    EXPECT_EQ(completed, 1);
}

TEST_F(FlyCoinAnimaTest, CoinsHeadForTheTargetObjectWhereItStandsAtTheStart) {
    Kelvo::SceneObject* target = Kelvo::SceneObject::Create("flyTarget");
    target->transform()->setPosition({30, 40, 0});
    FlyCoinAnima fly(group, target, nullptr, nullptr);
    fly.minFlyTime = fly.maxFlyTime = 0.5f;
    const glm::vec3 goal = target->transform()->position();
    const float before = glm::length(coins[0]->transform()->position() - goal);
    fly.StartFlyCoin();
    target->transform()->setPosition({-30, -40, 0}); // too late to change this flight
    Seconds(0.45);
    fly.KillAnimaSqe(); // stop just short of arriving
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::length(coins[i]->transform()->position() - goal), before * 0.25f);
    }
}

} // namespace
