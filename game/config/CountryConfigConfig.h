#pragma once
// CountryConfigConfig — one country of the rank list: its name language, flag and draw weight.
#include "game/config/ConfigJson.h"

#include <string>
#include <vector>

namespace Proj_vemt {

struct CountryConfigConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "CountryConfigConfig";
    int id = 0;
    int LangKey = 0;
    std::string countryFlagName;
    std::vector<std::string> countryCode;
    int randomWeight = 0;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CountryConfigConfig, id, LangKey, countryFlagName, countryCode, randomWeight)

} // namespace Proj_vemt
