/*
 * Counts frames and sums their real time until the interval runs out, then publishes the average
 * and starts a new count.
 */
#include "debugger/FpsCounter.h"

#include "framework/log/CLog.h"

namespace Debugger {

FpsCounter::FpsCounter(float updateInterval) { UpdateInterval(updateInterval); }

void FpsCounter::UpdateInterval(float interval) {
    if (interval <= 0) {
        Framework::CLog::Error("FpsCounter:Update interval is invalid.");
        return;
    }
    m_UpdateInterval = interval;
    ClearCounters();
}

void FpsCounter::ClearCounters() {
    m_CurrentFps = 0;
    m_Frames = 0;
    m_Accumulator = 0;
    m_TimeLeft = 0;
}

void FpsCounter::Update(float, float realElapseSeconds) {
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft > 0) return;
    // A step of zero length can end an interval too, and must not divide by zero.
    m_CurrentFps = m_Accumulator > 0 ? static_cast<float>(m_Frames) / m_Accumulator : 0;
    m_Frames = 0;
    m_Accumulator = 0;
    // Adding keeps the overshoot: at interval 0.5, a first step of 0.2 leaves 0.3.
    m_TimeLeft += m_UpdateInterval;
}

} // namespace Debugger
