#pragma once
// RefreshRuleConfig — one board rule: the foods dealt, the level's targets and the ready-plate weights.
#include "game/config/ConfigJson.h"

#include <vector>

namespace Proj_vemt {

struct RefreshRuleConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "RefreshRuleConfig";
    int id = 0;
    std::vector<int> type;
    std::vector<ListArrayInt> targetNum;
    std::vector<int> typeWeight;
    std::vector<int> numWeight;
    int pr = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RefreshRuleConfig, id, type, targetNum, typeWeight, numWeight, pr)

} // namespace Proj_vemt
