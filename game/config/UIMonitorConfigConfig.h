/*
 * Holds one table row converted from JSON by field name, where an absent key leaves the declared
 * default, such as 0 or an empty list.
 */
#pragma once
// UIMonitorConfigConfig — one tutorial pointer step (loaded, read by nothing).
#include "game/config/ConfigJson.h"

#include <string>
#include <vector>

namespace Proj_vemt {

struct UIMonitorConfigConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "UIMonitorConfigConfig";
    int id = 0;
    int nodeId = 0;
    std::vector<double> offect;
    std::vector<double> scale;
    std::vector<std::string> tipsEvent;
    std::string hintStyle;
    int hintType = 0;
    std::string monoType;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
// A field missing from this list is neither read from JSON nor written to it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIMonitorConfigConfig, id, nodeId, offect, scale, tipsEvent, hintStyle, hintType, monoType)

} // namespace Proj_vemt
