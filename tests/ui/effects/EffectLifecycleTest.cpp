// One effect's life on a fake clock: the timed end with one completion, an
// effect that stays until closed, flights and lines, hidden effects, and
// every way a load or an object can go wrong.
#include "tests/ui/effects/EffectRig.h"

#include "engine/scene/Object.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/effects/FlyEffect.h"
#include "ui/effects/LineEffect.h"
#include "ui/effects/UIEffect.h"

#include <glm/geometric.hpp>

namespace Framework::Testing {
namespace {

class EffectLifecycleTest : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        UseTestRows();
    }
    // Shows the number and counts its completions.
    std::shared_ptr<BaseEffect> Shown(int id, Kelvo::Transform* parent = nullptr) {
        // An unknown number gives NoEffect and Get then finds nothing, so the caller receives null
        // and should assert on it.
        const int uid = Module().Show(id, parent);
        auto effect = Module().Get(uid);
        if (!effect) return nullptr;
        // The earlier handler is kept and still runs after the count. Replacing it outright would
        // cut off whoever set it.
        auto inner = effect->onComplete;
        effect->onComplete = [this, inner](BaseEffect& done) {
            ++completions[done.UID];
            if (inner) inner(done);
        };
        return effect;
    }
    // Reading a uid that never completed yields 0, so tests can expect zero without a lookup
    // first.
    std::map<int, int> completions;
};

TEST_F(EffectLifecycleTest, ATimedEffectShowsThenEndsOnceAfterItsDuration) {
    auto effect = Shown(10); // 1.5 s
    ASSERT_TRUE(effect);
    Frame(); // loaded at once; plays on this frame
    ASSERT_TRUE(effect->IsPlaying());
    // The reference turns false once the object is destroyed, while a plain pointer would dangle
    // after the effect ends.
    Kelvo::ObjectRef<Kelvo::SceneObject> fx(effect->effectObject());
    ASSERT_TRUE(fx);
    EXPECT_TRUE(fx->activeInHierarchy());
    const int frames = FramesUntilOver(effect);
    EXPECT_EQ(frames, 75); // 1.5 s of 20 ms frames after the one it started on
    EXPECT_EQ(completions[effect->UID], 1);
    EXPECT_EQ(Module().Get(effect->UID), nullptr);
    // Over a second more gives a repeated completion the chance to show up, and the object time to
    // be destroyed.
    Frames(60);
    EXPECT_FALSE(fx);
    EXPECT_EQ(completions[effect->UID], 1);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
}

TEST_F(EffectLifecycleTest, AnEffectWithoutDurationStaysUntilClosed) {
    auto effect = Shown(11);
    // 500 frames of 20 ms are 10 s, far beyond the timed rows used here.
    Frames(500);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NE(effect->effectObject(), nullptr);
    Module().Close(effect->UID);
    Frame();
    EXPECT_TRUE(effect->IsOver());
    EXPECT_EQ(LiveObjects("TestFx"), 0);
    // Closing is a stop by the owner, not an end of the effect, so it is not reported as a
    // completion.
    EXPECT_EQ(completions[effect->UID], 0);
}

TEST_F(EffectLifecycleTest, HiddenBeforeLoadingItPlaysHiddenAndStillEnds) {
    auto effect = Shown(16); // slow template, 0.5 s
    // There is no object to hide yet. The wish has to be remembered and applied when the template
    // arrives.
    effect->SetActive(false);
    Frames(kSlowFrames);
    ASSERT_NE(effect->effectObject(), nullptr);
    EXPECT_FALSE(effect->effectObject()->activeSelf());
    Frames(2);
    // Checked a second time because starting to play must not switch the object back on.
    EXPECT_FALSE(effect->effectObject()->activeSelf());
    EXPECT_GT(FramesUntilOver(effect), 0);
    EXPECT_EQ(completions[effect->UID], 1);
}

