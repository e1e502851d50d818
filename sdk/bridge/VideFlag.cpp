/*
 * Maps a flag's name or number to the enum by exact, case-sensitive match: "flag2" gives none.
 */
#include "sdk/bridge/VideFlag.h"

namespace ZelSDK {

std::optional<VideFlag> ParseVideFlag(const std::string& text) {
    if (text == "Flag1" || text == "0") return VideFlag::Flag1;
    if (text == "Flag2" || text == "1") return VideFlag::Flag2;
    if (text == "Flag3" || text == "2") return VideFlag::Flag3;
    return std::nullopt;
}

} // namespace ZelSDK
