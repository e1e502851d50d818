/*
 * Pairs the first key absent from the known names with the first known name absent from the keys,
 * comparing exact text.
 */
#include "engine/io/MisnamedKey.h"

#include <algorithm>

namespace Kelvo {

std::optional<std::string> MisnamedKey(const std::vector<std::string>& keys, const std::vector<std::string_view>& known) {
    const auto stray = std::find_if(keys.begin(), keys.end(), [&](const std::string& key) {
        return std::find(known.begin(), known.end(), key) == known.end();
    });
    if (stray == keys.end()) return std::nullopt;
    const auto missing = std::find_if(known.begin(), known.end(), [&](std::string_view name) {
        return std::find(keys.begin(), keys.end(), name) == keys.end();
    });
    // Both must be found: an extra key alone, or a missing one alone, passes.
    if (missing == known.end()) return std::nullopt;
    return "unknown key \"" + *stray + "\" where \"" + std::string(*missing) + "\" is missing";
}

} // namespace Kelvo
