/*
 * Starts purchases by store product id and routes each delivered order to the game's hook for its
 * channel, keeping no state of its own. The two product id helpers translate from GameKey through
 * the product table.
 */
#include "sdk/purchase/IapProcedureBase.h"

#include "framework/log/CLog.h"

namespace ZelSDK {

using Framework::CLog;

bool IapProcedureBase::RequestBuyProduct(const std::string& productID, bool isSubscription, const std::string& ext,
                                         bool buyFlag, bool) {
    // A non-consumable is started as a consumable, because the flag tells only subscriptions
    // apart.
    return StartBuyProduct(productID, isSubscription ? IapDefine::subscription : IapDefine::Consumable, ext, buyFlag, false);
}

std::string IapProcedureBase::GetCurrProductId(const std::string& GameKey) {
    // An empty table returns quietly; only a key missing from a filled table is logged.
    if (dicProductConfigs.empty()) return {};
    if (const ProductData* row = GetProductByGameKey(GameKey)) return row->productID;
    CLog::IAPLog("GetCurrProductId错误,未找到GameKey[" + GameKey + "]");
    return {};
}

bool IapProcedureBase::CheckProductId(const std::string& GameKey, const std::string& productID) {
    if (dicProductConfigs.empty()) return false;
    if (const ProductData* row = GetProductByGameKey(GameKey)) return row->productID == productID;
    CLog::IAPLog("CheckProductId错误,未找到GameKey[" + GameKey + "]");
    return false;
}

bool IapProcedureBase::DeliverProduct(const std::string& productID, CommdityChannel channel) {
    switch (channel) {
    case CommdityChannel::FixOrders: SendFixOrdersProduct({productID}); break;
    case CommdityChannel::FailedOrders: SendFailedOrdersProduct({productID}); break;
    case CommdityChannel::RestoreOrders: SendRestoreOrdersProduct({productID}); break;
    case CommdityChannel::Buy: SendProduct(productID); break;
    }
    // The hooks return nothing, so a delivery always counts as accepted.
    return true;
}

} // namespace ZelSDK
