// Peak memory of the game on level 1 for 3,000 headless frames against a
// bare SDL window with a GL context of the same size under the same driver,
// each in a child process of this run so both start from nothing. Reports,
// in MB: the game's peak ("gameMB"), the bare window's ("bareMB"), the
// difference ("aboveBareMB") and how far the resident size grew from frame
// 300 to the end ("growthAfter300MB").
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/GameRoad.h"

namespace {

constexpr int kGameFrames = 3000;
constexpr int kFlatFrom = 300;
constexpr int kBareFrames = 300;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return -1;
}

struct Figures {
    double peakMB = -1;
    double growthMB = 0;
};

// Runs measure() in a child process and reads back what it found.
template <class Measure> Figures InChild(Measure measure) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const Figures figures = measure();
        const bool sent = write(pipeEnds[1], &figures, sizeof figures) == sizeof figures;
        std::exit(sent ? 0 : 1); // static destructors remove the child's data folder
    }
    close(pipeEnds[1]);
    Figures figures;
    if (child < 0 || read(pipeEnds[0], &figures, sizeof figures) != sizeof figures) figures = {};
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return figures;
}

Figures BareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return {};
    for (int frame = 0; frame < kBareFrames; ++frame) {
        glClearColor(0.2f, 0.4f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    return {StatusMB("VmHWM"), 0};
}

Figures GameOnLevel() {
    const auto display = GameRoad::OpenDisplay();
    if (!display) return {};
    if (!GameRoad::ToLevel()) {
        GameRoad::Finish();
        return {};
    }
    double atFlatFrom = 0;
    for (int frame = 1; frame <= kGameFrames; ++frame) {
        Kelvo::Engine::RunFrame();
        if (frame == kFlatFrom) atFlatFrom = StatusMB("VmRSS");
    }
    const Figures figures{StatusMB("VmHWM"), StatusMB("VmRSS") - atFlatFrom};
    GameRoad::Finish();
    return figures;
}

void BM_PeakMemoryOnLevel(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Figures bare, game;
    for (auto _ : state) {
        bare = InChild(BareWindow);
        game = InChild(GameOnLevel);
    }
    if (bare.peakMB < 0 || game.peakMB < 0) {
        state.SkipWithError("a child could not open its window or reach the level");
        return;
    }
    state.counters["bareMB"] = bare.peakMB;
    state.counters["gameMB"] = game.peakMB;
    state.counters["aboveBareMB"] = game.peakMB - bare.peakMB;
    state.counters["growthAfter300MB"] = game.growthMB;
}
BENCHMARK(BM_PeakMemoryOnLevel)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
