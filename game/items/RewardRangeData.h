#pragma once
// RewardRangeData — a reward group's entry as a weighted pick.
#include "framework/random/RandomObject.h"
#include "game/items/GameRewardConfig.h"

namespace ItemModule {

struct RewardRangeData : Framework::RandomObject {
    explicit RewardRangeData(const GameRewardConfig& config) : RewardConfig(config) { Weight = config.weight; }
    GameRewardConfig RewardConfig;
};

} // namespace ItemModule
