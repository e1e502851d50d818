// The --clock start option: which texts are dates, and the clock it sets.
#include "boot/LaunchClock.h"
#include "framework/time/TimeModule.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Framework::LaunchClock;

namespace {

constexpr std::int64_t kDay = 86'400'000;
// 2026-12-30 00:00 as ms since 1970-01-01 00:00 (local time counted as if UTC).
constexpr std::int64_t kDecember30 = 20'817 * kDay;

TEST(LaunchClockTest, ReadsADateWithOrWithoutTheTime) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    const Case cases[] = {
        {"2026-12-30", kDecember30},
        {"2026-12-30T21:15", kDecember30 + (21 * 60 + 15) * 60'000LL},
        {"2026-12-30T23:59:57", kDecember30 + kDay - 3000},
        {"2026-02-30", std::nullopt},
        {"2026-12-30T24:00", std::nullopt},
        {"2026-12-30 21:15", std::nullopt},
        {"2026-12-30T21:15:00Z", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LaunchClock::Parse(c.text), c.ms);
    }
}

TEST(LaunchClockTest, TheOptionLeavesTheArgumentsAndStartsTheClockThere) {
    std::vector<std::string> arguments{"--headless", "--clock", "2026-12-30T10:00", "--frames", "5"};
    const auto start = LaunchClock::TakeOption(arguments);
    EXPECT_EQ(arguments, (std::vector<std::string>{"--headless", "--frames", "5"}));
    ASSERT_TRUE(start);
    auto phone = LaunchClock::Install(*start);
    const std::int64_t local = Framework::TimeModule::LocalNowMs();
    EXPECT_GE(local, *start);
    EXPECT_LT(local, *start + 5000);
    // The phone's epoch clock is the same wall time less the zone's offset (at most 14 h).
    EXPECT_LE(std::llabs(phone() - *start), 14 * 3600'000LL + 5000);
    Framework::TimeModule::SetLocalClock({});

    std::vector<std::string> broken{"--clock", "soon"};
    EXPECT_FALSE(LaunchClock::TakeOption(broken));
    EXPECT_TRUE(broken.empty());
}

} // namespace
