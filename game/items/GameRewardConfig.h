#pragma once
// GameRewardConfig — one entry of a reward group: the item, its count range
// (both ends included), draw weight and display order.
#include "game/config/ConfigJson.h"

namespace ItemModule {

struct GameRewardConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "GameRewardConfig";
    int rewardItemId = 0;
    int rewardId = 0;
    int itemId = 0;
    int itemCountMin = 0;
    int itemCountMax = 0;
    int weight = 0;
    int rewardOrder = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(rewardItemId); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameRewardConfig, rewardItemId, rewardId, itemId, itemCountMin, itemCountMax, weight,
                                                rewardOrder)

} // namespace ItemModule
