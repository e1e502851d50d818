#pragma once
// GamePackageConfig — one slot of a package: the reward group it draws from,
// its pay-out chance in ten-thousandths and how many entries it draws.
#include "game/config/ConfigJson.h"

namespace ItemModule {

struct GamePackageConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "GamePackageConfig";
    int packageRewardId = 0;
    int packageId = 0;
    int rewardId = 0;
    int rewardRandom = 0;
    int rewardItemCount = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(packageRewardId); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePackageConfig, packageRewardId, packageId, rewardId, rewardRandom, rewardItemCount)

} // namespace ItemModule