TEST_F(EffectLifecycleTest, PlacementsAskedForBeforeTheLoadApplyWhenItArrives) {
    Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen");
    // The offset of 10 tells world and local apart. Local (1, 2, 0) lands at world (11, 2, 0),
    // while world (3, 4, 5) must stay put under the same parent.
    screen->transform()->setPosition({10, 0, 0});
    auto moved = Shown(16, screen->transform());
    auto placed = Shown(16, screen->transform());
    moved->SetWorldPosition({3, 4, 5});
    placed->SetPosition({1, 2, 0});
    Frames(kSlowFrames);
    ASSERT_NE(moved->effectObject(), nullptr);
    EXPECT_EQ(moved->effectObject()->transform()->position(), glm::vec3(3, 4, 5));
    EXPECT_EQ(placed->effectObject()->transform()->localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(placed->effectObject()->transform()->position(), glm::vec3(11, 2, 0));
    // With the object present, a new position applies at once, without waiting for a frame.
    placed->SetPosition({0, 0, 0});
    EXPECT_EQ(placed->effectObject()->transform()->position(), glm::vec3(10, 0, 0));
}

TEST_F(EffectLifecycleTest, AFlightEndsWhenItArrivesPointingAlongItsWay) {
    Kelvo::SceneObject* start = Kelvo::SceneObject::Create("Start");
    // The flight time of 0.5 s has to win over the row's duration of 10 s.
    const int uid = Module().Show(12, {}, {}, {0, 0, 0}, 0.5f, start->transform(), -1, -1); // row duration 10
    auto effect = std::dynamic_pointer_cast<FlyEffect>(Module().Get(uid));
    ASSERT_TRUE(effect);
    start->transform()->setPosition({0, 0, 0});
    // The target is changed after Show but before the first frame, so the direction must be worked
    // out when the flight sets off. From the origin, (3, 4, 0) has length 5, which gives (0.6,
    // 0.8, 0).
    effect->targetPos = {3, 4, 0};
    Frame();
    Kelvo::SceneObject* fx = effect->effectObject();
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(glm::dot(fx->transform()->up(), glm::vec3(0.6f, 0.8f, 0)), 1.0f, 1e-4f);
    Kelvo::ObjectRef<Kelvo::SceneObject> watched(fx);
    Frames(10);
    const glm::vec3 midway = watched->transform()->position();
    // Ten frames are 0.2 s of the 0.5 s flight. The wide bounds leave the pace along the way open.
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 3);
    const int frames = FramesUntilOver(effect);
    // The flight takes 25 frames of 20 ms and ten have gone, so about 15 remain. The window allows
    // for the frame it starts on and for rounding.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17); // about 0.5 s after it set off, not 10 s
    EXPECT_EQ(Module().Get(uid), nullptr);
}

TEST_F(EffectLifecycleTest, ClosingAFlightStopsItWithoutCompletion) {
    const int uid = Module().Show(12, {}, {}, {500, 0, 0}, 1.0f, nullptr, -1, -1);
    auto effect = Module().Get(uid);
    Frames(3);
    ASSERT_TRUE(effect->IsPlaying());
    Module().Close(uid);
    // A flight of 1 s needs 50 frames and only 33 have passed at the end of this wait, so the
    // effect can be over only because it was closed.
    Frames(30);
    EXPECT_TRUE(effect->IsOver());
    EXPECT_EQ(LiveObjects("TestFx"), 0);
}

