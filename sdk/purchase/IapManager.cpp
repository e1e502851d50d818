/*
 * Connects the purchase procedure with the store in both directions. Requests go through Dispatch,
 * which takes one callable for an ISDK and one for IapAndroid; answers come back as text messages,
 * are parsed through IapJson and are passed to IapProcedure. RegisterWithSdk must run first so
 * that the component gets onto the host, and Awake then publishes the instance and registers the
 * messages. IapProcedure is a borrowed pointer that may be null, so it is tested before each use,
 * and its owner must clear it before the procedure is destroyed.
 */
#include "sdk/purchase/IapManager.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/purchase/IIap.h"
#include "sdk/purchase/IapAndroid.h"
#include "sdk/purchase/IapJson.h"

namespace ZelSDK {
namespace {

using Framework::CLog;

std::string Bool(bool value) { return value ? "True" : "False"; }

// R is named explicitly because both callables must produce the same type, or nothing for void.
// The first takes the ISDK to use, the second takes no argument; ZelSDKManager chooses between
// them.
template <class R, class Alt, class Android> R Dispatch(Alt&& alternative, Android&& android) {
    return ZelSDKManager::Dispatch<R>(std::forward<Alt>(alternative), std::forward<Android>(android));
}

// Two keys differ only slightly and must not be swapped: "prodId" fills productID, while
// "productId" fills the separate field productId. Likewise "platStatus" becomes orderStats.
// Numbers are already text here, so an orderNo of 123 is kept as "123".
PlatOrderInfo ToOrder(const KeyTable& table) {
    PlatOrderInfo order;
    order.orderId = table.Get("orderNo");
    order.productID = table.Get("prodId");
    order.orderStats = table.Get("platStatus");
    order.clientStatus = table.Get("clientStatus");
    order.orderSign = table.Get("orderSign");
    order.platOrderNo = table.Get("platOrderNo");
    order.productId = table.Get("productId");
    order.productPrice = table.Get("productPrice");
    order.platCreateTime = table.Get("platCreateTime");
    return order;
}

} // namespace

void IapManager::RegisterWithSdk() {
    ZelSDKManager::SetExternalManager(ZelSDKManager::ExternalManager::IapManager, [](Kelvo::SceneObject& host) {
        // The check keeps a repeated run from adding a second manager, whose Awake would take over
        // instance_.
        if (!host.GetComponent<IapManager>()) host.AddComponent<IapManager>();
    });
}

// ---- lifecycle ---------------------------------------------------------------------

void IapManager::Awake() {
    // The latest manager to wake becomes the one that Instance() returns.
    instance_ = this;
    // These names are the contract with the sender and must match its text exactly. The handlers
    // capture this, so they are usable only while the component exists.
    // TestGetRefundProductCallback is not registered and has to be called directly.
    RegisterMessage("startNewOrderCallback", [this](const std::string& data) { startNewOrderCallback(data); });
    RegisterMessage("platSucceedCallback", [this](const std::string& data) { platSucceedCallback(data); });
    RegisterMessage("payFailedCallback", [this](const std::string& data) { payFailedCallback(data); });
    RegisterMessage("getFailedOrdersByPlatCallback", [this](const std::string& data) { getFailedOrdersByPlatCallback(data); });
    RegisterMessage("getFixOrdersByPlatCallback", [this](const std::string& data) { getFixOrdersByPlatCallback(data); });
    RegisterMessage("startRestoreStaticCallback", [this](const std::string& data) { startRestoreStaticCallback(data); });
    RegisterMessage("getRefundProductCallback", [this](const std::string& data) { getRefundProductCallback(data); });
    RegisterMessage("getSubscriptionResultCallBack", [this](const std::string& data) { getSubscriptionResultCallBack(data); });
    RegisterFunctions();
}

void IapManager::RegisterFunctions() {
    ZelSDKManager* host = ZelSDKManager::Existing();
    // Existing() may give no host; the payment and restore entries are then simply not set, and
    // this function does not try again.
    if (!host) return;
    host->SetFunctionSource(SDKOpenFunction::isSupportIap,
                            ZelSDKManager::ManagerSource(&IapManager::IsSupportPayStatic));
    host->SetFunctionSource(SDKOpenFunction::isNeedResotre,
                            ZelSDKManager::ManagerSource(&IapManager::IsNeedResotreStatic));
    // The same key has a source, which answers whether restoring is needed, and an action, which
    // starts it. The action looks the manager up when it runs instead of capturing it, so it does
    // nothing once the manager is gone.
    host->SetFunctionAction(SDKOpenFunction::isNeedResotre, [] {
        if (IapManager* iap = Instance()) iap->StartRestoreStatic();
    });
}

void IapManager::Start() {
    // Only the exact text "1" switches the flag off. A missing AppInfoManager or any other value
    // leaves it true, and nothing here sets it back.
    if (auto* info = AppInfoManager::Instance(); info && info->GetOnlineConfigParams("iOSpay") == "1") m_activeIapProduct = false;
}

void IapManager::Update() {
    // The procedure has no update of its own in the engine's component cycle through this class;
    // it advances only while it is registered here.
    if (IapProcedure) IapProcedure->UpdateIap();
}

void IapManager::OnDestroy() {
    // Clears the instance only if it is still this one, so the end of an older manager does not
    // unregister a newer one.
    if (instance_.get() == this) instance_.reset();
}

// ---- for the game ---------------------------------------------------------------------

void IapManager::LoadProductInfo_Override(const std::vector<std::string>* GameKey) {
    // Only a null pointer is refused; an empty list is passed on to the procedure.
    if (!GameKey) {
        CLog::Warning("查询商品信息错误，ProductKey为null");
        return;
    }
    if (!IapProcedure) {
        CLog::Error("请先初始化内购");
        return;
    }
    IapProcedure->LoadProductInfo(GameKey);
}

std::array<std::string, 5> IapManager::GetProductInfo_Override(const std::string& GameKey) {
    if (!IapProcedure) {
        CLog::Error("请先初始化内购");
        // Gives five empty strings, so callers that index the array still find every element.
        return {};
    }
    return IapProcedure->GetProductInfo(GameKey);
}

bool IapManager::IsSupportPayStatic() {
    // The order of the tests decides the answer: ignoring the SDK gives false even when the next
    // condition would give true. Both early answers skip the Java call and the log line. This
    // method does not use Dispatch; its last case goes straight to IapAndroid.
    if (ZelSDKManager::IsIgnoreSDK()) return false;
    if (ZelSDKManager::OtherPlatformSdk() && ZelSDKManager::IsVOVNativeMode()) return true;
    const bool result = IapAndroid::IsSupportPayStatic();
    CLog::IAPLog("调用安卓isSupportPayStatic::  返回值为：[" + Bool(result) + "]");
    return result;
}

// ---- store wrappers ----------------------------------------------------------------------

bool IapManager::HasUnFinishOrderStatic(const std::string& productID) {
    // On the Android route two lines are logged, one by IapAndroid and one here; on the ISDK route
    // only the one here comes from this code.
    const bool result = Dispatch<bool>([&](ISDK& sdk) { return sdk.HasUnFinishOrderStatic(productID); },
                                       [&] { return IapAndroid::HasUnFinishOrderStatic(productID); });
    CLog::IAPLog("调用代理层hasUnFinishOrderStatic:productID[" + productID + "] 结果为:[" + Bool(result) + "]");
    return result;
}

void IapManager::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    // The callables capture the parameters by reference, so they must run before this method
    // returns and must not be stored for later.
    Dispatch<void>([&](ISDK& sdk) { sdk.NewOrderInfoByGameStatic(productID, ext); },
                   [&] { IapAndroid::NewOrderInfoByGameStatic(productID, ext); });
    CLog::IAPLog("调用代理层newOrderInfoByGameStatic:productID[" + productID + "]ext[" + ext + "]");
}

