#include "sdk/purchase/IapRecords.h"

#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "sdk/purchase/IapManager.h"

namespace ZelSDK {

const char* ChannelName(CommdityChannel channel) {
    switch (channel) {
    case CommdityChannel::Buy: return "Buy";
    case CommdityChannel::FixOrders: return "FixOrders";
    case CommdityChannel::FailedOrders: return "FailedOrders";
    case CommdityChannel::RestoreOrders: return "RestoreOrders";
    }
    return "";
}

ServerOrderInfo ServerOrderInfo::Create() {
    ServerOrderInfo order;
    order.gameId = std::to_string(Framework::AppSetting::GameId);
    if (auto* manager = IapManager::Instance()) order.gameChannel = manager->GetMarketType_Override();
    Kelvo::Log::Info("GameId=" + order.gameId);
    Kelvo::Log::Info("gameId=" + order.gameId);
    return order;
}

} // namespace ZelSDK
