/*
 * Accumulates frame time into a step and a total, then reports finished or interrupted steps;
 * AddTimes must run before Check for a frame to count at once.
 */
#include "framework/time/LoopTimer.h"

namespace Framework {

void LoopTimer::AddTimes(double elapse, double realElapse, bool hasFocus) {
    if (IsPause || !hasFocus || IsRemoved) return;
    double amount = elapse;
    if (!UseTimeScale) {
        if (realElapse > 1.0) return;
        amount = realElapse;
    }
    CurStepTime += amount;
    TotalTime += amount;
}

void LoopTimer::Check() {
    double step = IsFloatStep ? LoopSteepTimeFloat : LoopSteepTime;
    if (CurStepTime < step) return;
    // Cleared before the handler runs, so a handler that changes the step is not overwritten
    // afterwards.
    CurStepTime = 0;
    Report(step);
}

void LoopTimer::GamePause() {
    if (!UseGamePause) return;
    double step = CurStepTime;
    CurStepTime = 0;
    Report(step);
}

void LoopTimer::ResetTimer(bool resetTotal) {
    CurStepTime = 0;
    if (resetTotal) TotalTime = 0;
}

void LoopTimer::Destroy() {
    LoopHandler = nullptr;
    LoopHandlerFloat = nullptr;
}

void LoopTimer::Report(double seconds) {
    if (IsFloatStep) {
        if (LoopHandlerFloat) LoopHandlerFloat(static_cast<float>(seconds));
    } else if (LoopHandler) {
        // The cast cuts off fractions: a step interrupted by GamePause at 2.7 s is reported as 2.
        LoopHandler(static_cast<int>(seconds));
    }
}

} // namespace Framework
