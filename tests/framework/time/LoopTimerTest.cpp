#include "TimeModuleFixture.h"

#include <stdexcept>

using namespace Framework;
using Framework::Testing::TimeModuleFixture;

namespace {

using LoopTimers = TimeModuleFixture;

TEST_F(LoopTimers, StepsAndGamePause) {
    struct Case {
        const char* name;
        bool useGamePause;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"reports partial step on pause", true, {12, 30}},
        {"ignores pause", false, {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<int> steps;
        time->AddLoopTimer(30, c.useGamePause, [&](int s) { steps.push_back(s); }, true, false);
        Frame(100); // becomes active; counts from this update
        Frames(126, 100);
        MsgDispatcher::SendMessage("GF_NewGamePause", {true, 0});
        MsgDispatcher::SendMessage("GF_NewGamePause", {false, 0});
        Frames(c.useGamePause ? 300 : 173, 100);
        EXPECT_EQ(steps, c.expected);
        time->OnModuleShutdown();
    }
}

TEST_F(LoopTimers, SecondStartStillReportsPauseOnce) {
    std::vector<int> steps;
    time->AddLoopTimer(30, true, [&](int s) { steps.push_back(s); }, true, false);
    time->OnModuleStart(); // the registry starts its modules again
    Frames(3, 1000);
    MsgDispatcher::SendMessage("GF_NewGamePause", {true, 0});
    EXPECT_EQ(steps, (std::vector<int>{3}));
}

TEST_F(LoopTimers, PauseFocusAndLargeRealFrames) {
    int id = time->AddLoopTimer(10, [](int) {}, true, false);
    Frame(1000);
    EXPECT_EQ(time->GetLoopTimerValue(id), 1);
    time->PauseLoopTimer(id);
    Frames(5, 1000);
    time->PlayLoopTimer(id);
    Frame(1000);
    EXPECT_EQ(time->GetLoopTimerValue(id), 2);
    MsgDispatcher::SendMessage("GF_GameFocus", {false});
    Frames(5, 1000);
    MsgDispatcher::SendMessage("GF_GameFocus", {true});
    Frame(5000); // back from the background: one long frame is skipped
    EXPECT_EQ(time->GetLoopTimerValue(id), 2);
    time->ResetLoopTimer(id, true);
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);
}

TEST_F(LoopTimers, OperationsOnQueuedIdWarn) {
    int id = time->AddLoopTimer(10, [](int) {}, true, false);
    time->PauseLoopTimer(id);
    time->PlayLoopTimer(id);
    time->ResetLoopTimer(id, false);
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);
    ASSERT_EQ(warnings.size(), 4u);
    const char* texts[] = {"PauseLoopTimer，未找到对应ID[1]的数据类", "PlayLoopTimer错误，未找到对应ID[1]的数据类",
                           "ResetLoopTimer，未找到对应ID[1]的数据类", "GetLoopTimerValue，未找到对应ID[1]的数据类"};
    for (int i = 0; i < 4; ++i) EXPECT_NE(warnings[i].find(texts[i]), std::string::npos) << warnings[i];
}

// Mended: removing a timer still in the add queue was lost, so it ran for
// ever; "remove, then add" twice between updates left two running.
TEST_F(LoopTimers, RemovalCancelsQueuedAddition) {
    int calls = 0;
    int id = 0;
    for (int i = 0; i < 2; ++i) {
        time->RemoveLoopTimer(id);
        id = time->AddLoopTimer(1, [&](int) { ++calls; }, true, false);
    }
    time->RemoveLoopTimer(id);
    id = time->AddLoopTimer(1, [&](int) { ++calls; }, true, false);
    Frames(3, 1000);
    EXPECT_EQ(calls, 3); // one timer, one step per second
}

