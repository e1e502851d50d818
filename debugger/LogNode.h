#pragma once
// LogNode — one message the console window captured: when (local time and
// frame), its kind, the text and the stack trace handed over with it.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace Debugger {

// The engine's numbering of log kinds.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
// The kind of a line of our engine's log.
LogType LogTypeOf(Kelvo::LogLevel level);

struct LogNode {
    std::chrono::system_clock::time_point LogTime{};
    std::int64_t LogFrameCount = 0;
    LogType logType = LogType::Log; // never Assert: asserts are kept as errors
    std::string LogMessage;
    std::string StackTrack;

    static LogNode Create(LogType type, std::string message, std::string stackTrace);
};

} // namespace Debugger
