#pragma once
// ZelSDK::Timer — the 30-second step timer of the reports. It adds up real
// frame time while started and not paused, and hands each finished step
// (its whole seconds, and the total whole seconds) to its callback every 30
// seconds and whenever it is paused or stopped. A frame longer than one
// second (the app was away) is not counted.
#include <functional>

namespace ZelSDK {

class Timer {
public:
    using Step = std::function<void(int stepSeconds, int totalSeconds)>;

    explicit Timer(Step TriggerTimerStep) : TriggerTimerStep(std::move(TriggerTimerStep)) {}

    void Start();
    // Once per frame with the unscaled frame time.
    void Update(float unscaledDeltaTime);
    void Pause();
    void Continue();
    void Stop();
    void Reset();

    int TotalTime() const { return static_cast<int>(m_totalTime); }
    int StepTime() const { return static_cast<int>(m_StepTime); }
    bool IsStarted() const { return m_IsStart; }
    bool IsPaused() const { return m_IsPause; }

private:
    void RunStep();

    Step TriggerTimerStep;
    float m_totalTime = 0;
    float m_StepTime = 0;
    bool m_IsPause = false;
    bool m_IsStart = false;
};

} // namespace ZelSDK
