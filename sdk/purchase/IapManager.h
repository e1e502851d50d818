#pragma once
// ZelSDK::IapManager — the purchase component of the SDK host object: the
// only way from the purchase procedure to the store (one dispatched wrapper
// per store call) and the receiver of the store's answers, which it parses
// and hands to the registered procedure. It keeps no orders itself.
//
// Contents: lifecycle | for the game | store wrappers | store answers.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/purchase/IapRecords.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

class IIap;
class IapNewProcedureBase;

class IapManager : public Kelvo::Component {
public:
    static IapManager* Instance() { return instance_.get(); }
    // Adds the manager to the SDK host object when the SDK layer starts.
    static void RegisterWithSdk();

    // ---- for the game ---------------------------------------------------------------
    // The procedure that receives store answers, and the same one seen as
    // the non-consumable variant; not owned.
    IIap* IapProcedure = nullptr;
    IapNewProcedureBase* IapImp = nullptr;
    void CloseIapProcedure() { IapProcedure = nullptr; }
    bool ActiveIapProduct() const { return m_activeIapProduct; }
    int GetMarketType_Override() { return GetMarketTypeStatic(); }
    void LoadProductInfo_Override(const std::vector<std::string>* GameKey);
    // sku, title, description, price, currency.
    std::array<std::string, 5> GetProductInfo_Override(const std::string& GameKey);
    bool IsSupportPayStatic();

    // ---- store wrappers ------------------------------------------------------------------
    bool HasUnFinishOrderStatic(const std::string& productID);
    void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext);
    void BuySuccessCallBackFormUserStatic(const std::string& orderId);
    void GetFailedOrdersByPlatStatic();
    void GetFixOrdersByPlatStatic();
    void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg);
    bool IsNeedResotreStatic();
    void StartRestoreStatic();
    int GetZhifuCheckIntervalStatic();
    void GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey);
    int GetMarketTypeStatic();
    void LoadProductInfoStatic(const std::string& skus);
    std::string GetProductInfoStatic(const std::string& skus);
    void ManageAllSubscriptionStatic();
    void ManageSubscriptionStatic(const std::string& sku);
    void GetRefundProductStatic();
    void RefundProductFinishStatic(const std::string& orderNo);
    void GetQryGivenGiftStatic();
    void UpSendGivenGiftResultStatic(const std::string& orderNo);

    // ---- store answers (messages to "ZelSDKManager") ------------------------------------
    void startNewOrderCallback(const std::string& data);
    void platSucceedCallback(const std::string& data);
    void payFailedCallback(const std::string& data);
    void getFailedOrdersByPlatCallback(const std::string& data);
    void getFixOrdersByPlatCallback(const std::string& data);
    void startRestoreStaticCallback(const std::string& data);
    void getRefundProductCallback(const std::string& data);
    // Empty data runs the refund flow on one sample entry of the table.
    void TestGetRefundProductCallback(const std::string& data);
    void getSubscriptionResultCallBack(const std::string& data);

    // Order lists; none when the text is no JSON array.
    static std::optional<std::vector<PlatOrderInfo>> DataParesOrders(const std::string& data);
    static std::vector<RefundProduct> DataParesRefunds(const std::string& data);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The payment and restore switches read this manager; the restore button restores.
    void RegisterFunctions();

    static inline Kelvo::ObjectRef<IapManager> instance_;
    bool m_activeIapProduct = true;
};

} // namespace ZelSDK
