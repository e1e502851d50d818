#pragma once
// LaunchClock — the `--clock` start option: the game runs as if the device
// clock had read the given local date and time at launch, and goes on from
// there with the frame clock. Replays and tests use it to play set days.
//
//   --clock 2026-12-30            midnight of that day
//   --clock 2026-12-30T21:15[:30]
//
// Both the time module's clock and the simulated phone's clock (its server
// time) follow it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class LaunchClock {
public:
    // The local date and time as ms since 1970-01-01 00:00 local; none for
    // text that is not such a date.
    static std::optional<std::int64_t> Parse(std::string_view text);
    // Takes "--clock VALUE" out of the arguments; none when absent, and an
    // error line (none) when the value does not read.
    static std::optional<std::int64_t> TakeOption(std::vector<std::string>& arguments);
    // Sets the time module's clock to start at localMs; returns the
    // phone's clock (epoch ms) that keeps step with it.
    static std::function<std::int64_t()> Install(std::int64_t localMs);
};

} // namespace Framework
