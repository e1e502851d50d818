// Cold start, headless, on the packaged content: from APPInfo and the boot
// scene until the home screen takes input (open, and the loading screen
// gone), with a fresh data folder each run. Reports the wall time per start,
// the frames it took ("frames") and the frame the start-game procedure was
// entered on ("starGameFrame").
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/GameRoad.h"

namespace {

constexpr std::string_view kStarGameEntered = "Enter 'Proj_vemt.Procedure.ProcedureStarGame' procedure.";

void BM_ColdStartToHomeScreen(benchmark::State& state) {
    const auto display = GameRoad::OpenDisplay();
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    int frame = 0; // frames finished
    int starGameFrame = -1;
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) {
        if (starGameFrame < 0 && line.find(kStarGameEntered) != std::string_view::npos) starGameFrame = frame + 1;
    });
    double frames = 0, starGameFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameRoad::Fresh();
        starGameFrame = -1;
        frame = 0;
        state.ResumeTiming();

        GameRoad::Start();
        frame = GameRoad::RunUntil([&] {
            ++frame;
            return GameRoad::HomeTakesInput();
        });
        frames += frame;
        starGameFrames += starGameFrame;

        state.PauseTiming();
        if (frame < 0) state.SkipWithError("the home screen never took input");
        Platform::SimulatedPlatform::Uninstall(); // the next start installs it again
        state.ResumeTiming();
        if (frame < 0) break;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["starGameFrame"] = benchmark::Counter(starGameFrames, benchmark::Counter::kAvgIterations);
    Kelvo::Log::RemoveListener(listener);
    BootTesting::BootState::Reset();
}
BENCHMARK(BM_ColdStartToHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
