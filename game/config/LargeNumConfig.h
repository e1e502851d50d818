#pragma once
// LargeNumConfig — one big-number unit: the power of ten and its suffix.
#include "game/config/ConfigJson.h"

#include <string>

namespace Proj_vemt {

struct LargeNumConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "LargeNumConfig";
    int mag = 0;
    std::string magName;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(mag); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LargeNumConfig, mag, magName)

} // namespace Proj_vemt
