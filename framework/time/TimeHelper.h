#pragma once
// TimeHelper — conversions between local date-times, timestamps and display
// strings, plus a one-shot delayed call. Timestamps count from the time
// module's default start, 1970-01-01 08:00:00 local (Unix time on a device
// in UTC+8). All values are 64-bit; display strings are the en-US forms.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Framework {

// A local wall-clock date-time without a time zone.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeHelper {
public:
    static LocalDateTime Epoch();
    // The device's local time now (through the time module's clock).
    static LocalDateTime Now();

    // ---- timestamps and dates ------------------------------------------------
    static std::int64_t ToTimestamp(LocalDateTime time);     // whole seconds
    static std::int64_t ToTimestampLong(LocalDateTime time); // whole milliseconds
    static LocalDateTime ToDateTime(std::int64_t seconds);
    static LocalDateTime ToDateTimeMs(std::int64_t milliseconds);
    // "Thursday, January 1, 1970"
    static std::string ToDateTimeString(std::int64_t seconds);
    static std::string ToDateTimeStringMs(std::int64_t milliseconds);
    // "Thursday, January 1, 1970 8:00:00 AM"
    static std::string ToLongTimeString(std::int64_t seconds);
    static std::string ToLongTimeStringMs(std::int64_t milliseconds);

    // ---- durations -------------------------------------------------------------
    static std::string ToHHMMSS(std::int64_t seconds);   // 1:02:05
    static std::string ToDDHHMMSS(std::int64_t seconds); // 1d01h01m / 01h01m01s
    // The shared array [days, hours, minutes, seconds], overwritten per call.
    static std::array<int, 4>& ToDDHHMMSSByArray(std::int64_t seconds);
    static std::string MSecondToString(std::int64_t milliseconds); // 1.234 / 1:01.005
    static std::string ToMMSS(const std::vector<int>& parts);      // 05:09

    // ---- notification dates ("yyyy-MM-dd HH:mm", local) -----------------------
    static std::string ToSDKNotificationformat(LocalDateTime time);
    // Now plus each amount that is zero or more.
    static std::string ToSDKNotificationData(float days, float hours, float minutes, float seconds);
    // Today (plus dayOffset when zero or more) at the given time; throws
    // std::out_of_range for a time outside the clock.
    static std::string ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second);

    // ---- delayed call -------------------------------------------------------------
    // Calls action once after `seconds` of scaled game time, on the time
    // module's engine-time timers (so it stands still while the time scale
    // is 0). Returns the timer id.
    static int Delay(float seconds, std::function<void()> action);
};

} // namespace Framework
