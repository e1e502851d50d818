#pragma once
// ProductUserData — the player's record of one product: units bought since
// the last reset (per buy type, and per cost item for exchanges), the next
// reset moment and the current exchange prices. Saved inside ItemManagerData.
//
// The limit and price operations are plain: they take the product's row and
// touch nothing but the record. 9999 stands for "unlimited" in buy counts.
#include "data/json/JsonTools.h"
#include "game/items/GameProductConfig.h"
#include "game/items/ItemEnums.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

    void AddItemBuyCount(int itemId, int count);
    int GetItemBuyCount(int itemId) const;
    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"key", &ProductBuyCount::key}, JsonField{"value", &ProductBuyCount::value},
                          JsonField{"buyCount", &ProductBuyCount::buyCount}};
    }
};

struct ProductUserData {
    // A uniform draw in [lo, hi], for the random price rules.
    using Draw = std::function<int(int lo, int hi)>;
    static constexpr int Unlimited = 9999;

    int m_uniqueId = 0;
    int productId = 0;
    int haveBuyTimes = 0;
    int buyCount = 0;
    std::vector<ProductBuyCount> HaveBuyCounts;
    int lastResetTime = 0;
    std::int64_t nextRefreshTimeStamp = 0; // ms of the time module's epoch
    std::int64_t consumeItemPrice = 0;
    std::vector<std::int64_t> consumeItemPriceArray;

    // ---- counts --------------------------------------------------------------
    // The type's record, or an empty one that is not stored.
    ProductBuyCount GetHaveBuyCounts(ProductBuyType type) const;
    void AddHaveBuyCounts(ProductBuyType type, int count, int costItemId);
    // A new map of the records by buy type.
    std::map<ProductBuyType, ProductBuyCount> dicHaveBuyCounts() const;
    int TotleBuyTimes() const;
    // Units bought with one cost item in this period.
    int BoughtWith(int costItemId) const;

    // ---- limits ------------------------------------------------------------------
    int GetCanBuyCounts(const GameProductConfig& config, ProductBuyType type, int costItemId) const;
    bool lastBuyTimesEnough(const GameProductConfig& config, ProductBuyType type, int costItemId) const;
    bool TotleBuyTypeTimesEnough(const GameProductConfig& config) const;
    // The first buy type of the order still possible; for an exchange,
    // costIndex is the cost item's index.
    ProductBuyType CurrentBuyType(const GameProductConfig& config, int& costIndex) const;

    // ---- prices ----------------------------------------------------------------------
    // Index of the cost item in costItemPriceParams; none when not listed,
    // which logs an error: a caller asked about an item the row lacks.
    static std::optional<size_t> FindCostIndex(const GameProductConfig& config, int costItemId);
    // The same index, 0 when not listed.
    static int GetConsumeItemIndex(const GameProductConfig& config, int costItemId);
    // Price of count units paid with the item; 0 for an item not listed.
    std::int64_t GetConsumeItemPrice(const GameProductConfig& config, int costItemId, int count);
    // Recomputes the stored per-unit prices; random rules draw here only, so
    // the price checked is the price charged.
    void RefreshPrices(const GameProductConfig& config, const Draw& draw);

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
