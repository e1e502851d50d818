/*
 * Turns the --clock text into a start time and builds two clocks from it, one local and one in
 * epoch time. Both add the same elapsed frame time to a fixed start, so they never drift apart.
 * TakeOption supplies the number that Install expects: wall-clock milliseconds with no time zone
 * applied.
 */
#include "boot/LaunchClock.h"

#include "framework/time/TimeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Framework {

std::optional<std::int64_t> LaunchClock::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string value(text);
    // The last %c catches text after the seconds: it makes the count 7, which neither form
    // accepts.
    const int read = std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail);
    // The length check demands padded fields: "2026-1-5" also reads as three numbers but has 8
    // characters, not 10.
    const bool dateOnly = read == 3 && value.size() == 10;
    const bool withTime = (read == 5 || read == 6) && value.size() == (read == 5 ? 16u : 19u);
    if (!dateOnly && !withTime) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The calendar check turns down days such as 30 February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // The local time is counted as if it were UTC, so 1970-01-02 gives 86400000 whatever the
    // device's zone.
    const auto at = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

std::optional<std::int64_t> LaunchClock::TakeOption(std::vector<std::string>& arguments) {
    auto option = std::find(arguments.begin(), arguments.end(), "--clock");
    if (option == arguments.end()) return std::nullopt;
    std::optional<std::int64_t> start;
    if (option + 1 != arguments.end()) start = Parse(*(option + 1));
    if (!start)
        Kelvo::Log::Error("Option --clock needs a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS]; the device clock is used");
    // A value that did not read is removed with its option, so the engine's parser does not meet
    // it; a --clock at the very end removes only itself.
    arguments.erase(option, option + (option + 1 != arguments.end() ? 2 : 1));
    return start;
}

std::function<std::int64_t()> LaunchClock::Install(std::int64_t localMs) {
    using namespace std::chrono;
    // The frame clock, not the wall clock: a headless run steps it evenly, so
    // a replayed day (midnight, the 00:05 ranking) is the same every time.
    const double launched = Kelvo::Time::realtimeSinceStartup();
    auto elapsed = [launched] {
        return static_cast<std::int64_t>((Kelvo::Time::realtimeSinceStartup() - launched) * 1000.0);
    };
    TimeModule::SetLocalClock([localMs, elapsed] { return localMs + elapsed(); });
    // The phone counts from 1970 UTC: the same wall time less the local offset.
    const std::time_t nowSeconds = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&nowSeconds, &local);
    // tm_gmtoff is in seconds east of UTC: two hours east is 7200, so 7200000 ms come off. The
    // offset is read once, here.
    const std::int64_t epochMs = localMs - static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
    return [epochMs, elapsed] { return epochMs + elapsed(); };
}

} // namespace Framework
