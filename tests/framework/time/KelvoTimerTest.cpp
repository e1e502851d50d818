#include "TimeModuleFixture.h"

#include <stdexcept>

using namespace Framework;
using Framework::Testing::TimeModuleFixture;

namespace {

using KelvoTimers = TimeModuleFixture;

TEST_F(KelvoTimers, OneShotWithProgressAndCompanion) {
    std::vector<float> progress;
    int completed = 0, seconds = 0;
    int id = time->AddKelvoTimer(2.0f, false, [&] { ++completed; }, [&](float t) { progress.push_back(t); },
                                 [&] { ++seconds; });
    Frame(16); // queued timers move in at this update and advance already
    for (int i = 0; i < 4; ++i) Frame(500);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_NEAR(progress.back(), 2.016f, 1e-4); // includes the current frame
    EXPECT_EQ(seconds, 2);
    // The companion stops with the main timer.
    Frames(6, 500);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(seconds, 2);
    EXPECT_GT(id, 0);
}

TEST_F(KelvoTimers, RepeatingCatchesUpOnePeriodPerUpdate) {
    int fired = 0;
    time->AddKelvoEverySecondTimer(true, [&] { ++fired; });
    Frame(16);
    Frame(900, 3.0); // 2.7 s of scaled time in one frame
    EXPECT_EQ(fired, 1);
    Frame(16);
    EXPECT_EQ(fired, 2);
}

// Mended: with a carried-over excess, a scaled repeating timer went on
// firing every frame while the time scale was 0.
TEST_F(KelvoTimers, NothingFiresWhileTimeStands) {
    int fired = 0;
    time->AddKelvoEverySecondTimer(true, [&] { ++fired; });
    Frame(16);
    Frame(900, 5.0); // 4.5 s: fires once, keeps 3.5 s
    EXPECT_EQ(fired, 1);
    Frames(10, 16, 0.0);
    EXPECT_EQ(fired, 1);
    Frame(16);
    EXPECT_EQ(fired, 2);
}

TEST_F(KelvoTimers, RealTimeSkipsLongFramesAndFocusLoss) {
    int fired = 0;
    time->AddKelvoTimer(1.0f, false, [&] { ++fired; });
    Frame(16);
    Frame(5000);
    EXPECT_EQ(fired, 0);
    MsgDispatcher::SendMessage("GF_GameFocus", {false});
    Frames(3, 500);
    EXPECT_EQ(fired, 0);
    MsgDispatcher::SendMessage("GF_GameFocus", {true});
    Frames(2, 500);
    EXPECT_EQ(fired, 1);
}

TEST_F(KelvoTimers, RemovedFromOwnHandlerGetsNoFurtherCall) {
    int calls = 0;
    int id = 0;
    id = time->AddKelvoEverySecondTimer(false, [&] {
        ++calls;
        time->RemoveKelvoTimer(id);
    });
    Frames(5, 1000);
    EXPECT_EQ(calls, 1);
    time->RemoveKelvoTimer(999); // unknown: nothing
    EXPECT_TRUE(warnings.empty());
}

// Mended: "remove, then add" twice between two updates (as the day timers
// do) left two timers running, because the removal missed the queued one.
TEST_F(KelvoTimers, RemoveCancelsQueuedAddition) {
    struct Case {
        const char* name;
        int (*add)(TimeModule&, int* fired);
    };
    const Case cases[] = {
        {"main", [](TimeModule& t, int* fired) { return t.AddKelvoTimer(1.0f, false, [fired] { ++*fired; }); }},
        {"every second", [](TimeModule& t, int* fired) { return t.AddKelvoEverySecondTimer(false, [fired] { ++*fired; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        int fired = 0;
        int id = c.add(*time, &fired);
        time->RemoveKelvoTimer(id);
        id = c.add(*time, &fired);
        time->RemoveKelvoTimer(id);
        c.add(*time, &fired);
        Frames(2, 1000);
        int single = fired;
        Restart();
        fired = 0;
        c.add(*time, &fired);
        Frames(2, 1000);
        EXPECT_EQ(single, fired); // exactly as many as one timer
        time->OnModuleShutdown();
    }
}

// Mended: a failing handler fired again every update.
TEST_F(KelvoTimers, FailingHandlerDropped) {
    int bad = 0, good = 0;
    time->AddKelvoEverySecondTimer(false, [&] {
        ++bad;
        throw std::runtime_error("bad");
    });
    time->AddKelvoEverySecondTimer(false, [&] { ++good; });
    Frames(4, 1000);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 4);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KelvoTimers, IdsShareOneCounter) {
    EXPECT_EQ(time->SetCountDown(1, [](int) {}), 1);
    EXPECT_EQ(time->AddLoopTimer(1, [](int) {}, true, false), 2);
    EXPECT_EQ(time->AddKelvoTimer(1.0f, false, nullptr), 3);
    EXPECT_EQ(time->AddKelvoEveryMinuteTimer(false, nullptr), 4);
}

} // namespace

namespace {

// Mended: a float step time stops growing after days of 60 fps frames.
TEST(KelvoTimerRecord, KeepsCountingAfterDays) {
    Framework::KelvoTimer timer;
    timer.Duration = 1e9f;
    timer.CurStepTime = 6 * 86'400.0;
    for (int i = 0; i < 60; ++i) timer.AddTimer(1.0 / 60, 1.0 / 60, true);
    EXPECT_NEAR(timer.CurStepTime - 6 * 86'400.0, 1.0, 1e-6);
}

} // namespace
