#pragma once
// ChallengeRandomConfig — one score range of the challenge mode's computer opponents.
#include "game/config/ConfigJson.h"

#include <vector>

namespace Proj_vemt {

struct ChallengeRandomConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "ChallengeRandomConfig";
    int Id = 0;
    std::vector<int> RandomRange;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(Id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChallengeRandomConfig, Id, RandomRange)

} // namespace Proj_vemt
