#pragma once
// The small records the purchase classes exchange: a product row, an owned
// item, a store order, a refund entry and an order for a verification
// server. Order ids and prices stay text end to end.
#include "sdk/purchase/IapDefine.h"

#include <string>

#include <nlohmann/json.hpp>

namespace ZelSDK {

// One row of the product table.
struct ProductData {
    std::string GameKey;
    std::string productID;
    std::string productType; // IapDefine
    std::string GameName;
};

// An owned non-consumable (state 2) or active subscription (state 1).
struct Commodity {
    std::string GameKey;
    std::string productType;
    int state = 0;
    std::string dataTime; // subscription expiry as the store gave it
};
inline void to_json(nlohmann::json& json, const Commodity& c) {
    json = {{"GameKey", c.GameKey}, {"productType", c.productType}, {"state", c.state}, {"dataTime", c.dataTime}};
}

// The third ownership notification's argument.
struct NonConsumableState {
    std::string Gamekey;
    int state = 0;
    CommdityChannel channel = CommdityChannel::Buy;
};

// One order from the store's order lists.
struct PlatOrderInfo {
    std::string orderId;        // "orderNo"
    std::string productID;      // "prodId", the table's product id
    std::string orderStats;     // "platStatus": "1" paid at the store
    std::string clientStatus;   // "0": not yet handled by the game
    std::string msg;
    std::string orderSign;
    std::string platOrderNo;
    std::string productId;      // sent on to a verification server
    std::string productPrice;
    std::string platCreateTime;

    bool IsPaid() const { return orderStats == "1"; }
};

struct RefundProduct {
    std::string orderNo;
    std::string prodId;
};

// An order for a verification server.
struct ServerOrderInfo {
    std::string orderNo;
    std::string orderSign;
    std::string gameId;
    int gameChannel = 0;
    std::string platOrderNo;
    std::string platCreateTime;
    std::string productId;
    int productPrice = 0; // hundredths of the price unit
    int commdityChannel = 0;

    // Fills gameId and gameChannel.
    static ServerOrderInfo Create();
};

} // namespace ZelSDK
