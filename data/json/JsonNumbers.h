#pragma once
// JsonNumbers — number texts of the JSON tools. Written numbers are the
// shortest text that reads back to the same value; NaN and the infinities are
// written NaN, Infinity and -Infinity and read back as such.
#include <charconv>
#include <cmath>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "data/text/StringTools.h"

namespace Framework::Tools::JsonNumbers {

template <class T>
    requires std::floating_point<T>
std::string Format(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
    requires std::integral<T>
std::string Format(T value) {
    return std::to_string(value);
}

// Surrounding blanks are allowed; anything else that is not a number of T
// throws std::invalid_argument (a fraction for an integer type, too).
template <class T>
T Parse(std::string_view text) {
    const std::string trimmed = StringTools::Trim(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    if (begin != end && *begin == '+') ++begin;
    T value{};
    std::from_chars_result result{};
    if constexpr (std::floating_point<T>) result = std::from_chars(begin, end, value, std::chars_format::general);
    else result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || begin == end)
        throw std::invalid_argument("not a number of the field's type: " + trimmed);
    return value;
}

} // namespace Framework::Tools::JsonNumbers
