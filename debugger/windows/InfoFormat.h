#pragma once
// InfoFormat — how the information windows write values: booleans "True" or
// "False", numbers with two decimals ("F2"), vectors "(x, y[, z])",
// rectangles "(x:.., y:.., width:.., height:..)", a percentage "P0".
#include <string>
#include <string_view>

namespace Debugger::InfoFormat {

std::string Bool(bool value);
std::string F2(double value);
// Default text of a float: the shortest that reads back.
std::string Number(double value);
// The shortest text that reads back as this float ("120.1551") or double
// ("1798675200.125"); an exponent only from 1e15 and below 1e-5.
std::string Float(float value);
std::string Double(double value);
std::string Vector(double x, double y);
std::string Vector(double x, double y, double z);
std::string Rect(double x, double y, double width, double height);
// "Unavailable" below 0, else a whole percentage.
std::string BatteryLevel(float level);
// "System Setting" (-2), "Never Sleep" (-1), else the seconds.
std::string SleepTimeout(int seconds);
// "Pause", "Slower", "Normal", "Faster".
std::string TimeScale(float scale);
// "Shader Model 4.5" for 45.
std::string ShaderLevel(int level);
// The first line of a text file, or "" (facts of /proc and /sys).
std::string FirstLine(const char* path);
// The value of "key : value" in a text file such as /proc/cpuinfo, or "".
std::string KeyedValue(const char* path, std::string_view key);

} // namespace Debugger::InfoFormat
