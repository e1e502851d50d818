/*
 * Supplies the shared helpers behind the purchase records: channel names for logs, the
 * process-wide hooks, and server orders prefilled with game and channel.
 */
#include "sdk/purchase/IapRecords.h"

#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "sdk/purchase/IapHooks.h"
#include "sdk/purchase/IapManager.h"

namespace ZelSDK {

const char* ChannelName(CommdityChannel channel) {
    switch (channel) {
    case CommdityChannel::Buy: return "Buy";
    case CommdityChannel::FixOrders: return "FixOrders";
    case CommdityChannel::FailedOrders: return "FailedOrders";
    case CommdityChannel::RestoreOrders: return "RestoreOrders";
    }
    // Reached only by a value outside the enum.
    return "";
}

IapHooks& IapHooks::Current() {
    static IapHooks hooks;
    return hooks;
}

std::string IapHooks::Text(const std::string& key) {
    const auto& text = Current().text;
    // Without a text hook the key itself is shown.
    return text ? text(key) : key;
}

ServerOrderInfo ServerOrderInfo::Create() {
    ServerOrderInfo order;
    order.gameId = std::to_string(Framework::AppSetting::GameId);
    // Without a manager gameChannel keeps its default of 0.
    if (auto* manager = IapManager::Instance()) order.gameChannel = manager->GetMarketType_Override();
    Kelvo::Log::Info("GameId=" + order.gameId);
    Kelvo::Log::Info("gameId=" + order.gameId);
    return order;
}

} // namespace ZelSDK
