#pragma once
// FpsCounter — frames per second over real time, recomputed once per
// update interval; the overshoot past an interval carries into the next.
// The first Update already recomputes (its time left starts at 0).
namespace Debugger {

class FpsCounter {
public:
    // An interval of 0 or less is refused with an error line (all stays 0).
    explicit FpsCounter(float updateInterval);

    float UpdateInterval() const { return m_UpdateInterval; }
    void UpdateInterval(float interval);
    float CurrentFps() const { return m_CurrentFps; }

    // Once a frame; only the real step counts.
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    void ClearCounters();

    float m_UpdateInterval = 0;
    float m_CurrentFps = 0;
    int m_Frames = 0;
    float m_Accumulator = 0;
    float m_TimeLeft = 0;
};

} // namespace Debugger
