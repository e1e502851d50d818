/*
 * Maps engine log levels to the console's kinds and stamps each new message with the current time
 * and frame.
 */
#include "debugger/LogNode.h"

#include "engine/core/Time.h"

namespace Debugger {

LogType LogTypeOf(Kelvo::LogLevel level) {
    switch (level) {
    case Kelvo::LogLevel::Error: return LogType::Error;
    case Kelvo::LogLevel::Warning: return LogType::Warning;
    // Any other level counts as a plain log line.
    default: return LogType::Log;
    }
}

LogNode LogNode::Create(LogType type, std::string message, std::string stackTrace) {
    return {std::chrono::system_clock::now(), Kelvo::Time::frameCount(), type, std::move(message), std::move(stackTrace)};
}

} // namespace Debugger
