#pragma once
// ZelSDK::IapAndroid — the Java calls of the store: one static wrapper per
// method, on the GameActHelper or PayManagerTemplate role, each writing its
// IAP log line after the call.
#include <string>

namespace ZelSDK {

class IapAndroid {
public:
    static bool IsSupportPayStatic();
    static bool HasUnFinishOrderStatic(const std::string& productID);
    static void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    static void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    static void GetFailedOrdersByPlatStatic();
    static void GetFixOrdersByPlatStatic();
    static void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg);
    static bool IsNeedResotreStatic();
    static void StartRestoreStatic();
    static int GetZhifuCheckIntervalStatic();
    static void GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey);
    static int GetMarketTypeStatic();
    static void LoadProductInfoStatic(const std::string& skus);
    static std::string GetProductInfoStatic(const std::string& skus);
    static void ManageAllSubscriptionStatic();
    static void ManageSubscriptionStatic(const std::string& sku);
    static void GetRefundProductStatic();
    static void RefundProductFinishStatic(const std::string& orderNo);
    static void GetQryGivenGiftStatic();
    static void UpSendGivenGiftResultStatic(const std::string& orderNo);
};

} // namespace ZelSDK
