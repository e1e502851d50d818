#pragma once
// Bytes — the raw byte buffer every file, cipher and web routine hands around.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace Framework
