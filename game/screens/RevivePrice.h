#pragma once
// RevivePrice — the gold price of a revive offer in a normal level.
#include <optional>
#include <vector>

namespace Proj_vemt::UI::MainMenu {

class RevivePrice {
public:
    // The price of the next revive after `revivesSoFar` revives of this
    // level: the first entry for the first revive, then the later entries in
    // turn, staying at the last one. None, with an error line, when the table
    // has no entry: the gold revive is then not offered.
    static std::optional<int> ForNextRevive(const std::vector<int>& costs, int revivesSoFar);
};

} // namespace Proj_vemt::UI::MainMenu
