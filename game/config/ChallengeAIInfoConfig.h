/*
 * Ties a challenger's name and area code to an integer playerID, the key of the row in its table
 * and the one FindRow needs to find it.
 */
#pragma once
// ChallengeAIInfoConfig — one challenger of the challenge rank screens.
#include "game/config/ConfigJson.h"

#include <string>

namespace Proj_vemt {

struct ChallengeAIInfoConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "ChallengeAIInfoConfig";
    int playerID = 0;
    std::string playerName;
    std::string areaCode;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(playerID); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChallengeAIInfoConfig, playerID, playerName, areaCode)

} // namespace Proj_vemt
