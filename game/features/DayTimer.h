#pragma once
// DayTimer — the daily features' clock: the day in whole seconds and a
// once-a-second countdown to the next day start (GameDay's UTC+8 days).
//
// Start removes any running countdown and starts a new one; with no clock
// (time 0) or no time module nothing runs and remainingDayTime is −1.
#include <cstdint>
#include <functional>

namespace Proj_vemt {

class DayTimer {
public:
    // Server time in a release build when the platform has one, else the
    // time module's clock; 0 when there is none.
    static std::int64_t GetDayClockTime();

    DayTimer() = default;
    DayTimer(const DayTimer&) = delete;
    DayTimer& operator=(const DayTimer&) = delete;
    ~DayTimer() { Stop(); }

    // onNewDay runs on the tick where the countdown falls below 0, after
    // the countdown has been started again for the next day.
    void Start(std::function<void()> onNewDay);
    void Stop();

    int dayTimerId = -1;
    int remainingDayTime = -1;

private:
    void OnSecondTick();

    std::function<void()> onNewDay_;
};

} // namespace Proj_vemt
