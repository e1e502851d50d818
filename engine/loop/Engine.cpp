/*
 * Runs the game frame by frame and turns SDL events and process signals into quit, focus, pause
 * and input calls. Run repeats RunFrame until a quit or the frame limit, then calls Shutdown. The
 * quit flag is tested between frames, so a frame in progress is finished first. Loop state, hooks
 * and events share one EngineState, and the order of calls in RunFrame decides what each system
 * sees of the others within a frame.
 */
#include "engine/loop/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneMessages.h"
#include "engine/tween/TweenManager.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <csignal>
#include <thread>

namespace Kelvo {
namespace {

using Clock = std::chrono::steady_clock;

// More than this many fixed steps in one frame means the game cannot keep
// up; the rest of the backlog is dropped rather than spiralling.
constexpr int kMaxFixedSteps = 16;

struct EngineState {
    LaunchOptions options;
    bool quit = false;
    bool focused = true;
    bool paused = false;
    // Game seconds not yet spent on fixed steps, carried from one frame to the next.
    double fixedBacklog = 0;
    Clock::time_point lastFrame = Clock::now();
    // False until the first frame, which has no earlier one to measure from and so gets a real
    // length of 0.
    bool started = false;
    std::function<void()> render;
    std::function<bool(const SDL_Event&)> inputFilter;
    Event<> frameStarting;
    Event<const SDL_Event&> sdlEvent;
    Event<> quitting;
};

// Built on first use, so hooks and listeners can be registered before Init.
EngineState& S() {
    static EngineState state;
    return state;
}

// Set by SIGINT / SIGTERM; a signal handler may touch nothing else.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int) { quitSignal = 1; }

// SIGINT and SIGTERM end the loop like closing the window, so the quit-time
// save runs. Our own handlers, because SDL installs its own only where the
// signal is at its default, and a game started in the background by a shell
// inherits SIGINT ignored. The old handlers come back when the loop ends.
class QuitSignals {
public:
    QuitSignals() {
        // A signal left over from an earlier run must not end this one at once.
        quitSignal = 0;
        struct sigaction action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~QuitSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    struct sigaction oldInt_ = {};
    struct sigaction oldTerm_ = {};
};

// The signal handler just sets a flag; the quit itself happens here, in the normal flow of a
// frame. It comes before the SDL check, so signals also work without a window.
void PollEvents() {
    if (quitSignal) {
        quitSignal = 0;
        Log::Info("[Engine] quit signal received");
        Engine::Quit();
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        S().sdlEvent.Invoke(event);
        switch (event.type) {
        case SDL_QUIT: Engine::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::SetPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::SetPause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: Engine::SetPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: Engine::SetPause(false); break;
            default: break;
            }
            break;
        default:
            if (!S().inputFilter || !S().inputFilter(event)) Input::HandleEvent(event);
            break;
        }
    }
}

// Spends the frame's game time in whole steps and keeps the remainder. With a step of 0.02, a
// frame of 0.05 runs two steps and leaves 0.01; the next 0.05 makes 0.06 and runs three.
void RunFixedSteps() {
    auto& s = S();
    const double step = Time::fixedDeltaTime();
    s.fixedBacklog += Time::deltaTime();
    int steps = 0;
    // The slack absorbs float error when the frame length is a multiple of the step.
    while (s.fixedBacklog + 1e-7 >= step) {
        // The 17th step is not run: the counter passes the limit and the backlog is cleared.
        if (++steps > kMaxFixedSteps) {
            s.fixedBacklog = 0;
            break;
        }
        s.fixedBacklog -= step;
        Lifecycle::RunFixedUpdate();
    }
    // The slack can let the last step overdraw the backlog by a tiny amount, which must not carry
    // over as a debt.
    if (s.fixedBacklog < 0) s.fixedBacklog = 0;
}

} // namespace

void Engine::Init(const LaunchOptions& options) {
    auto& s = S();
    s.options = options;
    Log::MarkMainThread();
    if (!options.dataDir.empty()) Paths::SetPersistentDataPath(options.dataDir);
    // A fixed step set before Init is kept; otherwise headless runs get 60 frames per game second.
    if (options.headless && Time::fixedStep() <= 0) Time::setFixedStep(1.0 / 60.0);
}

const LaunchOptions& Engine::options() { return S().options; }

int Engine::Run() {
    auto& s = S();
    // Lives until Run returns, so a second signal during Shutdown still sets just the flag and
    // cannot cut the save short.
    const QuitSignals signals;
    // A negative frame count means no limit; 0 goes straight to Shutdown.
    for (int frame = 0; !s.quit && (s.options.frames < 0 || frame < s.options.frames); ++frame) RunFrame();
    Shutdown();
    return 0;
}

void Engine::RunFrame() {
    auto& s = S();
    Clock::time_point now = Clock::now();
    double real = s.started ? std::chrono::duration<double>(now - s.lastFrame).count() : 0.0;
    s.started = true;
    s.lastFrame = now;
    Time::BeginFrame(real);

    s.frameStarting.Invoke();
    PollEvents();
    WebRequest::PollAll();
    // Follows PollEvents, so events handed to Input above belong to this frame's input.
    Input::NewFrame();
    // Scene loads come before RunStarts, so new components can start before this frame's fixed
    // steps and updates.
    SceneManager::Tick();
    Lifecycle::RunStarts();
    RunFixedSteps();
    SceneMessages::Deliver();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    RoutineScheduler::ResumeFrame();
    TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Lifecycle::RunLateUpdate();
    if (s.render) s.render();
    RoutineScheduler::ResumeEndOfFrame();
    // Comes last, so removals queued by updates, the render hook or end-of-frame routines are
    // handled in the same frame.
    Lifecycle::FlushDestroyQueue();

    int fps = Time::targetFrameRate();
    if (Time::fixedStep() <= 0 && fps > 0) {
        // The due time counts from the frame's start, so work already done shortens the sleep: at
        // 60 fps, 6 ms of work leaves about 10.7 ms. A late frame does not sleep.
        auto due = s.lastFrame + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(due);
    }
}

void Engine::Quit() { S().quit = true; }
bool Engine::quitRequested() { return S().quit; }

void Engine::Shutdown() {
    // However the loop ended (a quit, --frames N), the game is quitting now.
    S().quit = true;
    // Quit handlers run while the scenes still exist and before the save, so settings they change
    // are written too.
    S().quitting.Invoke();
    Lifecycle::BroadcastQuit();
    Prefs::Save();
    SceneManager::Reset();
    RoutineScheduler::Reset();
}

bool Engine::isFocused() { return S().focused; }
bool Engine::isPaused() { return S().paused; }

// Repeated reports of the same state are dropped, and the flag changes before the broadcast, so
// handlers that ask isFocused get the new value. SetPause works the same way.
void Engine::SetFocus(bool hasFocus) {
    if (S().focused == hasFocus) return;
    S().focused = hasFocus;
    Lifecycle::BroadcastFocus(hasFocus);
}

void Engine::SetPause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    Lifecycle::BroadcastPause(paused);
}

void Engine::SetRenderHook(std::function<void()> render) { S().render = std::move(render); }

void Engine::SetInputFilter(std::function<bool(const SDL_Event&)> filter) { S().inputFilter = std::move(filter); }
Event<>& Engine::frameStarting() { return S().frameStarting; }
Event<const SDL_Event&>& Engine::sdlEvent() { return S().sdlEvent; }
Event<>& Engine::quitting() { return S().quitting; }

// Launch options, the render hook, the input filter and event listeners are kept. Clearing started
// gives the next frame length 0 instead of the time since the last run.
void Engine::Reset() {
    SceneManager::Reset();
    RoutineScheduler::Reset();
    SceneMessages::Clear();
    Input::Reset();
    Time::Reset();
    auto& s = S();
    s.quit = false;
    s.focused = true;
    s.paused = false;
    s.fixedBacklog = 0;
    s.started = false;
}

} // namespace Kelvo