TEST_F(EffectLifecycleTest, ALineSpansItsEndsInTheLineRoot) {
    UICanvas(); // overlay: world units are screen pixels
    Kelvo::SceneObject* from = Kelvo::SceneObject::Create("From");
    from->transform()->setPosition({100, 300, 0});
    const int uid = Module().Show(13, {}, {}, {100, 812, 0}, 0, from->transform(), -1, -1);
    auto effect = std::dynamic_pointer_cast<LineEffect>(Module().Get(uid));
    ASSERT_TRUE(effect);
    Frame();
    Kelvo::Transform* line = effect->effectObject()->transform();
    EXPECT_NEAR(line->localScale().y, 2.0f, 1e-4f); // 512 units of a 256-unit template
    // Stretching works along y alone, so the line keeps its thickness whatever its length.
    EXPECT_NEAR(line->localScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(line->position(), glm::vec3(100, 300, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::dot(line->up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
    // The parent passed to Show gives a line its starting point but does not become the parent of
    // its object.
    EXPECT_EQ(line->parent(), Module().LineEffectRoot()->transform());
}

// ---- failures ------------------------------------------------------------------------

TEST_F(EffectLifecycleTest, AFailedTemplateEndsTheEffectWithOneCompletion) {
    // The load fails inside Show, which is why the error is there before any frame. The completion
    // has to wait for a later frame, otherwise it would come before the counting handler is in
    // place and the count would stay 0.
    auto effect = Shown(15);
    EXPECT_TRUE(errors.Contains("Effect:template Effect/UI/Missing did not load"));
    Frame();
    EXPECT_TRUE(effect->IsOver());
    EXPECT_EQ(completions[effect->UID], 1);
    EXPECT_EQ(Module().EffectCount(), 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
}

TEST_F(EffectLifecycleTest, AnEffectDisposedWhileLoadingLeavesNothingWhenTheTemplateArrives) {
    auto closed = Shown(16);
    // Made without the module, so this one is ended through Stop on the effect itself, while the
    // other goes through the registry.
    auto stopped = BaseEffect::Create<BaseEffect>(*Module().GetEffectDataById(16), glm::vec3(0), glm::vec3(0), nullptr, true);
    Frames(2);
    Module().Close(closed->UID);
    stopped->Stop();
    // Waits past the moment the template arrives, so the late delivery meets two effects that are
    // already disposed.
    Frames(kSlowFrames + 2);
    EXPECT_EQ(LiveObjects("TestFx"), 0);
    EXPECT_TRUE(closed->IsOver());
    EXPECT_TRUE(stopped->IsOver());
    EXPECT_EQ(completions[closed->UID], 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
}

TEST_F(EffectLifecycleTest, AParentGoneDuringTheLoadEndsTheEffect) {
    Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen");
    auto effect = Shown(16, screen->transform());
    Frames(2);
    Kelvo::Object::Destroy(screen);
    Frames(kSlowFrames + 2);
    EXPECT_EQ(LiveObjects("TestFx"), 0);
    EXPECT_TRUE(effect->IsOver());
    // Unlike a close, losing the parent is not the owner's choice, so whoever waits for the
    // completion is told.
    EXPECT_EQ(completions[effect->UID], 1);
    EXPECT_EQ(Module().EffectCount(), 0);
}

TEST_F(EffectLifecycleTest, AnObjectDestroyedFromOutsideEndsTheEffect) {
    Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen");
    // This row has no timed end, so the effect can be over only because its object was destroyed.
    auto effect = Shown(11, screen->transform()); // until closed
    Frames(2);
    ASSERT_TRUE(effect->IsPlaying());
    Kelvo::Object::Destroy(screen); // the screen closes, taking the effect's object with it
    Frames(2);
    EXPECT_TRUE(effect->IsOver());
    EXPECT_EQ(completions[effect->UID], 1);
    EXPECT_EQ(Module().EffectCount(), 0);
}

TEST_F(EffectLifecycleTest, AnEffectNobodyHoldsStillPlaysToItsEnd) {
    // The shared pointer returned is dropped at the end of this statement, so from here on a
    // running effect must be kept alive by the effect system itself.
    std::weak_ptr<BaseEffect> weak = Module().CreateEffect(10, {}, {}, {}, 0, nullptr, -1, -1);
    ASSERT_FALSE(weak.expired());
    Frames(5);
    ASSERT_FALSE(weak.expired());
    EXPECT_NE(weak.lock()->effectObject(), nullptr);
    Frames(80);
    // 85 frames are more than the 75 that 1.5 s takes. The weak pointer must have expired by now,
    // which shows that the hold was released at the end.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(LiveObjects("TestFx"), 0);
}

TEST_F(EffectLifecycleTest, CreateEffectOfTheWrongClassIsLoggedAndGivesNothing) {
    // Row 10 is a UI effect, so asking for a flight gives null and an error line. The same row
    // succeeds below with its right class.
    auto wrong = Module().CreateEffect<FlyEffect>(10, nullptr, -1);
    EXPECT_EQ(wrong, nullptr);
    EXPECT_TRUE(errors.Contains("effect 10 is not of the class asked for"));
    auto right = Module().CreateEffect<UIEffect>(10, nullptr, -1);
    EXPECT_NE(right, nullptr);
}

} // namespace
} // namespace Framework::Testing
