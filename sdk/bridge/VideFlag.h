#pragma once
// ZelSDK::VideFlag — the kind of a rewarded video, passed to the platform as
// its number: Flag1 0 a reward, Flag2 1 a revive, Flag3 2 an unlock.
#include <optional>
#include <string>

namespace ZelSDK {

enum class VideFlag { Flag1 = 0, Flag2 = 1, Flag3 = 2 };

inline std::string ToText(VideFlag flag) { return std::to_string(static_cast<int>(flag)); }

// A flag from its name ("Flag2") or number ("1"); none for anything else.
std::optional<VideFlag> ParseVideFlag(const std::string& text);

} // namespace ZelSDK
