#pragma once
// LoopTimer — a frame-driven timer that reports each completed step of
// seconds and keeps a running total. Time is accumulated in double so that
// steps keep advancing after days of play.
#include <functional>

namespace Framework {

using LoopTimerHandler = std::function<void(int seconds)>;
using LoopTimerHandlerFloat = std::function<void(float seconds)>;

class LoopTimer {
public:
    int id = 0;
    int LoopSteepTime = 0;
    float LoopSteepTimeFloat = 0;
    bool IsFloatStep = false;
    bool UseGamePause = false;
    bool UseTimeScale = false;
    LoopTimerHandler LoopHandler;
    LoopTimerHandlerFloat LoopHandlerFloat;
    double CurStepTime = 0;
    bool IsPause = false;
    double TotalTime = 0;
    // Set by RemoveLoopTimer: the timer waits for the next update to leave
    // and neither counts nor reports any more.
    bool IsRemoved = false;

    // Adds this frame's time unless paused, out of focus or removed. Real
    // time skips frames longer than a second (a return from the background).
    void AddTimes(double elapse, double realElapse, bool hasFocus);
    // Fires at most once per update; the time beyond the step is dropped.
    void Check();
    // On a game pause: hands over the step so far and restarts the step.
    void GamePause();
    void Pause(bool pause) { IsPause = pause; }
    void ResetTimer(bool resetTotal);
    void Destroy();

    // Calls the handler of the timer's form with a time in seconds.
    void Report(double seconds);
};

} // namespace Framework
