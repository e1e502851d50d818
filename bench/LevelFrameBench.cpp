// One headless frame of level 1 as a player meets it: the HUD over the
// board, the tutorial's guide animating, reached from the home screen. Two
// cases:
//   BM_LevelFrame              the whole frame, renderer and driver included
//                              (glFinish), "CPU" being the main thread's;
//                              reports the draw calls of the board
//                              ("boardDraws") and of the UI ("uiDraws") over
//                              level 1 with its guide, and the most draws of
//                              any frame of each settle screen opened over
//                              the board ("settleDraws" for the won level's,
//                              "multiplierDraws" for the multiplier's), and
//                              the frame's time over that of the engine's own
//                              scene (bench/EngineScene.h) measured after it
//                              in the same process ("softwareRatio": under
//                              Mesa's software renderer, the cost of its fill)
//   BM_LevelFrameOwnWork       the same frame with a null renderer that does
//                              the UI's CPU side (layout, draw list, meshes,
//                              materials) and issues no GL: the game's own work
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "bench/EngineScene.h"
#include "bench/GameRoad.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/core/UIRenderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/SettleUI.h"

namespace {

// Frames on the level before timing, so the HUD's opening has played.
constexpr int kSettleFrames = 120;
// Frames timed on each side of the ratio.
constexpr int kTimedFrames = 600;
// Frames a settle screen is watched for: its opening, the stars flying and
// the rank list climbing.
constexpr int kSettleScreenFrames = 300;

// What the UI pass does on the CPU before it talks to GL.
void NullRender() {
    Kelvo::Canvas::ForceUpdateCanvases();
    for (const Kelvo::UIDrawItem& item : Kelvo::UIDrawList::BuildAll()) {
        benchmark::DoNotOptimize(item.graphic->mesh().data());
        benchmark::DoNotOptimize(item.graphic->materialForRendering().get());
        benchmark::DoNotOptimize(item.graphic->mainTexture().get());
    }
}

int FrameDraws() { return Kelvo::RenderPipeline::lastDrawCount() + Kelvo::UIRenderer::lastDrawCount(); }

// The most draws of a frame while the screen is open over the board; it is
// closed again after.
template <class Screen> int MostDrawsUnder() {
    auto& ui = Framework::GameFrameEntry::GetModule<Framework::UIModule>();
    ui.Open(Screen::UINameSpace, Screen::UIClassName);
    int most = 0;
    for (int i = 0; i < kSettleScreenFrames; ++i) {
        Kelvo::Engine::RunFrame();
        most = std::max(most, FrameDraws());
    }
    ui.Close<Screen>();
    for (int i = 0; i < kSettleFrames; ++i) Kelvo::Engine::RunFrame();
    return most;
}

void RunLevel(benchmark::State& state, bool nullRenderer) {
    auto display = GameRoad::OpenDisplay();
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    if (!GameRoad::ToLevel()) {
        GameRoad::Finish();
        state.SkipWithError("level 1 never opened from the home screen");
        return;
    }
    for (int i = 0; i < kSettleFrames; ++i) Kelvo::Engine::RunFrame();
    if (nullRenderer) Kelvo::Engine::SetRenderHook(NullRender);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Kelvo::Engine::RunFrame();
        if (!nullRenderer) glFinish();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (nullRenderer) {
        GameRoad::Finish();
        return;
    }
    state.counters["boardDraws"] = Kelvo::RenderPipeline::lastDrawCount();
    state.counters["uiDraws"] = Kelvo::UIRenderer::lastDrawCount();
    state.counters["settleDraws"] = MostDrawsUnder<Proj_vemt::UI::MainMenu::SettleUI>();
    state.counters["multiplierDraws"] = MostDrawsUnder<Proj_vemt::UI::MainMenu::GameSettleUI>();
    GameRoad::Finish();
    display.reset();
    const double engineFrame = EngineScene::FrameMilliseconds(kTimedFrames);
    if (engineFrame > 0) state.counters["softwareRatio"] = spent.count() / static_cast<double>(state.iterations()) / engineFrame;
}

void BM_LevelFrame(benchmark::State& state) { RunLevel(state, false); }
void BM_LevelFrameOwnWork(benchmark::State& state) { RunLevel(state, true); }
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_LevelFrameOwnWork)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

} // namespace
