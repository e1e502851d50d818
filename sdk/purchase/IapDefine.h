#pragma once
// ZelSDK::IapDefine — the product type texts of the product table, and the
// road by which a product reached the player.
namespace ZelSDK {

struct IapDefine {
    static constexpr const char* Consumable = "1";
    static constexpr const char* NoConsumable = "0";
    static constexpr const char* subscription = "2";
};

enum class CommdityChannel { Buy = 0, FixOrders = 1, FailedOrders = 2, RestoreOrders = 3 };

const char* ChannelName(CommdityChannel channel);

} // namespace ZelSDK
