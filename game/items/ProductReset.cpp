/*
 * Finds the next reset moment of a limited product from a fixed period, a list of hours or a list
 * of weekdays. The list rules take the first entry later than the current one and otherwise wrap
 * to the front entry, so lists must ascend for the result to be the nearest moment.
 */
#include "game/items/ProductReset.h"

#include <algorithm>
#include <chrono>

namespace ItemModule {
namespace {

using namespace std::chrono;

std::int64_t Ms(Framework::LocalDateTime time) { return Framework::TimeHelper::ToTimestampLong(time); }

bool Disabled(const std::vector<int>& list) { return list.empty() || list.front() == -1; }

} // namespace

std::optional<std::int64_t> ProductReset::NextFixedCycle(std::int64_t next, std::int64_t now, std::int64_t periodSeconds) {
    if (periodSeconds <= 0) return std::nullopt;
    if (next > now) return std::nullopt;
    const std::int64_t period = periodSeconds * 1000;
    // Whole periods are skipped in one step, and the + 1 puts the result after now even when next
    // equals now. With next 1000, now 4500 and a period of 2 s: 1000 + (1 + 1) × 2000 = 5000.
    return next + ((now - next) / period + 1) * period;
}

std::optional<std::int64_t> ProductReset::NextDailyMoment(Framework::LocalDateTime now, const std::vector<int>& hours) {
    if (Disabled(hours)) return std::nullopt;
    const auto today = floor<days>(now);
    const auto hour = duration_cast<std::chrono::hours>(now - today).count();
    for (int listed : hours)
        if (listed > hour) return Ms(today + std::chrono::hours{listed});
    // At 20:30 with {8, 20}, hour 20 is not later than 20, so the answer is 8:00 tomorrow.
    return Ms(today + days{1} + std::chrono::hours{hours.front()});
}

std::optional<std::int64_t> ProductReset::NextWeekDay(Framework::LocalDateTime now, const std::vector<int>& weekDays) {
    if (Disabled(weekDays)) return std::nullopt;
    const auto today = floor<days>(now);
    const int d = static_cast<int>(weekday{today}.c_encoding());
    for (int listed : weekDays)
        if (listed > d) return Ms(today + days{listed - d});
    // On Friday (5) with {1, 4}: 1 - 5 + 7 = 3 days on, Monday. Today's own weekday leads to next
    // week.
    return Ms(today + days{weekDays.front() - d + 7});
}

} // namespace ItemModule
