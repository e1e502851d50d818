/*
 * Adds frame time to a step and a running total. Update, Pause and Stop each end a step through
 * RunStep, which zeroes the step before calling back, so the callback reads StepTime() as 0.
 */
#include "sdk/report/Timer.h"

#include "framework/log/CLog.h"

namespace ZelSDK {

void Timer::Start() {
    m_totalTime = 0;
    m_StepTime = 0;
    m_IsPause = false;
    m_IsStart = true;
}

void Timer::Update(float unscaledDeltaTime) {
    if (!m_IsStart || m_IsPause || unscaledDeltaTime > 1.0f) return;
    m_StepTime += unscaledDeltaTime;
    m_totalTime += unscaledDeltaTime;
    if (m_StepTime >= 30.0f) RunStep();
}

void Timer::RunStep() {
    const int step = static_cast<int>(m_StepTime);
    const int total = static_cast<int>(m_totalTime);
    // The fraction beyond the whole step is dropped, not carried.
    m_StepTime = 0;
    if (step == 0) {
        Framework::CLog::Warning("上报：计时器步长为0，不触发回调");
        return;
    }
    if (TriggerTimerStep) TriggerTimerStep(step, total);
}

void Timer::Pause() {
    if (!m_IsStart) return;
    m_IsPause = true;
    RunStep();
}

void Timer::Continue() {
    if (m_IsStart) m_IsPause = false;
}

void Timer::Stop() {
    if (!m_IsStart) return;
    // Runs before the total is cleared, so the last partial step keeps its figures: stopping 12.5
    // s after Start calls back with (12, 12).
    RunStep();
    m_IsPause = false;
    m_IsStart = false;
    m_totalTime = 0;
}

void Timer::Reset() {
    m_totalTime = 0;
    m_StepTime = 0;
}

} // namespace ZelSDK
