#pragma once
// RewardConfig — one reward: a list of [item id, count] pairs (type 0) or a package (type 1).
#include "game/config/ConfigJson.h"

#include <string>
#include <vector>

namespace Proj_vemt {

struct RewardConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "RewardConfig";
    int rewardId = 0;
    std::string rewardIcon;
    int rewardType = 0;
    std::vector<ListArrayInt> rewardItems;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(rewardId); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardConfig, rewardId, rewardIcon, rewardType, rewardItems)

} // namespace Proj_vemt
