// Cost per frame of the time module with 10,000 live timers, and of one
// event sent to 1,000 listeners.
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/time/TimeModule.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Framework;

namespace {

// Keeps the log silent for the length of a scope. The destructor sets the default tags and turns
// the echo on, whatever was set before, so an inner QuietLog would end the quiet of an outer one.
struct QuietLog {
    QuietLog() {
        Kelvo::Log::SetEcho(false);
        CLog::ActiveLogTag(0); // the add-timer info lines
    }
    ~QuietLog() {
        CLog::ActiveLogTag(kDefaultLogTags);
        Kelvo::Log::SetEcho(true);
    }
};

// 10,000 timers: a quarter each of countdowns with every-second handlers,
// every-second records, loop timers and repeating engine-time timers.
void BM_TimeModuleFrame(benchmark::State& state) {
    QuietLog quiet;
    std::int64_t now = 1'798'632'000'000;
    // The module's clock is the local variable itself, captured by reference, so time moves only
    // where the loop adds to it.
    TimeModule::SetLocalClock([&now] { return now; });
    auto time = std::make_unique<TimeModule>();
    time->OnModuleInit({});
    time->OnModuleStart();
    std::int64_t sink = 0;
    // Whole division: 10,000 gives 2,500 rounds of four timers. A remainder would be dropped,
    // which is why the label reports perKind * 4.
    const int perKind = static_cast<int>(state.range(0)) / 4;
    for (int i = 0; i < perKind; ++i) {
        time->SetCountDown(1'000'000, [&sink](int id) { sink += id; }, [&sink](int, std::int64_t left) { sink += left; });
        time->SetEverySecond([&sink](int id, std::int64_t) { sink += id; }, 1);
        time->AddLoopTimer(1, [&sink](int s) { sink += s; }, true, false);
        time->AddKelvoEverySecondTimer(false, [&sink] { ++sink; });
    }
    for (auto _ : state) {
        // The clock and the frame delta advance by the same 16 ms, so a second passes every 62.5
        // frames.
        now += 16;
        time->OnModuleUpdate(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(sink);
    time->OnModuleShutdown();
    // The clock lambda refers to a local of this function, so it is taken out before that local
    // goes.
    TimeModule::SetLocalClock({});
    state.SetLabel("timers per frame: " + std::to_string(perKind * 4));
}
BENCHMARK(BM_TimeModuleFrame)->Arg(10'000)->Unit(benchmark::kMicrosecond);

struct Listener {
    std::int64_t* sink;
    void On(const EventArgs* args) { *sink += (*args)[0].Get<int>(); }
};

void BM_EventSendToListeners(benchmark::State& state) {
    MsgDispatcher::ClearEvent();
    std::int64_t sink = 0;
    // Sized once and never grown: the dispatcher is given the addresses of the elements, which a
    // reallocation would move.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)), Listener{&sink});
    for (auto& listener : listeners) MsgDispatcher::AddEventListener("GamePause", {&listener, &Listener::On});
    const EventArgs args{1};
    for (auto _ : state) MsgDispatcher::SendMessage("GamePause", args);
    benchmark::DoNotOptimize(sink);
    // The registrations point into the local vector, so they are dropped before it is destroyed.
    MsgDispatcher::ClearEvent();
}
BENCHMARK(BM_EventSendToListeners)->Arg(1'000)->Unit(benchmark::kMicrosecond);

} // namespace
