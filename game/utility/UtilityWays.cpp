/*
 * Picks the server's or the device's clock and does the screens' date arithmetic on it: gaps and
 * range checks turn their dates into milliseconds before subtracting or comparing. The waits and
 * the pop-in keep state on the single instance instead. Each wait is made on first request and
 * then handed out by reference, and scaleTween holds the one pop-in that may run, which the next
 * UI_scaleShow kills first.
 */
#include "game/utility/UtilityWays.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/tween/UITweens.h"
#include "sdk/bridge/SDKToolManager.h"

#include <limits>

namespace UtilityMono {

std::int64_t UtilityWays::GetCurTimeSpan(bool useServerTime) {
    // Without a tool manager, or with a server time of 0 or less, this falls through to the device
    // clock; the caller is not told which clock answered.
    if (useServerTime)
        if (ZelSDK::SDKToolManager* tools = ZelSDK::SDKToolManager::Instance())
            if (const std::int64_t server = tools->GetServerTimeByServerTimeZone(); server > 0) return server;
    return Framework::TimeHelper::ToTimestampLong(Framework::TimeHelper::Now());
}

Framework::LocalDateTime UtilityWays::GetCurDataTime(bool useServerTime) {
    return Framework::TimeHelper::ToDateTimeMs(GetCurTimeSpan(useServerTime));
}

// ---- gaps and ranges ----------------------------------------------------------------

namespace {

Framework::LocalDateTime LocalDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
    return Framework::LocalDateTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

} // namespace

int UtilityWays::GetGapTimeSec(Framework::LocalDateTime a, Framework::LocalDateTime b) {
    const std::int64_t gap = Framework::TimeHelper::ToTimestampLong(b) - Framework::TimeHelper::ToTimestampLong(a);
    // The sign is dropped while the gap is still 64-bit, so the order of a and b does not matter
    // and only the upper bound needs a check before the cast to int.
    const float rounded = static_cast<float>(gap < 0 ? -gap : gap);
    // Casting a float beyond the int range is undefined; such a gap is "very long".
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() / 1000;
    // Both the cast and the division cut off the remainder: 90999 ms gives 90 s, not 91.
    return static_cast<int>(rounded) / 1000;
}

int UtilityWays::GetGapTimeSec(Framework::LocalDateTime a, int year, int month, int day, int hour, int minute, int second) {
    return GetGapTimeSec(a, LocalDate(year, month, day, hour, minute, second));
}

int UtilityWays::GetCurGapTimeSec(Framework::LocalDateTime t) { return GetGapTimeSec(GetCurDataTime(true), t); }

int UtilityWays::GetCurGapTimeSec(int year, int month, int day, int hour, int minute, int second) {
    return GetCurGapTimeSec(LocalDate(year, month, day, hour, minute, second));
}

bool UtilityWays::CheckCurDayInDuring_newYear(Framework::LocalDateTime start, Framework::LocalDateTime end, bool& isOver) {
    const std::int64_t now = GetCurTimeSpan(true);
    const std::int64_t from = Framework::TimeHelper::ToTimestampLong(start);
    const std::int64_t to = Framework::TimeHelper::ToTimestampLong(end);
    // Written on each call. With start before end, a false result and isOver false together mean
    // that the range has not begun yet.
    isOver = to < now;
    return from <= now && now <= to;
}

bool UtilityWays::CheckCurDayInDuring_newYear(int y1, int m1, int d1, int y2, int m2, int d2, bool& isOver) {
    // The same date given twice covers that day, from 00:00:00 to 23:59:59.
    return CheckCurDayInDuring_newYear(LocalDate(y1, m1, d1, 0, 0, 0), LocalDate(y2, m2, d2, 23, 59, 59), isOver);
}

// ---- waits ------------------------------------------------------------------------------

Kelvo::detail::WaitAwaiter& UtilityWays::CachedShortWait() {
    if (!shortWait) shortWait = Kelvo::WaitForSeconds(0.1);
    return *shortWait;
}

Kelvo::detail::WaitAwaiter& UtilityWays::CachedFrameEndWait() {
    if (!frameEndWait) frameEndWait = Kelvo::WaitForEndOfFrame();
    return *frameEndWait;
}

// ---- pop-in -----------------------------------------------------------------------------

void UtilityWays::UI_scaleShow(Kelvo::SceneObject* obj, std::function<void()> onComplete, bool useTimeScale) {
    // Runs before the null check, so a call with a null obj still stops the running pop-in.
    KillTween(scaleTween);
    if (!obj) return;
    obj->transform()->setLocalScale(glm::vec3(0.5f));
    // The start callback runs later than this call, so it holds an ObjectRef and checks it instead
    // of keeping the raw pointer.
    Kelvo::ObjectRef<Kelvo::SceneObject> target(obj);
    scaleTween = Kelvo::UITweens::DOScale(*obj->transform(), 1.0f, 0.2f);
    scaleTween->SetUnscaled(!useTimeScale)
        ->OnStart([target] {
            if (Kelvo::SceneObject* shown = target.get(); shown && !shown->activeSelf()) shown->SetActive(true);
        })
        ->OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void UtilityWays::KillTween(Kelvo::TweenPtr& tween, bool complete) {
    if (tween && tween->IsActive()) {
        tween->Kill(complete);
        tween.reset();
    }
}

} // namespace UtilityMono
