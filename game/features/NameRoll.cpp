/*
 * Draws a name id as text after checking the range, so a malformed setting is logged and yields no
 * name.
 */
#include "game/features/NameRoll.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"

namespace Proj_vemt {

std::optional<std::string> NameRoll::DrawNameId(const std::vector<int>& nameIdRange) {
    // Equal ends pass: 7 and 7 can only give "7". Entries after the second are ignored.
    if (nameIdRange.size() < 2 || nameIdRange[0] > nameIdRange[1]) {
        Framework::CLog::Error("UserInfoControl: NameIdRange is not a range of two ordered ids, no name is drawn");
        return std::nullopt;
    }
    return std::to_string(Framework::RandomHelper::Random(nameIdRange[0], nameIdRange[1]));
}

} // namespace Proj_vemt
