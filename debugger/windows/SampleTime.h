#pragma once
// SampleTime — a sample's local time as "yyyy-MM-dd HH:mm:ss".
#include <chrono>
#include <ctime>
#include <string>

namespace Debugger::SampleTime {

inline std::string Format(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace Debugger::SampleTime
