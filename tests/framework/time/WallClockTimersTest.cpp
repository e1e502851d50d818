#include "TimeModuleFixture.h"

#include <limits>
#include <stdexcept>

using namespace Framework;
using Framework::Testing::TimeModuleFixture;

namespace {

using WallClockTimers = TimeModuleFixture;

TEST_F(WallClockTimers, ClockValues) {
    // Module clock counts from 1970-01-01 08:00 local.
    EXPECT_DOUBLE_EQ(TimeModule::GetNowTime(), static_cast<double>(kNoon - TimeModule::kDefaultStartMs));
    EXPECT_EQ(TimeModule::GetNowTimeLong(), (kNoon - TimeModule::kDefaultStartMs) / 1000);
    // Noon: twelve hours to midnight, thirty-six to the one after.
    EXPECT_EQ(TimeModule::GetToDayZeroTime() - TimeModule::GetNowTimeLong(), 12 * 3600);
    EXPECT_EQ(TimeModule::GetNextDayTwoTime() - TimeModule::GetNowTimeLong(), 36 * 3600);
    time->SetServerTime(static_cast<double>(TimeModule::GetNowTimeLong() + 100));
    EXPECT_DOUBLE_EQ(TimeModule::GetNowTime() / 1000, static_cast<double>(TimeModule::GetNowTimeLong() + 100));
}

// Mended: the int clock values went negative in 2038.
TEST_F(WallClockTimers, ClockValuesPast2038StayPositive) {
    now = 2'208'988'800'000; // 2040-01-01 local
    EXPECT_GT(TimeModule::GetNowTimeInt(), 2'147'483'647LL);
    EXPECT_GT(TimeModule::GetToDayZeroTime(), TimeModule::GetNowTimeInt());
}

TEST_F(WallClockTimers, CountDownFiresAtNextUpdateInIdOrder) {
    std::vector<int> fired;
    int zero = time->SetCountDown(0, [&](int id) { fired.push_back(id); });
    int negative = time->SetCountDown(-5, [&](int id) { fired.push_back(id); });
    EXPECT_TRUE(fired.empty()); // never inside the call
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(negative, 2);
    Frame(16);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    Frame(16);
    EXPECT_EQ(fired.size(), 2u); // removed after firing

    // A handler that removes another countdown due in the same update.
    fired.clear();
    int later = 0;
    time->SetCountDown(1, [&](int id) {
        fired.push_back(id);
        time->RemoveTime(later);
    });
    later = time->SetCountDown(1, [&](int id) { fired.push_back(id); });
    // A countdown set inside a handler waits for the next update.
    time->SetCountDown(1, [&](int id) { time->SetCountDown(0, [&](int inner) { fired.push_back(inner); }); });
    Frame(1000);
    EXPECT_EQ(fired, (std::vector<int>{3}));
    Frame(16);
    EXPECT_EQ(fired, (std::vector<int>{3, 6}));
}

TEST_F(WallClockTimers, NullHandlersRegisterNothing) {
    struct Case {
        const char* name;
        int (*add)(TimeModule&);
    };
    const Case cases[] = {
        {"SetCountDown", [](TimeModule& t) { return t.SetCountDown(1, nullptr); }},
        {"SetCountDownByMillisecond", [](TimeModule& t) { return t.SetCountDownByMillisecond(1, nullptr); }},
        {"SetDeadLine", [](TimeModule& t) { return t.SetDeadLine(1, nullptr); }},
        {"SetDeadLineMs", [](TimeModule& t) { return t.SetDeadLineMs(1, nullptr); }},
        {"SetEverySecond", [](TimeModule& t) { return t.SetEverySecond(nullptr, 1); }},
        {"SetEveryMinute", [](TimeModule& t) { return t.SetEveryMinute(nullptr, 1); }},
        {"SetEveryMilliSecond", [](TimeModule& t) { return t.SetEveryMilliSecond(nullptr, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.add(*time), -1);
    }
    EXPECT_EQ(time->SetCountDown(1, [](int) {}), 1); // no id was used up
}

TEST_F(WallClockTimers, EverySecondRemainingCountsDown) {
    Frame(0); // the first update runs the every-second pass at once
    std::vector<std::int64_t> remaining;
    int completed = 0;
    time->SetCountDown(10, [&](int) { ++completed; }, [&](int, std::int64_t left) { remaining.push_back(left); });
    Frame(1016);
    EXPECT_EQ(remaining, (std::vector<std::int64_t>{8})); // 8984 ms in whole seconds
    Frames(9, 1000);
    EXPECT_EQ(completed, 1);
    // No every call in the update where the countdown fires.
    EXPECT_EQ(remaining.back(), 0);
    EXPECT_EQ(remaining.size(), 9u);
}

TEST_F(WallClockTimers, BackgroundReturnFiresOnceAndCallsPeriodicOnce) {
    Frame(0);
    int completed = 0, seconds = 0;
    time->SetCountDown(5, [&](int) { ++completed; });
    time->SetCountDown(7, [&](int) { ++completed; });
    time->SetEverySecond([&](int, std::int64_t) { ++seconds; }, 1);
    now += 3'600'000; // an hour in the background, no update
    Frame(16);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(seconds, 1);
}

// Mended: seconds * 1000 was formed in 32 bits, so any present-day deadline
// overflowed.
TEST_F(WallClockTimers, DeadLineForPresentDayTime) {
    struct Case {
        const char* name;
        int (*add)(TimeModule&, std::int64_t seconds, CompleteHandler);
    };
    const Case cases[] = {
        {"SetDeadLine", [](TimeModule& t, std::int64_t s, CompleteHandler h) { return t.SetDeadLine(s, h); }},
        {"SetDeadLineStr",
         [](TimeModule& t, std::int64_t s, CompleteHandler h) { return t.SetDeadLineStr(std::to_string(s), h); }},
        {"SetDeadLineMs",
         [](TimeModule& t, std::int64_t s, CompleteHandler h) { return t.SetDeadLineMs(s * 1000.0, h); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        c.add(*time, TimeModule::GetNowTimeLong() + 5, [&](int) { ++fired; });
        Frame(4000);
        EXPECT_EQ(fired, 0);
        Frame(1000);
        EXPECT_EQ(fired, 1);
    }
    // A 30-day countdown is valid too.
    int fired = 0;
    time->SetCountDown(30 * 86'400, [&](int) { ++fired; });
    Frame(1000);
    EXPECT_EQ(fired, 0);
    now += 30LL * 86'400'000;
    Frame(0);
    EXPECT_EQ(fired, 1);
}

TEST_F(WallClockTimers, DeadLineStrRejectsText) {
    // Decimal text only: hexadecimal, the infinities and NaN once made a
    // deadline that never fires, and a number beyond double threw another type.
    for (const char* text : {"abc", "12x", "", "0x10", "inf", "-Infinity", "nan", "NAN", "1e400", "-1e400", "1e5e"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(time->SetDeadLineStr(text, [](int) {}), std::invalid_argument);
    }
    EXPECT_EQ(time->SetCountDown(1, [](int) {}), 1); // nothing was registered
}

TEST_F(WallClockTimers, FarDeadlinesWaitAndCountDownWithoutOverflow) {
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 10;
    struct Case {
        const char* name;
        int (*add)(TimeModule&, CompleteHandler, EveryHandle);
    };
    const Case cases[] = {
        {"SetDeadLineStr 1e17", [](TimeModule& t, CompleteHandler h, EveryHandle e) { return t.SetDeadLineStr("1e17", h, e); }},
        {"SetDeadLineStr 9e300", [](TimeModule& t, CompleteHandler h, EveryHandle e) { return t.SetDeadLineStr("9e300", h, e); }},
        {"SetCountDown", [](TimeModule& t, CompleteHandler h, EveryHandle e) { return t.SetCountDown(kHuge, h, e); }},
        {"SetDeadLine", [](TimeModule& t, CompleteHandler h, EveryHandle e) { return t.SetDeadLine(kHuge, h, e); }},
        {"SetDeadLineMs", [](TimeModule& t, CompleteHandler h, EveryHandle e) { return t.SetDeadLineMs(1e300, h, e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        std::vector<std::int64_t> remaining;
        const int id = c.add(*time, [&](int) { ++fired; }, [&](int, std::int64_t left) { remaining.push_back(left); });
        Frames(3, 1000);
        EXPECT_EQ(fired, 0);
        ASSERT_FALSE(remaining.empty());
        EXPECT_GT(remaining.back(), std::int64_t{1} << 40);
        time->RemoveTime(id);
    }
}

TEST_F(WallClockTimers, DeviceClockChangeMovesTimers) {
    int fired = 0;
    time->SetCountDown(60, [&](int) { ++fired; });
    now += 61'000; // the user sets the clock forward
    Frame(0);
    EXPECT_EQ(fired, 1);
}

TEST_F(WallClockTimers, EveryMinuteCountsFromRegistration) {
    Frame(0);
    Frame(30'000);
    int calls = 0;
    time->SetEveryMinute([&](int, std::int64_t) { ++calls; }, 1);
    Frame(59'000);
    EXPECT_EQ(calls, 0);
    Frame(1'000);
    EXPECT_EQ(calls, 1);
}

// Mended: after SetServerTime moved the clock back, the millisecond and
// minute passes stalled until the old time came back.
TEST_F(WallClockTimers, ServerTimeBackwardKeepsPassesRunning) {
    int seconds = 0, millis = 0, minutes = 0;
    time->SetEverySecond([&](int, std::int64_t) { ++seconds; }, 1);
    time->SetEveryMilliSecond([&](int, std::int64_t) { ++millis; }, 1);
    time->SetEveryMinute([&](int, std::int64_t) { ++minutes; }, 1);
    Frame(0);
    time->SetServerTime(static_cast<double>(TimeModule::GetNowTimeLong()));
    Frame(61'000);
    // An hour back.
    time->SetServerTime(static_cast<double>(TimeModule::GetNowTimeLong() - 3600));
    seconds = millis = minutes = 0;
    Frame(16);
    EXPECT_EQ(millis, 1);
    Frames(60, 1000);
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(minutes, 1);
}

TEST_F(WallClockTimers, RemovedRecordStillCalledInItsPassWithZero) {
    Frame(0);
    std::vector<std::int64_t> left;
    int countdown = 0;
    time->SetEverySecond([&](int, std::int64_t) { time->RemoveTime(countdown); }, 1);
    countdown = time->SetCountDown(100, [](int) {}, [&](int, std::int64_t remaining) { left.push_back(remaining); });
    // Ascending ids: id 1 removes the countdown, whose record still runs in
    // this pass, with no deadline left.
    Frame(1000);
    EXPECT_EQ(left, (std::vector<std::int64_t>{0}));
    Frame(1000);
    EXPECT_EQ(left.size(), 1u);
}

// Mended: a failing handler fired again every update and starved the
// timers after it.
TEST_F(WallClockTimers, FailingHandlerIsLoggedAndRetired) {
    Frame(0);
    int throwsComplete = 0, throwsEvery = 0, after = 0;
    time->SetCountDown(1, [&](int) {
        ++throwsComplete;
        throw std::runtime_error("bad");
    });
    time->SetEverySecond([&](int, std::int64_t) {
        ++throwsEvery;
        throw std::runtime_error("bad");
    }, 1);
    time->SetCountDown(1, [&](int) { ++after; });
    Frames(3, 1000);
    EXPECT_EQ(throwsComplete, 1);
    EXPECT_EQ(throwsEvery, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(errors.size(), 2u);
}

// Mended: shutdown left the focus flag as the last event set it, and focus
// events come only on a change.
TEST_F(WallClockTimers, StartTakesCurrentFocus) {
    MsgDispatcher::SendMessage("GF_GameFocus", {false});
    EXPECT_FALSE(TimeModule::HasFocus());
    time->OnModuleShutdown();
    MsgDispatcher::SendMessage("GF_GameFocus", {true}); // nobody listens now
    bool hostFocus = true;
    TimeModule::SetFocusSource([&] { return hostFocus; });
    Restart();
    EXPECT_TRUE(TimeModule::HasFocus());
}

} // namespace
