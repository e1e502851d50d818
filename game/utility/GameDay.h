#pragma once
// GameDay — the game's calendar day, the same for every player wherever the
// phone is: days run on UTC+8, so a day starts at 16:00 UTC, where
// t + Shift is a multiple of Length (t in Unix seconds). The daily
// features (levels passed today, sign-in, the challenge and rank lists, the
// rating prompt) all count days here. Times before the epoch floor to the
// right day.
#include <cstdint>

namespace Proj_vemt {

struct GameDay {
    static constexpr std::int64_t Shift = 8 * 3600;
    static constexpr std::int64_t Length = 86400;

    // The day's number: 0 is the UTC+8 day of 1970-01-01.
    static constexpr std::int64_t Index(std::int64_t seconds) { return FloorDiv(seconds + Shift, Length); }
    // The first second of the day `seconds` falls on.
    static constexpr std::int64_t Start(std::int64_t seconds) { return Index(seconds) * Length - Shift; }
    // 1 .. Length: the seconds until the next day starts.
    static constexpr std::int64_t SecondsToNext(std::int64_t seconds) { return Start(seconds) + Length - seconds; }
    // The same rule on millisecond times.
    static constexpr std::int64_t IndexMs(std::int64_t ms) { return FloorDiv(ms + Shift * 1000, Length * 1000); }
    static constexpr std::int64_t StartMs(std::int64_t ms) { return IndexMs(ms) * Length * 1000 - Shift * 1000; }

private:
    static constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    }
};

// 1970-01-01 08:00 UTC+8 is 00:00 UTC: day 0 began eight hours earlier.
static_assert(GameDay::Start(0) == -GameDay::Shift && GameDay::Index(-GameDay::Shift - 1) == -1);

} // namespace Proj_vemt