void IapManager::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    Dispatch<void>([&](ISDK& sdk) { sdk.BuySuccessCallBackFormUserStatic(orderId); },
                   [&] { IapAndroid::BuySuccessCallBackFormUserStatic(orderId); });
    CLog::IAPLog("调用代理层buySuccessCallBackFormUserStatic:orderId[" + orderId + "]");
}

void IapManager::GetFailedOrdersByPlatStatic() {
    // This request and the next leave no log line in either layer; the first trace in this class
    // is the one their callbacks write.
    Dispatch<void>([](ISDK& sdk) { sdk.GetFailedOrdersByPlatStatic(); }, [] { IapAndroid::GetFailedOrdersByPlatStatic(); });
}

void IapManager::GetFixOrdersByPlatStatic() {
    Dispatch<void>([](ISDK& sdk) { sdk.GetFixOrdersByPlatStatic(); }, [] { IapAndroid::GetFixOrdersByPlatStatic(); });
}

void IapManager::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg) {
    // The three strings have the same type, so the compiler will not notice a changed order; it
    // has to be the same in both callables.
    Dispatch<void>([&](ISDK& sdk) { sdk.FixOrderResultByPlatStatic(orderId, orderStats, msg); },
                   [&] { IapAndroid::FixOrderResultByPlatStatic(orderId, orderStats, msg); });
    CLog::IAPLog("调用代理层fixOrderResultByPlatStatic:orderId[" + orderId + "]orderStats[" + orderStats + "]msg[" + msg + "]");
}

