#pragma once
// ReadyPlateRule — the columns of a RefreshRuleConfig row that the ready
// area reads, under the same names.
#include <vector>

namespace Proj_vemt {

struct ReadyPlateRule {
    std::vector<int> type;       // food type ids the rule may use
    std::vector<int> numWeight;  // entry v - 1: weight of v foods on a plate
    std::vector<int> typeWeight; // entry v - 1: weight of v distinct types
    int pr = 0;                  // percent chance of a double plate
};

} // namespace Proj_vemt
