#pragma once
// ComboConfig — one step of the combo bar.
#include "game/config/ConfigJson.h"

namespace Proj_vemt {

struct ComboConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "ComboConfig";
    int comboCount = 0;
    int time = 0;
    int starNum = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(comboCount); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ComboConfig, comboCount, time, starNum)

} // namespace Proj_vemt
