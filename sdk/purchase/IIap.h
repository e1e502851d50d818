#pragma once
// ZelSDK::IIap — the purchase procedure: one purchase at a time from the
// request to the delivery, and in the background the store's fix and failed
// order lists, restores, refunds and subscription states. Every store call
// goes through IapManager; every answer comes back through it.
//
// What always holds:
//   - A product is delivered only for a store order that is paid: the
//     purchase's own success answer starts a check of the store's order
//     list, and delivery happens from the list entry that is paid.
//   - Each order is delivered at most once: order ids are recorded as
//     handled (persisted per game) before the store is told, so a repeated,
//     late or duplicated answer only re-sends the acknowledgement.
//   - An order that cannot be delivered (no table, unknown product) stays
//     unacknowledged, so the store offers it again.
//   - A new purchase is refused while one is in progress, and every answer
//     is matched to its own order; each purchase ends with exactly one
//     ProductBuyOver.
//   - With IsUserServer, the verification server grants: purchases, fix and
//     failed orders go to SendOrderServer, and an order verified there is
//     recorded as handled and acknowledged in its own kind. An order is not
//     sent again while its answer is awaited (ServerAnswerSeconds of real
//     time); one whose answer is lost or refused is sent again after that.
//     A server must answer an order it verified before with 0 and grant it
//     only once: a restart forgets which orders await an answer.
//
// Contents: set-up | buying | waiting | store answers | restore, refunds,
// subscriptions | product display | for the variants.
#include "framework/core/AnyValue.h"
#include "sdk/purchase/IapDefine.h"
#include "sdk/purchase/IapRecords.h"
#include "sdk/purchase/ProductConfigs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ZelSDK {

class IIap {
public:
    virtual ~IIap();

    // ---- set-up -------------------------------------------------------------------
    virtual void InitIap(bool useCommonLoadingUI, bool flag);
    // The product table's bytes arrived (none when they could not be read).
    void OnProductConfigsLoaded(const std::vector<std::uint8_t>* bytes, bool isXml);
    void OnDodeZazuExit();
    bool IsInited() const { return isInited; }
    bool IsBuying() const { return !currProductID.empty(); }
    const std::string& CurrentOrderId() const { return currOrderId; }

    float UpdateFixOrdersTimes = 30;
    float UpdateFailedOrdersTimes = 5;
    bool IsUserServer = false;
    // Where the product table is read from; empty: the packaged file.
    std::string ProductConfigsUrl;
    // Real seconds a wait lasts before the player is asked.
    double WaitTimeoutSeconds = 30;
    // Real seconds an order sent to the verification server waits for its
    // answer before it may be sent again.
    double ServerAnswerSeconds = 30;

    // ---- per frame ----------------------------------------------------------------------
    virtual void UpdateIap();

    // ---- store answers (from IapManager) ---------------------------------------------------
    void OnOrderCreated(const std::string& orderId);
    void OnOrderCreateFailed();
    void OnPlatformPaySucceeded(const std::string& orderId, const std::string& json);
    void OnPayFailed(const std::string& orderId, const std::string& errorMsg);
    void HandleAbnormalOrders(bool isFixOrders, const std::vector<PlatOrderInfo>& orders);
    void OnRestoreOrders(const std::vector<PlatOrderInfo>& orders);
    void OnRefundProducts(const std::vector<RefundProduct>& refunds);
    void OnSubscriptionResult(const std::string& productID, const std::string& iStatue, const std::string& expiresDate);
    void ReceiveServerBuyResult(const std::string& orderId, CommdityChannel channel, int result);

    // ---- product display -------------------------------------------------------------------------
    void LoadProductInfo(const std::vector<std::string>* GameKeys);
    std::array<std::string, 5> GetProductInfo(const std::string& GameKey);
    void ReportPayShow(const std::vector<std::string>* GameKeys);
    void ManageSubscription(const std::string& GameKey);
    void ManageAllSubscription();

    const ProductData* GetProductByGameKey(const std::string& GameKey) const { return dicProductConfigs.GetProductByGameKey(GameKey); }
    const ProductData* GetProductByProductId(const std::string& productID) const {
        return dicProductConfigs.GetProductByProductId(productID);
    }
    const ProductConfigs& Products() const { return dicProductConfigs; }
    // Orders this game has handled (delivered or refunded), by id.
    const std::map<std::string, std::string>& HandledOrders() const { return handledOrders; }

protected:
    IIap();

