#pragma once
// PubStoreConfig — one row of a store table: its page groups, look, refresh
// rule, capacity and extra refreshes. The game loads no such table yet.
#include "game/config/ConfigJson.h"
#include "game/items/ItemLang.h"

#include <string>
#include <vector>

namespace ItemModule {

struct PubStoreConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "PubStoreConfig";
    int id = 0;
    std::vector<int> groupID;
    std::string icon;
    Lang name;
    int type = 0;
    int param = 0;
    int refreshPeriod = 0;
    std::vector<int> refreshParams;
    int capacity = 0;
    int freeRefreshTimes = 0;
    std::vector<int> ExtraConditionArray;
    std::vector<int> ExtraRefreshTimeArray;
    std::vector<std::string> ExtraParamArray;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PubStoreConfig, id, groupID, icon, name, type, param, refreshPeriod,
                                                refreshParams, capacity, freeRefreshTimes, ExtraConditionArray,
                                                ExtraRefreshTimeArray, ExtraParamArray)

} // namespace ItemModule
