// One headless frame of level 1 as a player meets it: the HUD over the
// board, the tutorial's guide animating, reached from the home screen. Two
// cases:
//   BM_LevelFrame              the whole frame, renderer and driver included
//                              (glFinish), "CPU" being the main thread's;
//                              reports the draw calls of the board
//                              ("boardDraws", none while it stands still and
//                              its last picture is copied; "boardTriangles"
//                              the triangles they submit) and of the UI
//                              ("uiDraws") over level 1 with its guide, and
//                              the most draws of
//                              any frame of each settle screen opened over
//                              the board ("settleDraws" for the won level's,
//                              "multiplierDraws" for the multiplier's), and
//                              the frame's time over that of the engine's own
//                              scene (bench/EngineYardstick.h), the two taken
//                              in turns in short rounds (A B, B A, ...) within
//                              the run: "softwareRatio" is the median of the
//                              per-round ratios ("softwareRatio_q1", "_q3" its
//                              quartiles; under Mesa's software renderer, the
//                              cost of the level's fill), "engineFrameMs" the
//                              yardstick's median round, "load_before" and
//                              "load_after" the machine's load
//   BM_LevelFrameBoardMoving   the same frame with one piece of the board
//                              moving a little every frame, drawn anew each
//                              time over the rest: its main-thread CPU,
//                              "boardDraws", "boardTriangles" and
//                              "softwareRatio" as above
//   BM_LevelFrameOwnWork       the same frame with a null renderer that does
//                              the UI's CPU side (layout, draw list, meshes,
//                              materials) and issues no GL: the game's own work
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "bench/EngineYardstick.h"
#include "bench/GameRoad.h"
#include "bench/RoundStats.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/core/UIRenderer.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/SettleUI.h"

namespace {

// Frames on the level before timing, so the HUD's opening has played.
constexpr int kSettleFrames = 120;
// Frames timed on each side of the ratio, in rounds of kRoundFrames.
constexpr int kTimedFrames = 600;
constexpr int kRoundFrames = 30;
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

// Level frames in rounds, each beside a round of the yardstick's, which
// runs first every other round; the rounds' level and yardstick times.
struct Rounds {
    std::vector<double> level, engine;
};

double Milliseconds(std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// What a frame does before it runs: nothing, or moving a piece of the board.
enum class Board { Still, Moving };

// One piece of the board, carried a hair further every frame and back near
// its place every kFramesHome, never onto it: no frame's board is one the
// frame before it showed, nor the still board before the timing.
class BoardNudge {
public:
    static constexpr int kFramesHome = 100;

    BoardNudge() {
        const auto& renderers = Kelvo::MeshRenderer::enabledRenderers();
        if (renderers.empty()) return;
        piece_ = renderers.front()->transform();
        home_ = piece_->localPosition();
    }
    void operator()(int frame) const {
        if (piece_) piece_->setLocalPosition(home_ + glm::vec3(0.0005f * static_cast<float>(1 + frame % kFramesHome), 0, 0));
    }

private:
    Kelvo::Transform* piece_ = nullptr;
    glm::vec3 home_{0};
};

void TimeInRounds(benchmark::State& state, EngineYardstick& yardstick, Rounds& rounds, Board board) {
    const auto yardstickRound = [&] {
        state.PauseTiming();
        rounds.engine.push_back(yardstick.RoundMilliseconds(kRoundFrames));
        state.ResumeTiming();
    };
    const BoardNudge nudge;
    int frame = 0;
    auto roundStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const bool roundBegins = frame % kRoundFrames == 0;
        if (roundBegins && rounds.level.size() % 2 == 1) {
            yardstickRound();
            roundStart = std::chrono::steady_clock::now();
        } else if (roundBegins) {
            roundStart = std::chrono::steady_clock::now();
        }
        if (board == Board::Moving) nudge(frame);
        Kelvo::Engine::RunFrame();
        glFinish();
        if (++frame % kRoundFrames != 0) continue;
        rounds.level.push_back(Milliseconds(std::chrono::steady_clock::now() - roundStart) / kRoundFrames);
        if (rounds.level.size() % 2 == 1) yardstickRound();
    }
}

void ReportRatio(benchmark::State& state, const Rounds& rounds) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(rounds.level.size(), rounds.engine.size()); ++i)
        if (rounds.engine[i] > 0) ratios.push_back(rounds.level[i] / rounds.engine[i]);
    if (ratios.empty()) return;
    state.counters["softwareRatio"] = RoundStats::Quantile(ratios, 0.5);
    state.counters["softwareRatio_q1"] = RoundStats::Quantile(ratios, 0.25);
    state.counters["softwareRatio_q3"] = RoundStats::Quantile(ratios, 0.75);
    state.counters["engineFrameMs"] = RoundStats::Quantile(rounds.engine, 0.5);
}

enum class Renderer { Real, Null };

void RunLevel(benchmark::State& state, Renderer renderer, Board board) {
    const double loadBefore = RoundStats::LoadAverage();
    // Forked at the process's first level, before any GL context.
    static EngineYardstick yardstick;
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
    if (renderer == Renderer::Null) {
        Kelvo::Engine::SetRenderHook(NullRender);
        for (auto _ : state) Kelvo::Engine::RunFrame();
        GameRoad::Finish();
        return;
    }
    yardstick.RoundMilliseconds(kRoundFrames); // its caches and the driver's warm
    Rounds rounds;
    TimeInRounds(state, yardstick, rounds, board);
    state.counters["boardDraws"] = Kelvo::RenderPipeline::lastDrawCount();
    state.counters["boardTriangles"] = static_cast<double>(Kelvo::RenderPipeline::lastTriangleCount());
    state.counters["uiDraws"] = Kelvo::UIRenderer::lastDrawCount();
    if (board == Board::Still) {
        state.counters["settleDraws"] = MostDrawsUnder<Proj_vemt::UI::MainMenu::SettleUI>();
        state.counters["multiplierDraws"] = MostDrawsUnder<Proj_vemt::UI::MainMenu::GameSettleUI>();
    }
    GameRoad::Finish();
    ReportRatio(state, rounds);
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = RoundStats::LoadAverage();
}

void BM_LevelFrame(benchmark::State& state) { RunLevel(state, Renderer::Real, Board::Still); }
void BM_LevelFrameBoardMoving(benchmark::State& state) { RunLevel(state, Renderer::Real, Board::Moving); }
void BM_LevelFrameOwnWork(benchmark::State& state) { RunLevel(state, Renderer::Null, Board::Still); }
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_LevelFrameBoardMoving)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_LevelFrameOwnWork)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

} // namespace
