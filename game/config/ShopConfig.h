#pragma once
// ShopConfig — one shop page (loaded, read by nothing).
#include "game/config/ConfigJson.h"

#include <vector>

namespace Proj_vemt {

struct ShopConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "ShopConfig";
    int id = 0;
    std::vector<int> ItemNumber;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopConfig, id, ItemNumber)

} // namespace Proj_vemt