bool IapManager::IsNeedResotreStatic() {
    const bool result = Dispatch<bool>([](ISDK& sdk) { return sdk.IsNeedResotreStatic(); }, [] { return IapAndroid::IsNeedResotreStatic(); });
    CLog::IAPLog("调用代理层isNeedResotreStatic: 结果为:[" + Bool(result) + "]");
    return result;
}

void IapManager::StartRestoreStatic() {
    // Reached both by direct calls and through the action set in RegisterFunctions. The restored
    // orders come back through startRestoreStaticCallback.
    Dispatch<void>([](ISDK& sdk) { sdk.StartRestoreStatic(); }, [] { IapAndroid::StartRestoreStatic(); });
    CLog::IAPLog("调用代理层startRestoreStatic:");
}

int IapManager::GetZhifuCheckIntervalStatic() {
    // Neither layer adjusts the number, so the caller has to deal with unusual values.
    const int result = Dispatch<int>([](ISDK& sdk) { return sdk.GetZhifuCheckIntervalStatic(); },
                                     [] { return IapAndroid::GetZhifuCheckIntervalStatic(); });
    CLog::IAPLog("调用代理层getZhifuCheckIntervalStatic: 结果为:[" + std::to_string(result) + "]");
    return result;
}

void IapManager::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    Dispatch<void>([&](ISDK& sdk) { sdk.GetSubscriptionResultStatic(pProductID, pProductKey); },
                   [&] { IapAndroid::GetSubscriptionResultStatic(pProductID, pProductKey); });
    CLog::IAPLog("调用代理层getSubscriptionResultStatic:pProductID[" + pProductID + "]pProductKey[" + pProductKey + "]");
}

int IapManager::GetMarketTypeStatic() {
    // From here to the end of the wrappers no line is logged at this level. The Android route
    // still logs in IapAndroid; the ISDK route logs nothing here.
    return Dispatch<int>([](ISDK& sdk) { return sdk.GetMarketTypeStatic(); }, [] { return IapAndroid::GetMarketTypeStatic(); });
}

void IapManager::LoadProductInfoStatic(const std::string& skus) {
    // Takes one string of skus, whereas LoadProductInfo_Override takes a list and goes through the
    // procedure.
    Dispatch<void>([&](ISDK& sdk) { sdk.LoadProductInfoStatic(skus); }, [&] { IapAndroid::LoadProductInfoStatic(skus); });
}

std::string IapManager::GetProductInfoStatic(const std::string& skus) {
    // Returns the store's raw text; GetProductInfo_Override is the one that gives five separate
    // fields.
    return Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetProductInfoStatic(skus); },
                                 [&] { return IapAndroid::GetProductInfoStatic(skus); });
}

void IapManager::ManageAllSubscriptionStatic() {
    Dispatch<void>([](ISDK& sdk) { sdk.ManageAllSubscriptionStatic(); }, [] { IapAndroid::ManageAllSubscriptionStatic(); });
}

void IapManager::ManageSubscriptionStatic(const std::string& sku) {
    Dispatch<void>([&](ISDK& sdk) { sdk.ManageSubscriptionStatic(sku); }, [&] { IapAndroid::ManageSubscriptionStatic(sku); });
}

