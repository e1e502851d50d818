/*
 * Drives routines, which are C++ coroutines owned by a component, through engine frames and checks
 * in which frame they resume or stop. StartRoutine runs a routine at once up to its first wait,
 * and RunFrame then resumes those whose wait is over. The small coroutines here report through
 * pointers to locals of the test, which have to outlive the frames that are run. Frames have a
 * fixed length, so the expected frame numbers can be worked out by hand.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

class Host : public Component {};

// Fixed 0.1 s frames. Each routine records the frame it resumed in.
class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::setFixedStep(0.1);
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame();
    }
    Host* host = nullptr;
};

// Takes a function that makes the wait, so the wait begins inside the running routine. The
// function is passed by value and so lives in the coroutine's own frame across the suspension.
Routine WaitThenMark(std::function<detail::WaitAwaiter()> wait, std::int64_t* resumedAt) {
    co_await wait();
    *resumedAt = Time::frameCount();
}

TEST_F(RoutineTest, WaitsUnderTimeScaleZeroAndOne) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<detail::WaitAwaiter()> wait;
        std::int64_t expected; // frame it resumes in; -1: not within 10 frames
    };
    int polls = 0;
    // The routine starts after frame 1. Waits of 0.25 and 0.3 s both need three steps of 0.1 s and
    // end in frame 4. WaitUntil is first polled in frame 2, so its fifth poll falls in frame 6. At
    // scale 0 scaled time stands still, but realtime and frame waits go on.
    const Case cases[] = {
        {"frame, scale 1", 1, [] { return WaitFrame(); }, 2},
        {"frame, scale 0", 0, [] { return WaitFrame(); }, 2},
        {"end of frame", 1, [] { return WaitForEndOfFrame(); }, 2},
        {"0.25 s, scale 1", 1, [] { return WaitForSeconds(0.25); }, 4},
        {"0.3 s, scale 1 (exact sum of steps)", 1, [] { return WaitForSeconds(0.3); }, 4},
        {"0 s still waits a frame", 1, [] { return WaitForSeconds(0); }, 2},
        {"0.25 s, scale 0 never", 0, [] { return WaitForSeconds(0.25); }, -1},
        {"0.25 s realtime, scale 0", 0, [] { return WaitForSecondsRealtime(0.25); }, 4},
        {"until the 5th poll", 1, [&polls] { return WaitUntil([&polls] { return ++polls >= 5; }); }, 6},
        {"while before frame 3", 0, [] { return WaitWhile([] { return Time::frameCount() < 3; }); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh engine, since the expected values are absolute frame numbers.
        // The fixture's own SetUp and TearDown run around the loop as well, so both have to bear
        // being repeated.
        SetUp();
        polls = 0;
        Frames(1); // started on frame 1, from its Update phase onward
        Time::setTimeScale(c.timeScale);
        std::int64_t resumedAt = -1;
        host->StartRoutine(WaitThenMark(c.wait, &resumedAt));
        for (int i = 0; i < 10 && resumedAt < 0; ++i) Frames(1);
        EXPECT_EQ(resumedAt, c.expected);
        TearDown();
    }
}

// Counts before it yields, so the count is 1 right after the start and grows by one per frame.
Routine Counter(int* count) {
    while (true) {
        ++*count;
        co_yield nullptr;
    }
}

TEST_F(RoutineTest, StoppedByHandleDisableOrDestroy) {
    struct Case {
        const char* name;
        std::function<void(Host*, RoutineHandle&)> stop;
        bool stops;
        int count; // after two more frames
    };
    // The count is 3 when stop is called. Two more frames make it 5 if the routine goes on, 3 if
    // it stops at once, and 4 if the object lives to the end of one more frame.
    const Case cases[] = {
        {"by handle", [](Host* h, RoutineHandle& r) { h->StopRoutine(r); }, true, 3},
        {"all on the component", [](Host* h, RoutineHandle&) { h->StopAllRoutines(); }, true, 3},
        {"object deactivated", [](Host* h, RoutineHandle&) { h->sceneObject()->SetActive(false); }, true, 3},
        {"parent deactivated", [](Host* h, RoutineHandle&) {
             auto* parent = SceneObject::Create("Parent");
             h->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         }, true, 3},
        // Destroy waits for the end of the frame; the routine runs once more.
        {"object destroyed", [](Host* h, RoutineHandle&) { Object::Destroy(h->sceneObject()); }, true, 4},
        {"component only disabled keeps running", [](Host* h, RoutineHandle&) { h->setEnabled(false); }, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int count = 0;
        RoutineHandle handle = host->StartRoutine(Counter(&count));
        EXPECT_EQ(count, 1) << "runs to its first wait at once";
        Frames(2);
        EXPECT_EQ(count, 3);
        c.stop(host, handle);
        Frames(2);
        EXPECT_EQ(handle.running(), !c.stops);
        EXPECT_EQ(count, c.count);
        TearDown();
    }
}

// Reads self only after the first yield. StartRoutine runs the body up to that point before it
// returns, so the caller's handle is not assigned any earlier.
Routine StopsItself(Host* host, RoutineHandle* self, int* after) {
    co_yield nullptr;
    host->StopRoutine(*self);
    ++*after; // still runs to the next wait
    co_yield nullptr;
    ++*after;
}

Routine Child(int* steps) {
    co_yield nullptr;
    ++*steps;
    co_yield nullptr;
    ++*steps;
}

Routine Parent(Host* host, int* steps, std::int64_t* doneAt) {
    co_await host->StartRoutine(Child(steps));
    *doneAt = Time::frameCount();
}

// The shared pointer is a by-value parameter, so the waiting routine itself keeps the operation
// alive.
Routine AwaitOperation(std::shared_ptr<AsyncOperation> operation, std::int64_t* doneAt) {
    co_await operation;
    *doneAt = Time::frameCount();
}

// Yields first so that the exception is thrown while a frame runs and not inside StartRoutine.
Routine Throws() {
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, NestedAwaitedAndSelfStoppingRoutines) {
    int after = 0;
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(host, &self, &after));
    int steps = 0;
    std::int64_t childDoneAt = -1;
    host->StartRoutine(Parent(host, &steps, &childDoneAt));
    auto operation = std::make_shared<AsyncOperation>();
    std::int64_t operationDoneAt = -1;
    host->StartRoutine(AwaitOperation(operation, &operationDoneAt));
    Log::SetEcho(false);
    RoutineHandle failing = host->StartRoutine(Throws());

    // Child takes its two steps in frames 1 and 2, so its parent is done in frame 2. The operation
    // finishes after frame 3 and its waiter resumes in frame 4.
    Frames(3);
    operation->Finish();
    Frames(1);
    Log::SetEcho(true);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.running());
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(childDoneAt, 2) << "the parent resumes in the frame its child ends";
    EXPECT_EQ(operationDoneAt, 4);
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
    host->sceneObject()->SetActive(false);
    int count = 0;
    Log::SetEcho(false);
    RoutineHandle handle = host->StartRoutine(Counter(&count));
    Log::SetEcho(true);
    EXPECT_FALSE(handle.running());
    // On an active object this would be 1, as the body runs to its first wait at the start.
    EXPECT_EQ(count, 0);
}

} // namespace
