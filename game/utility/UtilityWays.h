#pragma once
// UtilityWays — small helpers of the screens and the game: the time now (the
// server's when asked and known), gaps in whole seconds, whether now lies in
// a date range, two cached waits for routines, the pop-in of a panel (from
// half size to full in 0.2 s) and killing a tween held by reference.
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/time/TimeHelper.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenTypes.h"
#include "game/utility/SingleClass.h"

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace UtilityMono {

class UtilityWays : public SingleClass<UtilityWays> {
public:
    // Milliseconds from the epoch: the device's now, or with useServerTime
    // the platform's server time when it has one (above 0).
    static std::int64_t GetCurTimeSpan(bool useServerTime);
    static Framework::LocalDateTime GetCurDataTime(bool useServerTime);

    // ---- gaps and ranges ------------------------------------------------------------
    // Whole seconds between a and b, either order. The gap in ms passes
    // through a single-precision float (past ~4.6 h it is off by a few ms
    // before the division); a gap beyond the int range of ms (~24.8 days)
    // gives 2147483 s, the most the sum can give, never a negative gap.
    static int GetGapTimeSec(Framework::LocalDateTime a, Framework::LocalDateTime b);
    static int GetGapTimeSec(Framework::LocalDateTime a, int year, int month, int day, int hour, int minute, int second);
    // The gap from now (the server's time when known) to t.
    static int GetCurGapTimeSec(Framework::LocalDateTime t);
    static int GetCurGapTimeSec(int year, int month, int day, int hour, int minute, int second);
    // start <= now <= end, now the server's time when known; isOver: end < now.
    static bool CheckCurDayInDuring_newYear(Framework::LocalDateTime start, Framework::LocalDateTime end, bool& isOver);
    // From the first day's 00:00:00 to the last day's 23:59:59, local dates.
    static bool CheckCurDayInDuring_newYear(int y1, int m1, int d1, int y2, int m2, int d2, bool& isOver);

    // ---- waits --------------------------------------------------------------------------
    // 0.1 s of scaled time and the end of the frame, made once and reused:
    // co_await UtilityWays::Instance().CachedShortWait();
    Kelvo::detail::WaitAwaiter& CachedShortWait();
    Kelvo::detail::WaitAwaiter& CachedFrameEndWait();

    // Kills the running pop-in (its onComplete is not called), puts obj at
    // half size and tweens it to full size in 0.2 s; an inactive obj is
    // switched on as the tween starts. Scaled time unless useTimeScale is false.
    void UI_scaleShow(Kelvo::SceneObject* obj, std::function<void()> onComplete, bool useTimeScale = true);
    // Kills tween when it is alive (completing it first when complete) and
    // clears the reference; nothing otherwise.
    static void KillTween(Kelvo::TweenPtr& tween, bool complete = false);

private:
    Kelvo::TweenPtr scaleTween;
    std::optional<Kelvo::detail::WaitAwaiter> shortWait, frameEndWait;
};

} // namespace UtilityMono
