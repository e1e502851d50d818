#pragma once
// Kelvo::Engine — the frame loop. One frame:
//   1. time (Time::BeginFrame), then    6. Update
//      frameStarting
//   2. SDL events, web transfers, then  7. routines (frame and time waits),
//      input state                         then tweens
//   3. pending scene loads              8. LateUpdate
//   4. Start of new components          9. render hook (set by the render layer)
//   5. FixedUpdate steps (0.02 s of    10. end-of-frame routine waits
//      game time each), then messages  11. destroy queue
//      to scene objects, then Start
//      again for what they enabled
// With a fixed step (Time::setFixedStep, or --headless) every frame lasts
// exactly that long and the loop never sleeps, so runs are deterministic;
// otherwise it sleeps to hold Time::targetFrameRate.
// SDL events are polled only when SDL video is up (the window layer's job).
#include "engine/core/Event.h"
#include "engine/core/LaunchOptions.h"

#include <functional>

union SDL_Event;

namespace Kelvo {

class Engine {
public:
    // Marks the main thread and applies the options (data folder, fixed
    // step for headless runs).
    static void Init(const LaunchOptions& options);
    static const LaunchOptions& options();

    // Frames until Quit (or --frames N), then Shutdown. Returns the exit code.
    // While it runs, SIGINT and SIGTERM ask for the quit.
    static int Run();
    static void RunFrame();
    // Ends the loop after the current frame.
    static void Quit();
    static bool quitRequested();
    // OnApplicationQuit to every component, prefs saved, every scene torn
    // down; quitRequested() is true from here on.
    static void Shutdown();

    // ---- Application state ------------------------------------------------------------
    static bool isFocused();
    static bool isPaused();
    // Dispatch OnApplicationFocus / OnApplicationPause to every component
    // when the state changes (SDL window and app events call them).
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);

    // ---- Hooks for the platform and render layers ----------------------------------------
    static void SetRenderHook(std::function<void()> render);
    // Each frame once its time is set, before SDL events are polled (input
    // pushed here is read in the same frame).
    static Event<>& frameStarting();
    // Every polled SDL event, before the engine handles it (resizes etc.).
    static Event<const SDL_Event&>& sdlEvent();
    // An overlay that takes input (the debugger): events it answers true for
    // never reach Input, so the game does not see them. Window and app events
    // always reach the engine. Empty: every event goes to Input.
    static void SetInputFilter(std::function<bool(const SDL_Event&)> filter);
    // Fired in Shutdown before anything is torn down.
    static Event<>& quitting();

    // Everything back to start-up state: scenes, routines, messages, input,
    // time, focus (tests).
    static void Reset();
};

} // namespace Kelvo
