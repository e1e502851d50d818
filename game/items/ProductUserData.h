#pragma once
// ProductUserData — the player's record of one product: units bought since
// the last reset (per buy type, and per cost item for exchanges), the next
// reset moment and the current exchange prices. Saved inside ItemManagerData.
#include "data/json/JsonTools.h"

#include <cstdint>
#include <vector>

namespace ItemModule {

// Units bought with one cost item.
struct ItemGetTypeBuyCount {
    int key = 0; // item paid with
    int value = 0;
    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"key", &ItemGetTypeBuyCount::key}, JsonField{"value", &ItemGetTypeBuyCount::value}};
    }
};

// Units bought with one buy type.
struct ProductBuyCount {
    int key = 0;   // a ProductBuyType
    int value = 0; // not used for ItemExchange
    std::vector<ItemGetTypeBuyCount> buyCount; // ItemExchange only
    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"key", &ProductBuyCount::key}, JsonField{"value", &ProductBuyCount::value},
                          JsonField{"buyCount", &ProductBuyCount::buyCount}};
    }
};

struct ProductUserData {
    int m_uniqueId = 0;
    int productId = 0;
    int haveBuyTimes = 0;
    int buyCount = 0;
    std::vector<ProductBuyCount> HaveBuyCounts;
    int lastResetTime = 0;
    std::int64_t nextRefreshTimeStamp = 0; // ms of the time module's epoch
    std::int64_t consumeItemPrice = 0;
    std::vector<std::int64_t> consumeItemPriceArray;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        using P = ProductUserData;
        return std::tuple{JsonField{"m_uniqueId", &P::m_uniqueId},
                          JsonField{"productId", &P::productId},
                          JsonField{"haveBuyTimes", &P::haveBuyTimes},
                          JsonField{"buyCount", &P::buyCount},
                          JsonField{"HaveBuyCounts", &P::HaveBuyCounts},
                          JsonField{"lastResetTime", &P::lastResetTime},
                          JsonField{"nextRefreshTimeStamp", &P::nextRefreshTimeStamp},
                          JsonField{"consumeItemPrice", &P::consumeItemPrice},
                          JsonField{"consumeItemPriceArray", &P::consumeItemPriceArray}};
    }
};

} // namespace ItemModule
