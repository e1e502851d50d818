/*
 * Describes one store product as a table row keyed by id, and maps its fields to and from JSON. A
 * key absent from the JSON leaves its field at the default written here. Several ints hold enum
 * values that readers cast, and the conversion itself does not check that they are in range.
 */
#pragma once
// GameProductConfig — one store product: the item it grants, how it can be
// bought, its limits and reset rule, and its prices.
#include "game/config/ConfigJson.h"
#include "game/items/ItemLang.h"

#include <string>
#include <vector>

namespace ItemModule {

struct GameProductConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "GameProductConfig";
    int id = 0;
    Lang name;
    Lang detail;
    std::string icon;
    int itemId = 0;
    int itemCount = 0;
    int getType = 0;                 // a ProductBuyType
    std::vector<int> buyTypeOrder;   // ProductBuyType values
    Lang iapPrice;
    std::string IapGameKey;
    std::string price;
    int videoBtnId = 0;
    int iapBuyTimes = 0;             // -1 unlimited
    int adsBuyTimes = 0;
    int freeBuyTimes = 0;
    int buyLimit = 0;                // a ProductRestrictType
    // Read according to buyLimit. A fixed cycle takes the first entry as seconds, so 3600 resets
    // hourly; the daily-moment and week-day rules hand the whole list to ProductReset. A first
    // entry of -1 turns these resets off.
    std::vector<int> refreshPeriod;
    // Copied into a record's buyCount when it is created and at each reset, unless the rule is
    // None or Forever.
    int buyLimitParam = 0;
    int storeID = 0;
    int groupID = 0;
    int order = 0;
    int fixedTag = 0;
    int forceRefreshTag = 0;
    int refreshType = 0;
    std::vector<std::string> refreshConditionParam;
    int randomWeight = 0;
    std::vector<int> costItemPriceTypes; // PriceType values
    std::vector<ListArrayInt> costItemPriceParams;
    int priceType = 0;
    std::vector<int> priceCalParam;
    std::vector<int> costItemBuyTimesArray;
    int unEnoughShow = 0;
    Lang tag;
    int Expired = 0;

    // buyTypeOrder, or the one getType when the row has none.
    std::vector<int> BuyTypeOrder() const { return buyTypeOrder.empty() ? std::vector<int>{getType} : buyTypeOrder; }

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }
};
// The member name is the JSON key, so renaming a field changes the data format, and a field left
// off this list silently keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameProductConfig, id, name, detail, icon, itemId, itemCount, getType, buyTypeOrder,
                                                iapPrice, IapGameKey, price, videoBtnId, iapBuyTimes, adsBuyTimes, freeBuyTimes,
                                                buyLimit, refreshPeriod, buyLimitParam, storeID, groupID, order, fixedTag,
                                                forceRefreshTag, refreshType, refreshConditionParam, randomWeight,
                                                costItemPriceTypes, costItemPriceParams, priceType, priceCalParam,
                                                costItemBuyTimesArray, unEnoughShow, tag, Expired)

} // namespace ItemModule
