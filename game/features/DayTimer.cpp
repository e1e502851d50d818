/*
 * Counts down to the next day start with a one-second timer and rearms itself when the day turns.
 * Start works out the seconds left from the day clock, OnSecondTick uses them up, and Stop gives
 * the timer back, with dayTimerId at -1 whenever no timer is held.
 */
#include "game/features/DayTimer.h"

#include "framework/log/CLog.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"
#include "data/userdata/GlobalData.h"
#include "game/level/LevelControl.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_vemt {

namespace {
Framework::TimeModule* Clock() { return Framework::GameFrameEntry::HaveModule<Framework::TimeModule>(); }
} // namespace

std::int64_t DayTimer::GetDayClockTime() {
    if (Framework::GlobalData::IsReleaseVersion())
        if (auto* tools = ZelSDK::SDKToolManager::Instance())
            if (const std::int64_t serverMs = tools->GetServerTimeStatic(); serverMs > 0) return serverMs / 1000;
    return Framework::TimeModule::GetNowTimeLong();
}

void DayTimer::Start(std::function<void()> onNewDay) {
    Stop();
    onNewDay_ = std::move(onNewDay);
    remainingDayTime = static_cast<int>(LevelControl::GetSecondsToNextDay(GetDayClockTime()));
    if (remainingDayTime == -1) return;
    Framework::TimeModule* clock = Clock();
    if (!clock) {
        Framework::CLog::Warning("DayTimer: no time module, the day countdown does not run");
        return;
    }
    dayTimerId = clock->AddKelvoEverySecondTimer(false, [this] { OnSecondTick(); });
}

void DayTimer::Stop() {
    if (dayTimerId == -1) return;
    if (Framework::TimeModule* clock = Clock()) clock->RemoveKelvoTimer(dayTimerId);
    dayTimerId = -1;
}

void DayTimer::OnSecondTick() {
    remainingDayTime -= 1;
    // Zero still counts as the old day: from 2 the ticks give 1, 0 and -1, and the third one
    // starts the new day.
    if (remainingDayTime >= 0) return;
    // The local copy keeps the callback alive while it runs, even if it calls Start and so
    // replaces onNewDay_.
    auto newDay = onNewDay_;
    Start(newDay);
    if (newDay) newDay();
}

} // namespace Proj_vemt