void IapManager::GetRefundProductStatic() {
    Dispatch<void>([](ISDK& sdk) { sdk.GetRefundProductStatic(); }, [] { IapAndroid::GetRefundProductStatic(); });
}

void IapManager::RefundProductFinishStatic(const std::string& orderNo) {
    // Takes the order number alone, the same text that DataParesRefunds reads from "orderNo".
    Dispatch<void>([&](ISDK& sdk) { sdk.RefundProductFinishStatic(orderNo); }, [&] { IapAndroid::RefundProductFinishStatic(orderNo); });
}

void IapManager::GetQryGivenGiftStatic() {
    Dispatch<void>([](ISDK& sdk) { sdk.GetQryGivenGiftStatic(); }, [] { IapAndroid::GetQryGivenGiftStatic(); });
}

void IapManager::UpSendGivenGiftResultStatic(const std::string& orderNo) {
    Dispatch<void>([&](ISDK& sdk) { sdk.UpSendGivenGiftResultStatic(orderNo); }, [&] { IapAndroid::UpSendGivenGiftResultStatic(orderNo); });
}

// ---- store answers ------------------------------------------------------------------------------

std::optional<std::vector<PlatOrderInfo>> IapManager::DataParesOrders(const std::string& data) {
    Kelvo::Log::Info("DataParses:get callback data: " + data);
    // Text that is no array, including "" and "null", gives no value, while "[]" and "[null]" give
    // an empty list. The callbacks below treat both outcomes as an empty list.
    const auto tables = IapJson::Objects(data);
    if (!tables) {
        Kelvo::Log::Info("解析订单信息错误=====" + data);
        return std::nullopt;
    }
    std::vector<PlatOrderInfo> orders;
    // Entries are not filtered by content, unlike refunds: an object without an order number still
    // becomes an order, so the procedure has to expect empty fields.
    for (const auto& table : *tables) orders.push_back(ToOrder(table));
    return orders;
}

std::vector<RefundProduct> IapManager::DataParesRefunds(const std::string& data) {
    std::vector<RefundProduct> refunds;
    const auto tables = IapJson::Objects(data);
    if (!tables) {
        // Empty text and "null" count as having no refunds and stay out of the error log; other
        // text that is no array is logged.
        if (!data.empty() && data != "null") Kelvo::Log::Error("解析退款订单信息错误" + data);
        return refunds;
    }
    for (const auto& table : *tables) {
        // Entries without an order or a product say nothing to act on.
        RefundProduct refund{table.Get("orderNo"), table.Get("prodId")};
        // Both fields are needed: [{"orderNo":"1","prodId":"a"},{"orderNo":"2"}] gives one refund.
        // Repeated order numbers are all kept, so this step does not guard against handling one
        // twice.
        if (!refund.orderNo.empty() && !refund.prodId.empty()) refunds.push_back(std::move(refund));
    }
    return refunds;
}

void IapManager::startNewOrderCallback(const std::string& data) {
    const auto table = IapJson::Object(data);
    const std::string orderId = table ? table->Get("orderId") : std::string();
    CLog::Log("SDK回调startNewOrderCallback orderId[" + orderId + "]");
    // Checked after logging, so the answer leaves a trace even when no procedure is registered.
    if (!IapProcedure) return;
    if (!table) {
        // A garbled answer says nothing about the order: keep waiting.
        CLog::IAPLog("IAP:下单回调无法解析, 继续等待: data=[" + data + "]");
        return;
    }
    // Readable text without an id is a definite refusal, unlike garbled text. So {} ends in
    // OnOrderCreateFailed, {"orderId":123} ends in OnOrderCreated("123"), and an empty message
    // changes nothing.
    if (orderId.empty()) {
        Kelvo::Log::Info("订单为空");
        IapProcedure->OnOrderCreateFailed();
        return;
    }
    IapProcedure->OnOrderCreated(orderId);
}

void IapManager::platSucceedCallback(const std::string& data) {
    // Garbled text becomes an empty table and is still reported, so OnPlatformPaySucceeded can
    // receive an empty order id and an empty "json" text. The size logged next is then 0.
    const KeyTable table = IapJson::Object(data).value_or(KeyTable{});
    CLog::Log("解析SDK回调信息[" + std::to_string(table.size()) + "]");
    const std::string orderId = table.Get("orderId");
    CLog::Log("SDK回调platSucceedCallback orderId[" + orderId + "]");
    if (IapProcedure) IapProcedure->OnPlatformPaySucceeded(orderId, table.Get("json"));
}

