#pragma once
// HeadAINameConfigConfig — draw weights of one name language (the id is an AINameLangeType value).
#include "game/config/ConfigJson.h"

namespace Proj_vemt {

struct HeadAINameConfigConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "HeadAINameConfigConfig";
    int id = 0;
    int randomWeigInA = 0;
    int randomWeigInG = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeadAINameConfigConfig, id, randomWeigInA, randomWeigInG)

} // namespace Proj_vemt
