#include "framework/core/AnyValue.h"

#include <charconv>

namespace Framework::detail {

namespace {

template <class T>
std::string ToChars(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string NumberText(long long value) { return ToChars(value); }
std::string NumberText(unsigned long long value) { return ToChars(value); }
// Shortest text that reads back to the same number, as a float prints 0.1
// rather than 0.100000001.
std::string NumberText(double value) { return ToChars(value); }
std::string NumberText(float value) { return ToChars(value); }

} // namespace Framework::detail
