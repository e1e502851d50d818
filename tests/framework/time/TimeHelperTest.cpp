/*
 * Checks TimeHelper's conversions and texts against fixed values, and its delay against frames fed
 * in by hand. The notification tests take their current time from the fixture, while the delay
 * test sets up and shuts down the module framework itself.
 */
#include "TimeModuleFixture.h"

#include "framework/module/GameFrameEntry.h"
#include "framework/time/TimeHelper.h"

using namespace Framework;

namespace {

using namespace std::chrono;

TEST(TimeHelper, Timestamps) {
    // Timestamp zero is 08:00 on 1 January 1970, which is why the dates below carry 8h.
    auto epoch = TimeHelper::Epoch();
    EXPECT_EQ(TimeHelper::ToTimestampLong(epoch), 0);
    EXPECT_EQ(TimeHelper::ToTimestampLong(local_days{1970y / 1 / 2} + 8h), 86'400'000);
    // Past 2038 the timestamp stays positive (64-bit).
    EXPECT_EQ(TimeHelper::ToTimestamp(local_days{2040y / 1 / 1} + 8h), 2'208'988'800);
    EXPECT_EQ(TimeHelper::ToDateTime(86'400), local_days{1970y / 1 / 2} + 8h);
    EXPECT_EQ(TimeHelper::ToDateTimeString(0), "Thursday, January 1, 1970");
    EXPECT_EQ(TimeHelper::ToLongTimeString(0), "Thursday, January 1, 1970 8:00:00 AM");
    // 5 h and 61 s after 08:00 is 13:01:01.
    EXPECT_EQ(TimeHelper::ToLongTimeStringMs(5 * 3'600'000 + 61'000), "Thursday, January 1, 1970 1:01:01 PM");
}

TEST(TimeHelper, Durations) {
    struct Case {
        std::int64_t value;
        const char* hhmmss;
        const char* ddhhmmss;
    };
    // The first form lets hours run past 24, so 90'000 s is 25:00:00. The second splits off days
    // and, from one day on, drops the seconds: 90'061 s gives 1d01h01m.
    const Case cases[] = {
        {3725, "1:02:05", "01h02m05s"}, {90'000, "25:00:00", "1d01h00m"}, {86'400, "24:00:00", "1d00h00m"},
        {59, "0:00:59", "00h00m59s"},   {90'061, "25:01:01", "1d01h01m"}, {3661, "1:01:01", "01h01m01s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeHelper::ToHHMMSS(c.value), c.hhmmss);
        EXPECT_EQ(TimeHelper::ToDDHHMMSS(c.value), c.ddhhmmss);
    }
    struct Ms {
        std::int64_t value;
        const char* text;
    };
    // Minutes appear only from 60'000 ms on.
    for (auto c : {Ms{1234, "1.234"}, Ms{61'005, "1:01.005"}, Ms{59'999, "59.999"}, Ms{60'000, "1:00.000"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeHelper::MSecondToString(c.value), c.text);
    }
    EXPECT_EQ(TimeHelper::ToMMSS({}), "");
    EXPECT_EQ(TimeHelper::ToMMSS({5, 9}), "05:09");
    auto& first = TimeHelper::ToDDHHMMSSByArray(90'061);
    auto& second = TimeHelper::ToDDHHMMSSByArray(3661);
    // Both calls return the same array, so a caller must use or copy one result before asking for
    // the next.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (std::array<int, 4>{0, 1, 1, 1}));
}

using TimeHelperClock = Framework::Testing::TimeModuleFixture;

// Negative parts add nothing in the relative form, and seconds are not shown: two hours after
// 12:00 is 14:00. The fixed form sets the time of day and offsets only the day.
TEST_F(TimeHelperClock, NotificationDates) {
    // now: 2026-12-30 12:00
    EXPECT_EQ(TimeHelper::ToSDKNotificationData(-1, 2, -1, 30), "2026-12-30 14:00");
    EXPECT_EQ(TimeHelper::ToSDKNotificationData(2, 0, 0, 0), "2027-01-01 12:00");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(1, 9, 5, 0), "2026-12-31 09:05");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(-1, 20, 0, 0), "2026-12-30 20:00");
    // Hour 24 is rejected, not rolled into the next day.
    EXPECT_THROW(TimeHelper::ToSDKNotificationFixedData(0, 24, 0, 0), std::out_of_range);
}

} // namespace

namespace {

TEST(TimeHelperDelay, WaitsForScaledGameTime) {
    Framework::GameFrameEntry::ResetForTests();
    auto& time = Framework::GameFrameEntry::GetModule<Framework::TimeModule>();
    Framework::GameFrameEntry::Initialize(time, nullptr, {});
    Framework::GameFrameEntry::Start();
    int called = 0;
    Framework::TimeHelper::Delay(0.5f, [&] { ++called; });
    Framework::GameFrameEntry::Update(0.3f, 0.3f);
    Framework::GameFrameEntry::Update(0.0f, 0.3f); // time scale 0: stands still
    // Real time is now 0.6 s, past the delay, but scaled time is only 0.3 s.
    EXPECT_EQ(called, 0);
    Framework::GameFrameEntry::Update(0.3f, 0.3f);
    Framework::GameFrameEntry::Update(0.3f, 0.3f);
    // Scaled time has reached 0.9 s, and the call still came only once.
    EXPECT_EQ(called, 1);
    Framework::GameFrameEntry::Shutdown();
    Framework::GameFrameEntry::ResetForTests();
}

} // namespace
