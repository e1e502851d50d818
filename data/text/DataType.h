#pragma once
// DataType — the kind names the JSON mapping sorts types into.
#include <string_view>

namespace Framework::DataType {

inline constexpr std::string_view NUMBER = "number";
inline constexpr std::string_view STRING = "string";
inline constexpr std::string_view BOOL = "bool";
inline constexpr std::string_view ARRAY = "array";
inline constexpr std::string_view DICTIONARY = "dictionary";
inline constexpr std::string_view OBJECT = "object";
inline constexpr std::string_view OTHER = "other";

} // namespace Framework::DataType
