// The pop-in of a panel: half size to full in 0.2 s, a second call restarts
// it and drops the first one's completion, an inactive panel is switched on.
#include "game/utility/UtilityWays.h"

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using UtilityMono::UtilityWays;

class UtilityWaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.05);
        panel = Kelvo::SceneObject::Create("obj");
    }
    void TearDown() override {
        UtilityWays::ResetForTests();
        Kelvo::Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Kelvo::Engine::RunFrame();
    }
    float Scale() const { return panel->transform()->localScale().x; }

    Kelvo::SceneObject* panel = nullptr;
};

TEST_F(UtilityWaysTest, APopInRestartsFromHalfSizeAndOnlyTheLastCallCompletes) {
    panel->SetActive(false);
    int first = 0, second = 0;
    UtilityWays::Instance().UI_scaleShow(panel, [&] { ++first; });
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    Frames(2);
    EXPECT_TRUE(panel->activeSelf()) << "switched on as the tween starts";
    EXPECT_GT(Scale(), 0.5f);
    UtilityWays::Instance().UI_scaleShow(panel, [&] { ++second; });
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
