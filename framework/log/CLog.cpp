/*
 * Builds each log line as text and passes it to Kelvo::Log. The writers join their values with
 * ObjectsToString and, apart from the [SYS:] and [Fsm:] lines, put TimePrefix in front. They share
 * one LogState, reached through State(), which holds the switch, the tag mask, the recorded main
 * thread and the replaceable sources of time and frame number.
 */
#include "framework/log/CLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace Framework {

namespace {

struct LogState {
    std::atomic<bool> showLog{true};
    std::atomic<std::uint32_t> activeTags{kDefaultLogTags};
    std::atomic<std::thread::id> mainThread{};
    // The two sources are plain function objects without a lock, unlike the atomics above, and the
    // logging thread reads them while it builds a prefix. Replacing one while another thread logs
    // would be a data race.
    CLog::WallClock clock;
    CLog::FrameSource frames;
};

// Built on the first call, so a line logged from a static initialiser elsewhere still finds a
// constructed state.
LogState& State() {
    static LogState state;
    return state;
}

LogClockTime LocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads that log at the same moment don't
    // share a result buffer.
    localtime_r(&seconds, &local);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis)};
}

std::string FrameField() {
    auto& state = State();
    std::thread::id main = state.mainThread.load();
    // A default-constructed id belongs to no running thread and so marks "not recorded". The frame
    // source is asked only on the recorded thread.
    if (main == std::thread::id() || main != std::this_thread::get_id()) return {};
    return std::to_string(state.frames ? state.frames() : Kelvo::Time::frameCount());
}

} // namespace

// ---- fixed-level writers ---------------------------------------------------

void CLog::WarningValues(const EventArgs& message) {
    if (!IsShowLog()) return;
    Kelvo::Log::Warning(TimePrefix() + ObjectsToString(message));
}

// No test of the switch here: errors are written even while logging is off.
void CLog::ErrorValues(const EventArgs& message) { Kelvo::Log::Error(TimePrefix() + ObjectsToString(message)); }

void CLog::SysValues(const EventArgs& message) {
    if (!IsShowLog()) return;
    Kelvo::Log::Info("<color=#FF8000>[SYS:]" + ObjectsToString(message) + "</color>");
}

void CLog::LogProcedureValues(const EventArgs& message) {
    if (!IsShowLog()) return;
    Kelvo::Log::Info("<color=#4688BC>[Fsm:]" + ObjectsToString(message) + "</color>");
}

// ---- tagged writers --------------------------------------------------------

bool CLog::Passes(LogTAG tag) {
    auto bits = static_cast<std::uint32_t>(tag);
    // Every bit of the tag must be in the mask. With the default mask 0xFFFFFF,
    // AssetBundlesDetailed (0x1000000) leaves a bit over and is held back; a tag of several bits
    // fails if one of them is off.
    return IsShowLog() && (bits & ~ActiveTags()) == 0;
}

void CLog::WriteTaggedValues(LogTAG tag, std::string_view color, const EventArgs& message) {
    // Tested again although WriteTagged has done so, because this method is public and can be
    // called directly.
    if (!Passes(tag)) return;
    std::string name = LogTagName(static_cast<std::uint32_t>(tag));
    std::string line = TimePrefix();
    if (color.empty()) {
        line += "<color=#F1EB0C>[" + name + ":] </color>" + ObjectsToString(message);
    } else {
        line += "<color=#";
        line += color;
        line += ">[" + name + ":]" + ObjectsToString(message) + "</color>";
    }
    Kelvo::Log::Info(line);
}

// ---- switches --------------------------------------------------------------

void CLog::SetIsShowLog(bool on) {
    Kelvo::Log::Info(on ? "开启日志" : "关闭日志");
    State().showLog = on;
}

// Relaxed order is enough, since the flag guards no other data; a thread may see a change slightly
// late.
bool CLog::IsShowLog() { return State().showLog.load(std::memory_order_relaxed); }
void CLog::ActiveLogTag(std::uint32_t mask) { State().activeTags = mask; }
std::uint32_t CLog::ActiveTags() { return State().activeTags.load(std::memory_order_relaxed); }

// ---- message text ----------------------------------------------------------

std::string CLog::ObjectsToString(const EventArgs& values, std::string_view prefix) {
    std::string text(prefix);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += values[i].ToString();
    }
    return text;
}

std::string CLog::TimePrefix() {
    auto& state = State();
    LogClockTime t = state.clock ? state.clock() : LocalNow();
    char buffer[32];
    // At 09:05:07.042 this gives "[09:05:07:042-", 14 characters. The finished prefix is
    // "[09:05:07:042-120]" in frame 120 on the main thread and "[09:05:07:042-]" on others.
    std::snprintf(buffer, sizeof buffer, "[%02d:%02d:%02d:%03d-", t.hour, t.minute, t.second, t.millisecond);
    return buffer + FrameField() + "]";
}

std::string CLog::ColorHex(LogColor color) {
    auto channel = [](float value) {
        // Clamping keeps each channel within 0..255, so it prints as exactly two digits and the
        // six fit the buffer. 0.5 becomes 127.5, rounds to 128 and prints as 80.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return buffer;
}

// ---- main thread, clock and frame ------------------------------------------

void CLog::MarkMainThread() { State().mainThread = std::this_thread::get_id(); }
void CLog::ClearMainThread() { State().mainThread = std::thread::id(); }
void CLog::SetClock(WallClock clock) { State().clock = std::move(clock); }
void CLog::SetFrameSource(FrameSource frames) { State().frames = std::move(frames); }

} // namespace Framework
