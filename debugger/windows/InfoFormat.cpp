/*
 * Formats values as text for the information windows and reads single facts from text files. The
 * functions keep no state: Vector and Rect build on F2, Float and Double share Shortest, and the
 * file readers open their file afresh on each call.
 */
#include "debugger/windows/InfoFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace Debugger::InfoFormat {

std::string Bool(bool value) { return value ? "True" : "False"; }

std::string F2(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

namespace {

// Working in the caller's own type matters: 0.1f comes out as "0.1", but widened to double it
// would give "0.10000000149011612".
template <class T> std::string Shortest(T value) {
    char text[400];
    // Plain digits unless the exponent is 15 or more, or below -5.
    const T size = std::fabs(value);
    // Zero is tested apart because it fails the lower bound. 120.1551f prints in plain digits,
    // 1e15 as "1e+15"; NaN fails the comparisons and takes the scientific branch.
    const bool plain = size == 0 || (size < T(1e15) && size >= T(1e-5));
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes no terminating zero, so the string is cut at end.
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

std::string Float(float value) { return Shortest(value); }
std::string Double(double value) { return Shortest(value); }

std::string Vector(double x, double y) { return "(" + F2(x) + ", " + F2(y) + ")"; }
std::string Vector(double x, double y, double z) { return "(" + F2(x) + ", " + F2(y) + ", " + F2(z) + ")"; }

std::string Rect(double x, double y, double width, double height) {
    return "(x:" + F2(x) + ", y:" + F2(y) + ", width:" + F2(width) + ", height:" + F2(height) + ")";
}

std::string BatteryLevel(float level) {
    if (level < 0) return "Unavailable";
    // Rounds rather than truncates, so 0.876 reads "88%".
    return std::to_string(static_cast<int>(std::lround(level * 100))) + "%";
}

std::string SleepTimeout(int seconds) {
    if (seconds == -2) return "System Setting";
    if (seconds == -1) return "Never Sleep";
    return std::to_string(seconds);
}

std::string TimeScale(float scale) {
    if (scale <= 0) return "Pause";
    if (scale < 1) return "Slower";
    if (scale > 1) return "Faster";
    return "Normal";
}

std::string ShaderLevel(int level) {
    return "Shader Model " + std::to_string(level / 10) + "." + std::to_string(level % 10);
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string KeyedValue(const char* path, std::string_view key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Splits at the first colon, so a value may hold colons of its own. In "model name\t: X"
        // the name is trimmed to "model name" and the value to "X"; the first matching line wins.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        if (name != key) continue;
        std::size_t start = colon + 1;
        while (start < line.size() && line[start] == ' ') ++start;
        return line.substr(start);
    }
    return {};
}

} // namespace Debugger::InfoFormat
