#pragma once
// ItemManagerData — the item manager's saved record, written with the keys
// "saveTimestamp", "lastExitDayOfYear", "itemUserDatas", "productUserDatas"
// in this order.
#include "game/items/ItemUserData.h"
#include "game/items/ProductUserData.h"

#include <cstdint>
#include <vector>

namespace ItemModule {

struct ItemManagerData {
    std::int64_t saveTimestamp = -1; // ms of the time module's epoch
    int lastExitDayOfYear = -1;
    std::vector<ItemUserData> itemUserDatas;
    std::vector<ProductUserData> productUserDatas;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"saveTimestamp", &ItemManagerData::saveTimestamp},
                          JsonField{"lastExitDayOfYear", &ItemManagerData::lastExitDayOfYear},
                          JsonField{"itemUserDatas", &ItemManagerData::itemUserDatas},
                          JsonField{"productUserDatas", &ItemManagerData::productUserDatas}};
    }
};

} // namespace ItemModule
