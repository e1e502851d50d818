// The scene-switch fade: real-time fades under time scale 0, the overlay
// swallowing input while covered, requests in the same direction calling
// back at once, and a rebuilt view after its object was destroyed.
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/TransitionAnima.h"

#include <gtest/gtest.h>

namespace Framework {
namespace {

// Steps the fade in fixed 20 ms frames with the time scale at 0, so any progress must come from
// unscaled time. The view is a singleton reached through I(), which builds it when none is alive;
// the helpers go through it too and may therefore create it. Resetting the engine around each test
// is what makes a test start without a view from the one before.
class TransitionAnimaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::UIComponents::Register();
        Kelvo::Time::setFixedStep(0.02);
        Kelvo::Time::setTimeScale(0);
    }
    void TearDown() override {
        // The time scale is global, so it is put back for tests that follow.
        Kelvo::Time::setTimeScale(1);
        Kelvo::Engine::Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Kelvo::Engine::RunFrame();
    }
    // The search has to reach a disabled overlay as well, because Show leaves the image and
    // raycaster disabled at its end.
    static Kelvo::Image* Overlay() { return TransitionAnima::I().GetComponentInChildren<Kelvo::Image>(true); }
    static Kelvo::GraphicRaycaster* Raycaster() {
        return TransitionAnima::I().GetComponentInChildren<Kelvo::GraphicRaycaster>(true);
    }
};

TEST_F(TransitionAnimaTest, HideAndShowFadeInRealTimeWhilePaused) {
    TransitionAnima& view = TransitionAnima::I();
    EXPECT_EQ(view.sceneObject()->name(), "TransitionAnimaView");
    EXPECT_EQ(view.GetComponent<Kelvo::Canvas>()->sortingOrder, 9999);
    EXPECT_EQ(Overlay()->sceneObject()->name(), "imgObj");
    int covered = 0, uncovered = 0;
    view.Hide([&] { ++covered; });
    // 10 frames are 0.2 s, partway through the 0.5 s fade; the 20 below bring it to 0.6 s, past
    // the end.
    Frames(10);
    EXPECT_EQ(covered, 0);
    EXPECT_GT(Overlay()->color.a, 0.1f);
    Frames(20);
    EXPECT_EQ(covered, 1) << "0.5 s of real time at time scale 0";
    EXPECT_FLOAT_EQ(Overlay()->color.a, 1.0f);
    EXPECT_TRUE(Raycaster()->enabled()) << "covered: input is swallowed";
    view.Show([&] { ++uncovered; });
    // Still fully black right after the call: the fade back starts from covered and moves with the
    // frames.
    EXPECT_FLOAT_EQ(Overlay()->color.a, 1.0f);
    Frames(30);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FLOAT_EQ(Overlay()->color.a, 0.0f);
    EXPECT_FALSE(Raycaster()->enabled());
    EXPECT_FALSE(Overlay()->enabled());
    EXPECT_EQ(TransitionAnima::curType(), TransitionAnimaType::Show);
}

TEST_F(TransitionAnimaTest, ARequestInTheSameDirectionCallsBackAtOnce) {
    int calls = 0;
    TransitionAnima::I().Hide([&] { ++calls; });
    // The different amounts tell the callbacks apart: 10 at once comes from this call, and 11
    // later shows that the first fade kept its own callback and ran it once.
    TransitionAnima::I().Hide([&] { calls += 10; });
    EXPECT_EQ(calls, 10) << "the second Hide does not wait for the first fade";
    Frames(30);
    EXPECT_EQ(calls, 11);
}

TEST_F(TransitionAnimaTest, ShowBeforeAnyHideJumpsToBlackAndClears) {
    bool done = false;
    TransitionAnima::I().Show([&] { done = true; });
    // With nothing covered yet, Show starts from full black instead of finishing immediately, so
    // its callback also arrives after a fade.
    EXPECT_FLOAT_EQ(Overlay()->color.a, 1.0f);
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Overlay()->enabled());
}

TEST_F(TransitionAnimaTest, ADestroyedViewIsBuiltAgainFromNone) {
    // Leaves the direction at Hide before the view is destroyed. Had that survived the rebuild,
    // the Hide below would count as a repeat and call back at once.
    TransitionAnima::I().Hide(nullptr);
    Kelvo::Object::Destroy(TransitionAnima::I().sceneObject());
    // The destroy request takes effect during this frame, so I() must be asked for the view again
    // afterwards.
    Frames(1);
    TransitionAnima& rebuilt = TransitionAnima::I();
    EXPECT_TRUE(rebuilt.alive());
    EXPECT_EQ(TransitionAnima::curType(), TransitionAnimaType::None);
    int calls = 0;
    rebuilt.Hide([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "a fresh view fades again";
    Frames(30);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Framework