    // ---- for the variants ---------------------------------------------------------------------------
    // False when the purchase was refused (another in progress, no table).
    bool StartBuyProduct(const std::string& productID, const std::string& productType, const std::string& ext, bool buyFlag,
                         bool lastFlag);
    void BeginRestore();
    void QuerySubscription(const std::string& GameKey);
    // The order whose product is being delivered (empty for a restore).
    const std::string& DeliveringOrderId() const { return deliveringOrderId; }

    virtual void SendOrderServer(const std::vector<ServerOrderInfo>& orders) {}
    // Grants one product of an order; false keeps the order unacknowledged.
    virtual bool DeliverProduct(const std::string& productID, CommdityChannel channel) { return false; }
    virtual void DeliverRestoredProducts(const std::vector<std::string>& productIDs) {}
    virtual void ApplySubscriptionState(const std::string& productID, int state, const std::string& expiresDate) {}
    // Once per purchase: true after the delivery, false when it failed or was given up.
    virtual void ProductBuyOver(bool success) {}
    virtual void ShowWaitLodingUI() = 0;
    virtual void CloseWaitLodingUI() = 0;
    virtual void InitOver();
    // The wait ran out: ask the player whether to wait on (the framework's
    // two-button dialog).
    virtual void ShowTimeoutChoice(std::function<void()> waitOn, std::function<void()> giveUp);
    // The store still holds an unfinished order for the product: the
    // framework's two-button dialog answers 0 to continue it, 1 to drop it.
    // No flow of the base asks; a variant may before it places an order.
    virtual void ShowUnFinishOrderTips(std::function<void(int)> answer);
    void OnTimeoutCancel();
    // A refund of a delivered order: take back what it gave.
    virtual void ReceiveRefundProduct(const std::string& GameKey, int count) {}

    bool isSupportPay = true;
    bool isInited = false;
    bool useCommonLoadingUI = true;
    ProductConfigs dicProductConfigs;

private:
    void PlaceOrder(const std::string& productID, const std::string& productType, const std::string& ext);
    void ShowWaiting();
    void StartTimeoutCheck();
    void CloseWaiting();
    void CheckWaitTimeout();
    // Ends the purchase in progress with its one notification.
    void EndPurchase(bool success);
    // Delivers a paid order once; acknowledges it when it is handled.
    bool DeliverOrder(const PlatOrderInfo& order, CommdityChannel channel, bool isFixOrder);
    void Acknowledge(const std::string& orderId, bool isFixOrder);
    // Sends the orders not handled and not awaiting an answer to the
    // verification server; a handled one is acknowledged again instead.
    void SendToServer(std::vector<ServerOrderInfo> orders, bool isFixOrders);
    void SendListedToServer(bool isFixOrders, const std::vector<PlatOrderInfo>& orders);
    // The listed orders this game sells (all of them outside a collection of games).
    std::vector<PlatOrderInfo> OrdersOfThisGame(const std::vector<PlatOrderInfo>& listed) const;
    // One paid order of a list, handled on this device: acknowledged again,
    // acknowledged as the game's already, or delivered.
    void HandleListedOrder(const PlatOrderInfo& order, bool isFixOrders);
    void MarkHandled(const std::string& orderId, const char* state);
    void OnExitEvent(const Framework::EventArgs*) { OnDodeZazuExit(); }
    double GameTime() const;
    double RealTime() const;

    std::map<std::string, std::string> handledOrders;
    // Orders created for this game in this run, and those awaiting the
    // store's confirmation or a subscription state.
    std::set<std::string> createdOrders;
    std::set<std::string> awaitingPaidCheck;
    std::map<std::string, std::vector<std::pair<std::string, bool>>> awaitingSubscription; // productID -> (order, fix)
    struct ServerCheck {
        bool isFixOrder = false;
        double sentAt = 0; // real time
    };
    std::map<std::string, ServerCheck> serverChecks; // by order id
    std::string currProductID;
    std::string currProductType;
    std::string currOrderId;
    std::string deliveringOrderId;
    double lastFixOrdersTime = 0;
    double lastFailedOrdersTime = 0;
    bool isCheckingTimeout = false;
    bool waitingShown = false;
    double weekTime = 0;
    bool exitListening = false;
    // Read by the table loader, which may outlive the procedure.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace ZelSDK