// Mended: a second RemoveLoopTimer reported the partial step again, and a
// timer removed by an earlier handler still fired its step in that update.
TEST_F(LoopTimers, EachStepReportedOnce) {
    std::vector<int> reports;
    int later = 0;
    time->AddLoopTimer(2, [&](int) { time->RemoveLoopTimer(later, [&](int s) { reports.push_back(s); }); }, true, false);
    later = time->AddLoopTimer(2, [&](int s) { reports.push_back(100 + s); }, true, false);
    Frame(500);
    Frames(3, 500);
    EXPECT_EQ(reports, (std::vector<int>{2})); // the partial step, not a full one
    time->RemoveLoopTimer(later, [&](int s) { reports.push_back(s); });
    EXPECT_EQ(reports.size(), 1u);

    int self = 0;
    std::vector<int> selfReports;
    self = time->AddLoopTimer(1, [&](int) { time->RemoveLoopTimer(self, [&](int s) { selfReports.push_back(s); }); },
                              true, false);
    Frames(3, 1000);
    EXPECT_EQ(selfReports, (std::vector<int>{0})); // Check reset the step first
}

TEST_F(LoopTimers, AHandlerThatRemovesItsOwnTimerKeepsItsCapturesToTheEnd) {
    int self = 0;
    std::vector<std::string> seen;
    const std::string name(64, 'x'); // held by the handler, on the heap
    self = time->AddLoopTimer(1, [this, &self, &seen, name](int) {
        time->RemoveLoopTimer(self);
        seen.push_back(name);
    }, true, false);
    Frames(3, 1000);
    EXPECT_EQ(seen, std::vector<std::string>{name});
}

TEST_F(LoopTimers, StepZeroFiresEvenWhilePaused) {
    int calls = 0;
    int id = time->AddLoopTimer(0, [&](int) { ++calls; }, true, false);
    Frame(16);
    time->PauseLoopTimer(id);
    Frames(2, 16);
    EXPECT_EQ(calls, 3);
}

TEST_F(LoopTimers, FloatStepUsesScaledTime) {
    std::vector<float> steps;
    time->AddLoopTimer(0.5f, false, true, true, [&](float s) { steps.push_back(s); });
    Frames(4, 250, 0.0); // time scale 0
    EXPECT_TRUE(steps.empty());
    Frames(2, 250);
    EXPECT_EQ(steps, (std::vector<float>{0.5f}));
}

// Mended: a failing handler fired every update; now it is logged and dropped.
TEST_F(LoopTimers, FailingHandlerDropped) {
    int bad = 0, good = 0;
    int id = time->AddLoopTimer(1, [&](int) {
        ++bad;
        throw std::runtime_error("bad");
    }, true, false);
    time->AddLoopTimer(1, [&](int) { ++good; }, true, false);
    Frames(3, 1000);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 3);
    EXPECT_EQ(errors.size(), 1u);
    warnings.clear();
    time->GetLoopTimerValue(id);
    EXPECT_EQ(warnings.size(), 1u);
}

// Mended: step times in float stopped advancing after about six days at
// 60 fps.
TEST(LoopTimerRecord, KeepsCountingAfterDays) {
    LoopTimer timer;
    timer.LoopSteepTime = 30;
    timer.TotalTime = 6 * 86'400.0;
    double before = timer.TotalTime;
    for (int i = 0; i < 60; ++i) timer.AddTimes(1.0 / 60, 1.0 / 60, true);
    EXPECT_NEAR(timer.TotalTime - before, 1.0, 1e-6);
}

// Mended: timers queued before a shutdown came back after it, under ids the
// new module life hands out again.
TEST_F(LoopTimers, ShutdownClearsQueues) {
    int old = 0, fresh = 0;
    time->AddLoopTimer(1, [&](int) { ++old; }, true, false);
    time->AddKelvoTimer(0.5f, false, [&] { ++old; });
    time->OnModuleShutdown();
    time->OnModuleInit({});
    time->OnModuleStart();
    EXPECT_EQ(time->AddLoopTimer(1, [&](int) { ++fresh; }, true, false), 1);
    Frames(2, 1000);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 2);
}

} // namespace
