#pragma once
// ZelSDK::IapFiles — the purchase layer's local files, one set per mini-game,
// enciphered with the SDK files key: the owned non-consumables and
// subscriptions ("IapCommodity.txt"), and the orders this game has already
// handled ("IapHandledOrders.txt"), which is what makes a delivery happen
// once however often the store repeats an order.
//
// A file that cannot be read is moved aside (".unreadable") before the
// next write can replace it; reading then starts from nothing.
#include "sdk/purchase/IapRecords.h"

#include <map>
#include <string>
#include <vector>

namespace ZelSDK {

class IapFiles {
public:
    static constexpr const char* CommoditySaveFileName = "IapCommodity.txt";
    static constexpr const char* HandledOrdersFileName = "IapHandledOrders.txt";

    static std::string CommodityPath();
    static std::vector<Commodity> ReadCommodityInfo();
    // False when the write failed (the save-error toast has been shown).
    static bool SaveCommodityInfo(const std::vector<Commodity>& commodities);
    static void DeleteCommodityInfo();

    // Order id to what became of it ("delivered", "refunded").
    static std::string HandledOrdersPath();
    static std::map<std::string, std::string> ReadHandledOrders();
    static bool SaveHandledOrders(const std::map<std::string, std::string>& orders);
};

} // namespace ZelSDK
