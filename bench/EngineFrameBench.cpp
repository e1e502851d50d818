// One headless frame of the whole loop (update and render) over a scene of
// 2,000 scene objects, 500 of them drawn as lit boxes and 1,000 moving.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench/EngineScene.h"
#include "engine/core/LaunchOptions.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderPipeline.h"

namespace {

void BM_EngineFrame(benchmark::State& state) {
    Kelvo::LaunchOptions options;
    options.headless = true;
    Kelvo::Engine::Init(options);
    auto display = Kelvo::Display::Open(options);
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    EngineScene::BuildScene();
    Kelvo::Engine::RunFrame(); // Awake/Start and first uploads stay out of the timing
    for (auto _ : state) {
        Kelvo::Engine::RunFrame();
        glFinish(); // count the GPU work of the frame too
    }
    state.counters["draws"] = Kelvo::RenderPipeline::lastDrawCount();
    Kelvo::Engine::Shutdown();
    display.reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

} // namespace
