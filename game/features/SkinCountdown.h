#pragma once
// SkinCountdown — what is left of a paused countdown after time away, a
// plain model. The time away is 64-bit milliseconds (weeks away do not
// wrap), whole seconds count, and a clock moved back (now before the
// pause) counts as no time away rather than adding time.
#include <algorithm>
#include <cstdint>

namespace Proj_vemt {

class SkinCountdown {
public:
    static int RemainingAfter(int seconds, std::int64_t pausedAtMs, std::int64_t nowMs) {
        const std::int64_t awaySeconds = std::max<std::int64_t>(0, nowMs - pausedAtMs) / 1000;
        return static_cast<int>(std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds) - awaySeconds));
    }
};

} // namespace Proj_vemt
