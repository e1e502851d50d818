// Cold start, headless, on the packaged content: from APPInfo and the boot
// scene to the entry into the start-game procedure, with a fresh data folder
// each run. Reports the time per start and the frames it took ("frames").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/platform/Display.h"
#include "tests/boot/startup/BootState.h"
#include "tests/data/TempDataFolder.h"

namespace {

constexpr std::string_view kStarGameEntered = "Enter 'Proj_vemt.Procedure.ProcedureStarGame' procedure.";
constexpr int kMaxFrames = 1200;

void BM_ColdStartToStarGame(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Kelvo::LaunchOptions options;
    options.headless = true;
    auto display = Kelvo::Display::Open(options);
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Kelvo::Log::SetEcho(false);
    bool entered = false;
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) {
        if (line.find(kStarGameEntered) != std::string_view::npos) entered = true;
    });
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BootTesting::BootState::Reset();
        Framework::Testing::CleanDataFolder();
        Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
        const std::string platform = Framework::Testing::TempDataFolder() + "/platform";
        Platform::SimulatedPlatform::Install({platform + "/settings.json", platform + "/install.json"});
        entered = false;
        state.ResumeTiming();

        BootTesting::BootState::Boot();
        BootTesting::BootState::RequestStart();
        int frame = 0;
        while (!entered && frame < kMaxFrames) {
            Kelvo::Engine::RunFrame();
            ++frame;
        }
        frames += frame;

        state.PauseTiming();
        if (!entered) state.SkipWithError("the start-game procedure was never entered");
        Platform::SimulatedPlatform::Uninstall();
        state.ResumeTiming();
        if (!entered) break;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Kelvo::Log::RemoveListener(listener);
    BootTesting::BootState::Reset();
}
BENCHMARK(BM_ColdStartToStarGame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
