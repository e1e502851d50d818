#pragma once
// ProductReset — when a limited product's counts start again. Timestamps are
// milliseconds of the time module's epoch; days and hours are local. Every
// rule answers "no reset" for a disabled or broken parameter (a period of 0
// or less, -1 first, an empty list) instead of dividing by it.
#include "framework/time/TimeHelper.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ItemModule {

class ProductReset {
public:
    // The first period boundary after now, when next has passed; none while
    // next is ahead or the period is not positive.
    static std::optional<std::int64_t> NextFixedCycle(std::int64_t next, std::int64_t now, std::int64_t periodSeconds);
    // The next listed hour of the day after now's hour (tomorrow's first when
    // none is left today); none for an empty or disabled list.
    static std::optional<std::int64_t> NextDailyMoment(Framework::LocalDateTime now, const std::vector<int>& hours);
    // Midnight of the next listed weekday (0 Sunday) after today.
    static std::optional<std::int64_t> NextWeekDay(Framework::LocalDateTime now, const std::vector<int>& days);
};

} // namespace ItemModule
