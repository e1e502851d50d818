/*
 * Runs tweens and sequences by hand: a test creates them, moves time on with Step and reads the
 * variables that the tweens write. New tweens register themselves with the one shared
 * TweenManager, so the fixture empties it before and after each test. Most tests use linear
 * tweens, whose expected values are simple proportions of the elapsed time. The later tests cover
 * callbacks that create, kill or restart tweens in the middle of an update.
 */
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvo {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Instance().KillAll(); }
    // The tweens of a test hold references to its local variables, which are gone by now. None may
    // be left for a later Update to run.
    void TearDown() override { TweenManager::Instance().KillAll(); }

    // Gives the same step as scaled and unscaled time, so both kinds of tween advance alike.
    static void Step(float dt) { TweenManager::Instance().Update(dt, dt); }

    // A linear float tween of `value` from its current value to `end`.
    std::shared_ptr<Tweener<float>> Linear(float& value, float end, float duration) {
        // Both lambdas capture the caller's variable by reference; it must live at least as long
        // as the tween can still be updated.
        auto t = Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float x = 0.0f;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 100.0f, 1.0f);
    Step(0.5f);
    // Out-quad at half time is 1 - 0.5² = 0.75, so 75; a linear default would give 50.
    EXPECT_NEAR(x, 75.0f, 1e-3f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float x = 0.0f;
    auto t = Linear(x, 10.0f, 1.0f);
    t->SetDelay(0.5f);
    Step(0.25f);
    x = 4.0f; // moved by someone else before the tween starts
    Step(0.25f);
    // The two steps of 0.25 use up the delay exactly. Had the start been read at creation it would
    // be 0; read now it is 4, and half way to 10 is then 7.
    EXPECT_FLOAT_EQ(t->StartValue(), 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float time;
        float expected;
        bool complete;
        int stepsDone;
    };
    // Each loop lasts one second. Yoyo at 1.25 is a quarter into the way back, 10 - 2.5 = 7.5. At
    // 100.5 a hundred loops are done, the next runs forward again and stands half way, at 5.
    const Case cases[] = {
        {"restart loop 2", 2, LoopType::Restart, 1.25f, 2.5f, false, 1},
        {"restart end", 2, LoopType::Restart, 2.5f, 10.0f, true, 2},
        {"yoyo forward", 3, LoopType::Yoyo, 0.5f, 5.0f, false, 0},
        {"yoyo back", 3, LoopType::Yoyo, 1.25f, 7.5f, false, 1},
        {"yoyo forward again", 3, LoopType::Yoyo, 2.25f, 2.5f, false, 2},
        {"yoyo odd count ends at the end", 3, LoopType::Yoyo, 5.0f, 10.0f, true, 3},
        {"yoyo even count ends at the start", 2, LoopType::Yoyo, 5.0f, 0.0f, true, 2},
        {"endless yoyo never completes", -1, LoopType::Yoyo, 100.5f, 5.0f, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0.0f;
        int steps = 0;
        auto t = Linear(x, 10.0f, 1.0f);
        // Auto-kill is off so that the tween is still there to be asked about its completion once
        // it has ended.
        t->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; })->SetAutoKill(false);
        // Advances in steps of 0.25, the last one cut to what remains. The small margin keeps a
        // rounding remainder from adding one more step. Times of 5.0 run on past the end, which
        // must not change the value or the step count.
        for (float done = 0.0f; done < c.time - 1e-4f; done += 0.25f) Step(std::min(0.25f, c.time - done));
        EXPECT_NEAR(x, c.expected, 1e-3f);
        EXPECT_EQ(t->IsComplete(), c.complete);
        EXPECT_EQ(steps, c.stepsDone);
        // x and steps end with this iteration, but the tween would stay in the manager because
        // auto-kill is off. Left alive, it could be updated in the next iteration through dangling
        // references.
        t->Kill();
    }
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int completes;
    };
    for (const Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "no complete");
        float x = 0.0f;
        int completes = 0, kills = 0;
        auto t = Linear(x, 10.0f, 1.0f);
        t->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
        Step(0.5f);
        // Killing with true first jumps to the end value and fires OnComplete. Without it the
        // value stays half way, at 5. OnKill fires once in both cases.
        t->Kill(c.complete);
        EXPECT_FLOAT_EQ(x, c.value);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t->IsActive());
        Step(0.5f); // a killed tween stays where it was
        EXPECT_FLOAT_EQ(x, c.value);
        t->Kill(true); // killing twice is harmless
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, AutoKillDropsTheTweenOnCompletion) {
    float x = 0.0f, y = 0.0f;
    auto killed = Linear(x, 1.0f, 0.5f);
    auto kept = Linear(y, 1.0f, 0.5f);
    kept->SetAutoKill(false);
    Step(0.6f);
    EXPECT_FALSE(killed->IsActive());
    EXPECT_TRUE(kept->IsActive());
    EXPECT_TRUE(kept->IsComplete());
    // A completed tween with auto-kill off still counts, because it waits in the manager for a
    // restart.
    EXPECT_EQ(TweenManager::Instance().Count(), 1u);
    kept->Restart();
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero) {
    float scaled = 0.0f, unscaled = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f)->SetUnscaled();
    TweenManager::Instance().Update(0.0f, 0.5f); // time scale 0: scaled dt is 0
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, PausePlayRestartAndChangeEndValue) {
    float x = 0.0f;
    auto t = Linear(x, 10.0f, 1.0f);
    Step(0.5f);
    t->Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    t->Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    t->Restart();
    // Restart writes the start value at once, without waiting for the next update.
    EXPECT_FLOAT_EQ(x, 0.0f);
    // Changes the end but keeps the start of 0 and the time already run, so half way to 20 is 10.
    t->ChangeEndValue(20.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    t->ChangeEndValue(30.0f, true); // from where it stands (10) to 30
    // With true the tween begins a full new second from 10, so half a second reaches 20. Had the
    // elapsed half second been kept, it would already be at 30.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 20.0f);
}

TEST_F(TweenTest, SequenceTimingOfAppendJoinInsertAndInterval) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<std::string> calls;
    auto seq = Sequence::Create();
    seq->Append(Linear(a, 1.0f, 1.0f))          // 0 .. 1
        ->Join(Linear(b, 1.0f, 0.5f))           // 0 .. 0.5
        ->AppendInterval(0.5f)                  // 1 .. 1.5
        ->Append(Linear(c, 1.0f, 1.0f))         // 1.5 .. 2.5
        ->Insert(0.25f, Linear(d, 1.0f, 0.5f))  // 0.25 .. 0.75
        ->InsertCallback(1.25f, [&] { calls.push_back("mid"); })
        ->AppendCallback([&] { calls.push_back("end"); });
    // Fires after the callback appended at the very end, so "end" comes before "done" in the list.
    seq->OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(TweenManager::Instance().Count(), 1u); // children belong to the sequence

    struct Sample {
        float time;
        float a, b, c, d;
        size_t calls;
    };
    // Times must ascend, as the loop steps by the difference from the sample before. At 0.5, d has
    // run 0.25 of its 0.5 seconds and stands at 0.5. At 2.5 the count goes from 1 to 3, because
    // the last callback and the completion fall in the same step.
    const Sample samples[] = {
        {0.25f, 0.25f, 0.5f, 0.0f, 0.0f, 0},
        {0.5f, 0.5f, 1.0f, 0.0f, 0.5f, 0},
        {1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0},
        {1.25f, 1.0f, 1.0f, 0.0f, 1.0f, 1},
        {1.5f, 1.0f, 1.0f, 0.0f, 1.0f, 1},
        {2.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1},
        {2.5f, 1.0f, 1.0f, 1.0f, 1.0f, 3},
    };
    float now = 0.0f;
    for (const auto& s : samples) {
        SCOPED_TRACE("t=" + std::to_string(s.time));
        Step(s.time - now);
        now = s.time;
        EXPECT_NEAR(a, s.a, 1e-4f);
        EXPECT_NEAR(b, s.b, 1e-4f);
        EXPECT_NEAR(c, s.c, 1e-4f);
        EXPECT_NEAR(d, s.d, 1e-4f);
        EXPECT_EQ(calls.size(), s.calls);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindItsChildren) {
    float x = 0.0f;
    int calls = 0;
    auto seq = Sequence::Create();
    seq->Append(Linear(x, 10.0f, 1.0f))->AppendCallback([&] { ++calls; });
    seq->SetLoops(2, LoopType::Restart);
    // One step crosses the loop boundary at 1.0: the callback fires once, the child goes back to
    // its start and then runs 0.25 of the second loop, giving 2.5.
    Step(1.25f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    EXPECT_EQ(calls, 1);
    Step(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(x, 10.0f);

    float y = 0.0f;
    auto yoyo = Sequence::Create();
    yoyo->Append(Linear(y, 10.0f, 1.0f))->SetLoops(2, LoopType::Yoyo);
    Step(1.25f);
    // The second loop plays the child backwards: 10 - 2.5 = 7.5, and it ends at the start value.
    EXPECT_NEAR(y, 7.5f, 1e-4f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(TweenTest, ChildrenWithAwkwardTimesStillComplete) {
    // 0.1 + 0.3 in float arithmetic misses the exact sum; the children must still end.
    float x = 0.0f, y = 0.0f;
    int completes = 0;
    auto seq = Sequence::Create();
    auto first = Linear(x, 1.0f, 0.3f);
    first->SetDelay(0.1f);
    first->OnComplete([&] { ++completes; });
    auto second = Linear(y, 1.0f, 0.7f);
    second->SetDelay(0.1f);
    second->OnComplete([&] { ++completes; });
    seq->Append(first)->Append(second);
    // With their delays the children need 0.4 + 0.8 = 1.2 seconds. A hundred frames make about
    // 1.67, leaving room to spare, so a child still unfinished has missed its end rather than run
    // short of time.
    for (int frame = 0; frame < 100; ++frame) Step(1.0f / 60.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    std::shared_ptr<Tweener<float>> later;
    // Completing creates a new tween: it starts with the next update, not this one.
    Linear(x, 1.0f, 0.5f)->OnComplete([&] { later = Linear(y, 1.0f, 1.0f); });
    // This tween's update kills one further down the list before it moves.
    std::shared_ptr<Tweener<float>> victim;
    // Captures victim by reference because the tween is assigned only on the next line; it must be
    // set before the first Step.
    Linear(x, 1.0f, 0.5f)->OnUpdate([&] { victim->Kill(); });
    victim = Linear(z, 1.0f, 1.0f);
    // A tween that kills itself from its own update.
    std::shared_ptr<Tweener<float>> self = Linear(w, 1.0f, 1.0f);
    // The capture is a reference, not a copy of the shared pointer, so the tween does not own
    // itself through its callback.
    self->OnUpdate([&] { self->Kill(); });

    Step(0.5f);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->IsActive());
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.0f);
    EXPECT_FALSE(self->IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Only the tween made in the callback is left: the two on x completed, and the other two were
    // killed.
    EXPECT_EQ(TweenManager::Instance().Count(), 1u);
}

TEST_F(TweenTest, KillAllInsideACallbackAlsoEndsTweensCreatedThisFrame) {
    float x = 0.0f, y = 0.0f;
    std::shared_ptr<Tweener<float>> created;
    // Created first, so its completion makes the new tween before the KillAll below runs in the
    // same update. KillAll must therefore also reach tweens that have not yet had an update.
    Linear(x, 1.0f, 0.5f)->OnComplete([&] { created = Linear(y, 1.0f, 1.0f); });
    Linear(x, 1.0f, 1.0f)->OnUpdate([] { TweenManager::Instance().KillAll(); });
    Step(0.5f);
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(TweenTest, OnCompleteMayRestartItsOwnTween) {
    float x = 0.0f;
    int completes = 0;
    std::shared_ptr<Tweener<float>> t = Linear(x, 10.0f, 1.0f);
    t->OnComplete([&] {
        // Restarting from its own completion must keep auto-kill from removing the tween. Three
        // runs of two steps use six of the eight frames, and the last completion is left alone.
        if (++completes < 3) t->Restart();
    });
    for (int frame = 0; frame < 8; ++frame) Step(0.5f);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t->IsActive()); // auto-killed after the last, unrestarted completion
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(TweenTest, EndlessTweensKeepTheirPrecisionOverDays) {
    float x = 0.0f;
    auto t = Linear(x, 10.0f, 1.0f);
    t->SetLoops(-1, LoopType::Restart);
    // Near 864000 neighbouring float values are 0.0625 apart, so a position kept in float would
    // lose frame steps of 1/60. The argument is a double. Whole loops drop out, and 0.125 of the
    // way to 10 is 1.25.
    t->Goto(10.0 * 86400.0 + 0.125); // ten days and an eighth of a loop
    EXPECT_NEAR(x, 1.25f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatOwnersTweens) {
    int owner = 0, other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Linear(a, 1.0f, 1.0f)->SetTarget(&owner);
    Linear(b, 1.0f, 1.0f)->SetTarget(&owner);
    Linear(c, 1.0f, 1.0f)->SetTarget(&other);
    // Targets are told apart by address: both ints hold 0, yet the tween of the other one
    // survives. The result is the number of tweens killed, and true also moves them to their end
    // values.
    EXPECT_EQ(TweenManager::Instance().Kill(&owner, true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(TweenManager::Instance().IsTweening(&owner));
    EXPECT_TRUE(TweenManager::Instance().IsTweening(&other));
}

TEST_F(TweenTest, RotationShortestPathAndByAnAngle) {
    struct Case {
        const char* name;
        glm::vec3 start, end;
        bool by;
        RotateMode mode;
        glm::vec3 half;
    };
    // Angles are not brought back into 0 to 360 on the way. From 350 to 10 the short way is +20,
    // half of it giving 360; from 10 to 300 it is -70, giving -25. The long way from 350 is -340,
    // giving 180. Turning by 270 from 30 gives 30 + 135 = 165.
    const Case cases[] = {
        {"shortest across 0", {0, 350, 0}, {0, 10, 0}, false, RotateMode::Shortest, {0, 360, 0}},
        {"shortest backwards", {0, 10, 0}, {0, 300, 0}, false, RotateMode::Shortest, {0, -25, 0}},
        {"beyond 360 takes the long way", {0, 350, 0}, {0, 10, 0}, false, RotateMode::Beyond360, {0, 180, 0}},
        {"by 270", {0, 30, 0}, {0, 270, 0}, true, RotateMode::Beyond360, {0, 165, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 angles = c.start;
        auto get = [&] { return angles; };
        auto set = [&](glm::vec3 v) { angles = v; };
        auto t = c.by ? Tween::RotateBy(get, set, c.end, 1.0f) : Tween::Rotate(get, set, c.end, 1.0f, c.mode);
        t->SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(angles.y, c.half.y, 1e-3f);
        t->Kill();
    }
}

TEST_F(TweenTest, PathMovesAtEvenSpeedOverItsLength) {
    glm::vec3 p(0.0f);
    // 0 -> (1,0,0) -> (1,3,0): length 4.
    Tween::Path([&] { return p; }, [&](glm::vec3 v) { p = v; }, {{1, 0, 0}, {1, 3, 0}}, 4.0f)->SetEase(Ease::Linear);
    // Length 4 in 4 seconds is one unit per second, whatever the length of a leg. After 0.5 the
    // point is at x = 0.5; after 2 it has finished the first leg and gone one unit up the second.
    // Equal time per leg would already put it at the corner only.
    Step(0.5f);
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    Step(1.5f);
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    Step(5.0f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    glm::vec3 scale(1.0f);
    auto t = Tween::To([&] { return scale; }, [&](glm::vec3 v) { scale = v; }, glm::vec3(1.0f), 1.0f);
    // Replaces the start value and writes it at once, before any update, so the old scale is not
    // seen in between.
    t->From(glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(scale.x, 0.0f);
    t->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
}

} // namespace
} // namespace Kelvo
