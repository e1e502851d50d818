/*
 * Converts between timestamps, local date-times and display text by plain arithmetic on
 * millisecond counts. Timestamps are offsets from Epoch, so both directions go through it and stay
 * consistent with each other. The notification texts start from Now, which reads the time module's
 * clock, and share one formatter. Delay is the one call here that leaves work behind, as a timer
 * in that module.
 */
#include "framework/time/TimeHelper.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeModule.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Framework {

namespace {

using namespace std::chrono;

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Pads to at least two digits but never cuts: 5 gives "05" and 125 gives "125".
std::string Pad2(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

std::string LongDate(LocalDateTime time) {
    // Rounds towards the earlier day, so times before 1970 also land on their own date.
    auto day = floor<days>(time);
    year_month_day date{day};
    weekday wd{day};
    // The weekday encoding starts with Sunday as 0, like the table; months count from 1, hence the
    // subtraction.
    return std::string(kWeekdays[wd.c_encoding()]) + ", " + kMonths[unsigned(date.month()) - 1] + " " +
           std::to_string(unsigned(date.day())) + ", " + std::to_string(int(date.year()));
}

std::string LongTime(LocalDateTime time) {
    hh_mm_ss clock{time - floor<days>(time)};
    int hour = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12, told apart by the suffix: 0 is 12 AM, 12 is 12 PM and 13 is
    // 1 PM.
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(hour12) + ":" + Pad2(clock.minutes().count()) + ":" + Pad2(clock.seconds().count()) +
           (hour < 12 ? " AM" : " PM");
}

} // namespace

LocalDateTime TimeHelper::Epoch() { return LocalDateTime{milliseconds{TimeModule::kDefaultStartMs}}; }
LocalDateTime TimeHelper::Now() { return LocalDateTime{milliseconds{TimeModule::LocalNowMs()}}; }

// The division cuts towards zero: 1999 ms after Epoch gives 1, and 1500 ms before it gives -1.
std::int64_t TimeHelper::ToTimestamp(LocalDateTime time) { return (time - Epoch()).count() / 1000; }
std::int64_t TimeHelper::ToTimestampLong(LocalDateTime time) { return (time - Epoch()).count(); }
LocalDateTime TimeHelper::ToDateTime(std::int64_t seconds) { return Epoch() + milliseconds{seconds * 1000}; }
// The parameter hides the chrono type of the same name, so the type needs its full qualification
// here.
LocalDateTime TimeHelper::ToDateTimeMs(std::int64_t milliseconds) { return Epoch() + std::chrono::milliseconds{milliseconds}; }
std::string TimeHelper::ToDateTimeString(std::int64_t seconds) { return LongDate(ToDateTime(seconds)); }
std::string TimeHelper::ToDateTimeStringMs(std::int64_t milliseconds) { return LongDate(ToDateTimeMs(milliseconds)); }
std::string TimeHelper::ToLongTimeString(std::int64_t seconds) {
    auto time = ToDateTime(seconds);
    return LongDate(time) + " " + LongTime(time);
}
std::string TimeHelper::ToLongTimeStringMs(std::int64_t milliseconds) {
    auto time = ToDateTimeMs(milliseconds);
    return LongDate(time) + " " + LongTime(time);
}

// Hours are not wrapped into days: 90000 s gives "25:00:00".
std::string TimeHelper::ToHHMMSS(std::int64_t s) {
    return std::to_string(s / 3600) + ":" + Pad2(s % 3600 / 60) + ":" + Pad2(s % 60);
}

std::string TimeHelper::ToDDHHMMSS(std::int64_t s) {
    std::vector<std::string> parts;
    if (s >= 86'400) parts.push_back(std::to_string(s / 86'400) + "d");
    parts.push_back(Pad2(s % 86'400 / 3600) + "h");
    parts.push_back(Pad2(s % 3600 / 60) + "m");
    parts.push_back(Pad2(s % 60) + "s");
    // Only the three largest units are kept. 90061 s builds 1d, 01h, 01m, 01s and drops the
    // seconds; below one day the list has just hours, minutes and seconds, so three parts always
    // exist.
    return parts[0] + parts[1] + parts[2];
}

std::array<int, 4>& TimeHelper::ToDDHHMMSSByArray(std::int64_t s) {
    static std::array<int, 4> shared{};
    shared = {static_cast<int>(s / 86'400), static_cast<int>(s % 86'400 / 3600), static_cast<int>(s % 86'400 % 3600 / 60),
              static_cast<int>(s % 60)};
    // The caller gets a reference to the static array, so values needed after another call have to
    // be copied first.
    return shared;
}

std::string TimeHelper::MSecondToString(std::int64_t ms) {
    char millis[8];
    std::snprintf(millis, sizeof millis, "%03lld", static_cast<long long>(ms % 1000));
    if (ms < 60'000) return std::to_string(ms / 1000) + "." + millis;
    // Minutes are not wrapped into hours: 3600000 ms gives "60:00.000".
    return std::to_string(ms / 60'000) + ":" + Pad2(ms % 60'000 / 1000) + "." + millis;
}

std::string TimeHelper::ToMMSS(const std::vector<int>& parts) {
    if (parts.empty()) return {};
    // A single element counts as minutes with 0 seconds, and elements after the second are
    // ignored.
    return Pad2(parts[0]) + ":" + Pad2(parts.size() > 1 ? parts[1] : 0);
}

std::string TimeHelper::ToSDKNotificationformat(LocalDateTime time) {
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    char buffer[32];
    // Seconds are cut, not rounded: 09:30:59 becomes "09:30".
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
    return buffer;
}

std::string TimeHelper::ToSDKNotificationData(float days, float hours, float minutes, float seconds) {
    auto time = Now();
    auto add = [&time](float amount, double unitMs) {
        // A negative amount is skipped, so callers can pass one for a unit they don't use.
        // Fractions count to the nearest millisecond: 1.5 hours adds 5400000.
        if (amount >= 0) time += milliseconds{static_cast<std::int64_t>(std::llround(amount * unitMs))};
    };
    add(days, 86'400'000.0);
    add(hours, 3'600'000.0);
    add(minutes, 60'000.0);
    add(seconds, 1000.0);
    return ToSDKNotificationformat(time);
}

std::string TimeHelper::ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second) {
    // Checked up front because the additions below would accept such values and roll over: hour 24
    // would become midnight of the next day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("ToSDKNotificationFixedData: no such time of day");
    auto day = floor<std::chrono::days>(Now());
    if (dayOffset >= 0) day += std::chrono::days{dayOffset};
    return ToSDKNotificationformat(day + hours{hour} + minutes{minute} + std::chrono::seconds{second});
}

// The action runs later, so whatever it captures by reference or pointer must still exist then.
int TimeHelper::Delay(float seconds, std::function<void()> action) {
    return GameFrameEntry::GetModule<TimeModule>().AddKelvoTimer(seconds, true, std::move(action));
}

} // namespace Framework