void IapManager::payFailedCallback(const std::string& data) {
    // Kept as an optional, not replaced by an empty table, so that the last step can tell garbled
    // text from a readable object that lacks an order id; the latter is still passed on.
    const auto table = IapJson::Object(data);
    const std::string orderId = table ? table->Get("orderId") : std::string();
    const std::string errorMsg = table ? table->Get("errorMsg") : std::string();
    CLog::Log("SDK回调payFailedCallback orderId[" + orderId + "] errorMsg[" + errorMsg + "]");
    // A garbled failure cannot be matched to an order.
    if (IapProcedure && table) IapProcedure->OnPayFailed(orderId, errorMsg);
}

void IapManager::getFailedOrdersByPlatCallback(const std::string& data) {
    CLog::Log("SDK回调getFailedOrdersByPlatCallback[" + data + "]");
    // The flag tells the two lists apart: false for failed orders, true for those to be fixed. An
    // empty or unreadable list is passed on too, so the procedure hears of every answer.
    if (IapProcedure) IapProcedure->HandleAbnormalOrders(false, DataParesOrders(data).value_or(std::vector<PlatOrderInfo>{}));
}

void IapManager::getFixOrdersByPlatCallback(const std::string& data) {
    CLog::Log("SDK回调getFixOrdersByPlatCallback[" + data + "]");
    if (IapProcedure) IapProcedure->HandleAbnormalOrders(true, DataParesOrders(data).value_or(std::vector<PlatOrderInfo>{}));
}

void IapManager::startRestoreStaticCallback(const std::string& data) {
    CLog::Log("IAP: 恢复购买的回调:data=[" + data + "]");
    // An unreadable answer looks like a restore that found nothing; only the log line above keeps
    // the difference.
    if (IapProcedure) IapProcedure->OnRestoreOrders(DataParesOrders(data).value_or(std::vector<PlatOrderInfo>{}));
}

void IapManager::getRefundProductCallback(const std::string& data) {
    CLog::Log("IAP: 退款订单回调:data=[" + data + "]");
    // The procedure is called even when no refund survived parsing.
    if (IapProcedure) IapProcedure->OnRefundProducts(DataParesRefunds(data));
}

void IapManager::TestGetRefundProductCallback(const std::string& data) {
    std::string sample = data;
    // The test for an empty table must come before front(), which is undefined on an empty
    // container. Without a procedure or products the sample stays empty and parses as no refunds.
    if (sample.empty() && IapProcedure && !IapProcedure->Products().empty()) {
        // One refund of the table's first product, for trying the flow out.
        const std::string product = IapProcedure->Products().rows().front().productID;
        // The inner braces form one object from three pairs, and array() makes it the single
        // element of a list, the shape that DataParesRefunds expects. "quantity" is not read back
        // there.
        sample = nlohmann::json::array({{{"orderNo", "1000000000000000000000001"}, {"quantity", "1"}, {"prodId", product}}}).dump();
    }
    // Uses the ordinary callback, so a sample takes the same parsing and handling as a store
    // answer.
    getRefundProductCallback(sample);
}

void IapManager::getSubscriptionResultCallBack(const std::string& data) {
    Kelvo::Log::Info("IAP: getSubscriptionResultCallBack:data=[" + data + "]");
    const KeyTable table = IapJson::Object(data).value_or(KeyTable{});
    const std::string p = table.Get("pProductID"), s = table.Get("iStatue"), e = table.Get("expiresDate");
    Kelvo::Log::Info("SDK回调getSubscriptionResultCallBack pProductID[" + p + "] iStatue[" + s + "]  expiresDate[" + e + "]");
    // Status and date are handed over as text without being interpreted: an expiresDate of
    // 1700000000000 arrives as "1700000000000". Garbled data gives three empty strings, and the
    // procedure is still called.
    if (IapProcedure) IapProcedure->OnSubscriptionResult(p, s, e);
}

} // namespace ZelSDK
