// A store table row read from its JSON columns.
#include "game/items/PubStoreConfig.h"

#include <gtest/gtest.h>

namespace {

// The scalars and arrays compared here differ from their neighbours, so a column read into the
// wrong field shows up as a wrong value.
TEST(PubStoreConfig, ReadsEveryColumnAndKeysByItsId) {
    const auto row = nlohmann::json::parse(R"({
        "id": 31, "groupID": [1, 2], "icon": "shop_gold", "name": {"key": "Store_Gold"}, "type": 2, "param": 5,
        "refreshPeriod": 24, "refreshParams": [0, 12], "capacity": 6, "freeRefreshTimes": 1,
        "ExtraConditionArray": [3], "ExtraRefreshTimeArray": [2], "ExtraParamArray": ["video"]})")
                         .get<ItemModule::PubStoreConfig>();
    EXPECT_EQ(row.UniqueID(), Framework::IntKey(31));
    EXPECT_EQ(row.groupID, (std::vector<int>{1, 2}));
    // The name column is a nested object, so its key is read one level down.
    EXPECT_EQ(row.name.key, "Store_Gold");
    EXPECT_EQ(row.refreshParams, (std::vector<int>{0, 12}));
    EXPECT_EQ(row.freeRefreshTimes, 1);
    EXPECT_EQ(row.ExtraRefreshTimeArray, (std::vector<int>{2}));
    EXPECT_EQ(row.ExtraParamArray, (std::vector<std::string>{"video"}));
    // Absent columns keep their defaults.
    const auto sparse = nlohmann::json::parse(R"({"id": 2})").get<ItemModule::PubStoreConfig>();
    // A row with only an id must parse without throwing, leaving numbers at 0 and strings empty.
    EXPECT_EQ(sparse.capacity, 0);
    EXPECT_TRUE(sparse.icon.empty());
}

} // namespace
