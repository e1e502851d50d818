#pragma once
// ShopItemConfig — one shop entry (loaded, read by nothing).
#include "game/config/ConfigJson.h"

#include <string>

namespace Proj_vemt {

struct ShopItemConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "ShopItemConfig";
    int id = 0;
    std::string ItemName;
    std::string ImgPath;
    std::string ResPath;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopItemConfig, id, ItemName, ImgPath, ResPath)

} // namespace Proj_vemt
