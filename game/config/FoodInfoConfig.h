#pragma once
// FoodInfoConfig — one food type: its model, height on a plate and target icon.
#include "game/config/ConfigJson.h"

#include <string>

namespace Proj_vemt {

struct FoodInfoConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "FoodInfoConfig";
    int id = 0;
    std::string foodName;
    std::string ResPath;
    float foodHeight = 0.0f;
    std::string iconPath;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FoodInfoConfig, id, foodName, ResPath, foodHeight, iconPath)

} // namespace Proj_vemt
