#include "game/screens/RevivePrice.h"

#include "framework/log/CLog.h"

#include <algorithm>

namespace Proj_vemt::UI::MainMenu {

std::optional<int> RevivePrice::ForNextRevive(const std::vector<int>& costs, int revivesSoFar) {
    if (costs.empty()) {
        Framework::CLog::Error("ReviveUI: ReviveGoldCost is empty, the gold revive is not offered");
        return std::nullopt;
    }
    const auto last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<std::size_t>(std::clamp(revivesSoFar, 0, last))];
}

} // namespace Proj_vemt::UI::MainMenu
