#pragma once
// KelvoTimer — an engine-time interval, one-shot or repeating, with optional
// per-frame progress. An every-second companion shares its main timer's id.
#include <functional>

namespace Framework {

class KelvoTimer {
public:
    int id = 0;
    float Duration = 0;
    double CurStepTime = 0;
    bool UseTimeScale = false;
    bool IsLoop = false;
    bool isComplete = false;
    std::function<void()> OnComplete;
    std::function<void(float)> OnUpdate;

    // Advances by the frame's time. With no time passing (time scale 0, no
    // focus, or a real frame over a second) nothing is reported or fired.
    // A repeating timer carries the overshoot into its next period.
    void AddTimer(double elapse, double realElapse, bool hasFocus);
};

} // namespace Framework
