/*
 * Runs in-app purchases from loading the product table to delivering, recording and acknowledging
 * each order with the store. A purchase goes from StartBuyProduct through the created order and
 * the payment answer to delivery, either from the store's order lists or after a check by the
 * game's server. UpdateIap polls those lists, so payments missed earlier are picked up later. The
 * saved record of handled orders ties the paths together: an order found there is acknowledged
 * again, not delivered again. Buying and polling wait until the product table has been parsed.
 */
#include "sdk/purchase/IIap.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "framework/update/UpdateManagerHost.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "sdk/bridge/KeyTable.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/purchase/IapFiles.h"
#include "sdk/purchase/IapHooks.h"
#include "sdk/purchase/IapJson.h"
#include "sdk/purchase/IapManager.h"
#include "sdk/purchase/PriceText.h"
#include "sdk/report/ReportManager.h"

#include <algorithm>
#include <memory>

namespace ZelSDK {
namespace {

using Framework::CLog;

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

IapManager* Manager() { return IapManager::Instance(); }

void Toast(const std::string& text) {
    if (auto* tools = SDKToolManager::Instance()) tools->ShowToast(text);
}

// Puts the separator between parts only: "a" and "b" with ":" give "a:b", and an empty list gives
// empty text.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : "") + parts[i];
    return joined;
}

// Reads the product table from the app's packaged files, a frame at a time;
// the procedure may be gone by the time it answers.
Kelvo::Routine LoadProductConfigs(IIap* procedure, std::shared_ptr<bool> alive, std::string path) {
    // The packaged folder as it is now, not as it was when the paths were first worked out.
    if (path.empty()) path = "file://" + Framework::AppSetting::PackagedFolder() + "/ProductConfigs.xml";
    CLog::IAPLog("加载商品配置表=" + path);
    std::shared_ptr<Kelvo::WebRequest> request = Kelvo::WebRequest::Get(path);
    request->Send();
    // The wait condition also drives the transfer: each test calls PollAll before it looks at
    // isDone. The coroutine's own shared pointer keeps the request alive throughout.
    co_await Kelvo::WaitUntil([request = request.get()] {
        Kelvo::WebRequest::PollAll();
        return request->isDone();
    });
    // The destructor clears this shared flag. It must be tested after the wait and before the
    // procedure is touched, since the pointer may no longer be valid.
    if (!*alive) co_return;
    if (request->result() == Kelvo::WebRequest::Result::Success) {
        procedure->OnProductConfigsLoaded(&request->data(), true);
        co_return;
    }
    // A failed read takes the same route with null bytes, leaving it to the parser's result
    // whether set-up goes on.
    procedure->OnProductConfigsLoaded(nullptr, true);
    CLog::Error("加载商品配置表发生错误=" + request->error());
    Toast("商品表读取错误，请添加正确的商品表");
}

} // namespace

IIap::IIap() = default;

IIap::~IIap() {
    *alive = false;
    if (exitListening) Framework::MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::DodeZazuExitLogic, {this, &IIap::OnExitEvent});
    if (auto* manager = Manager()) {
        // Cleared only while it still points here, so a procedure that has registered since keeps
        // its place.
        if (manager->IapProcedure == this) manager->IapProcedure = nullptr;
    }
}

// Game time paces the polling of order lists, while the unscaled clock below measures waits for
// the store and the server.
double IIap::GameTime() const { return Kelvo::Time::time(); }
double IIap::RealTime() const { return Kelvo::Time::unscaledTime(); }

// ---- set-up ------------------------------------------------------------------------

void IIap::InitIap(bool useCommonLoadingUI_, bool) {
    // The flag keeps a repeated InitIap from adding a second listener and tells the destructor
    // whether there is one to remove.
    if (!exitListening) Framework::MsgDispatcher::AddEventListener(Framework::GlobalEventType::DodeZazuExitLogic, {this, &IIap::OnExitEvent});
    exitListening = true;
    if (auto* manager = Manager()) isSupportPay = manager->IsSupportPayStatic();
    // Read before loading starts, so the record of earlier runs is in place when the first order
    // list is handled.
    handledOrders = IapFiles::ReadHandledOrders();
    useCommonLoadingUI = useCommonLoadingUI_;
    // Only starts the load. isInited stays as it was until OnProductConfigsLoaded accepts the
    // table in a later step.
    Framework::UpdateManagerHost::Install().StartRoutine(LoadProductConfigs(this, alive, ProductConfigsUrl));
}

// Finishes set-up once the table is read. Both failure results return before isInited is set, so
// purchases stay refused: a malformed table shows a warning, a missing root ends quietly.
void IIap::OnProductConfigsLoaded(const std::vector<std::uint8_t>* bytes, bool) {
    const auto parsed = dicProductConfigs.ParseProductConfigsXml(bytes);
    if (parsed == ProductConfigs::Parse::Malformed) {
        Toast("警告：内购配置文件错误");
        return;
    }
    if (parsed == ProductConfigs::Parse::NoRoot) return;
    // Backdated by one full interval so the first polls need not wait for it. If the interval were
    // 60 and the time 5, this stores -55, and at 5.1 the difference of 60.1 already exceeds 60.
    lastFixOrdersTime = GameTime() - UpdateFixOrdersTimes;
    lastFailedOrdersTime = GameTime() - UpdateFailedOrdersTimes;
    isInited = true;
    if (auto* manager = Manager()) manager->IapProcedure = this;
    CLog::IAPLog("IAP:内购初始化完成");
    InitOver();
}

// Asks the store for the display data of all products in the table, as one text joined with ":",
// and for refunds made in the meantime.
void IIap::InitOver() {
    std::vector<std::string> ids;
    for (const auto& row : dicProductConfigs.rows()) ids.push_back(row.productID);
    if (auto* manager = Manager()) {
        manager->LoadProductInfoStatic(Join(ids, ":"));
        manager->GetRefundProductStatic();
    }
}

void IIap::OnDodeZazuExit() {
    isInited = false;
    dicProductConfigs.Clear();
    // Nothing updates a closed procedure, so its wait ends here.
    if (waitingShown) CloseWaiting();
    // Ends the purchase as failed so whoever started it still hears a result. createdOrders is
    // left alone, so a late payment can still be recognised.
    if (IsBuying()) EndPurchase(false);
}

// ---- per frame -------------------------------------------------------------------------

void IIap::UpdateIap() {
    // Runs ahead of the checks below, so a wait already on screen can time out even when payment
    // is unsupported or set-up is incomplete.
    CheckWaitTimeout();
    if (!isSupportPay || !isInited) return;
    auto* manager = Manager();
    if (!manager) return;
    if (GameTime() - lastFixOrdersTime > UpdateFixOrdersTimes) {
        // The clock restarts before the request is made, so polls stay an interval apart whether
        // or not an answer comes.
        lastFixOrdersTime = GameTime();
        manager->GetFixOrdersByPlatStatic();
    }
    if (GameTime() - lastFailedOrdersTime > UpdateFailedOrdersTimes) {
        lastFailedOrdersTime = GameTime();
        manager->GetFailedOrdersByPlatStatic();
    }
}

// ---- buying ------------------------------------------------------------------------------

bool IIap::StartBuyProduct(const std::string& productID, const std::string& productType, const std::string& ext, bool, bool) {
    CLog::IAPLog("IAP:RequestBuyProduct：productID=[" + productID + "]");
    auto* manager = Manager();
    // The store may have stopped taking payments since start-up.
    if (manager) isSupportPay = manager->IsSupportPayStatic();
    if (!manager || !isSupportPay || !isInited) return false;
    // One purchase at a time: the current product and order number are single fields, and a second
    // purchase would overwrite the first one's.
    if (IsBuying()) {
        CLog::IAPLog("IAP:已有购买进行中, 拒绝新的购买：productID=[" + productID + "] currProductID=[" + currProductID + "]");
        return false;
    }
    if (productID.empty()) return false;
    CLog::IAPLog("IAP:StartBuyProduct:productID[" + productID + "]");
    currProductID = productID;
    currProductType = productType;
    manager->HasUnFinishOrderStatic(productID);
    PlaceOrder(currProductID, productType, ext);
    return true;
}

void IIap::PlaceOrder(const std::string& productID, const std::string&, const std::string& ext) {
    CLog::IAPLog("IAP:BugProduct:productID[" + productID + "]");
    // The wait opens before the request, so an answer that arrives during the call finds a wait it
    // can close. StartBuyProduct has already checked that the manager exists.
    ShowWaiting();
    Manager()->NewOrderInfoByGameStatic(productID, ext);
}

// Clears the purchase before reporting it, so code run by ProductBuyOver may start the next
// purchase at once. Callers that need the order number must compare it before calling this.
void IIap::EndPurchase(bool success) {
    currProductID.clear();
    currProductType.clear();
    currOrderId.clear();
    ProductBuyOver(success);
}

// ---- waiting ---------------------------------------------------------------------------------

void IIap::ShowWaiting() {
    if (useCommonLoadingUI) Call(IapHooks::Current().showLoading);
    else ShowWaitLodingUI();
    waitingShown = true;
    StartTimeoutCheck();
}

// Starts the wait clock afresh. It serves both a new wait and the player's choice to go on
// waiting, which therefore gets a full period again.
void IIap::StartTimeoutCheck() {
    isCheckingTimeout = true;
    weekTime = RealTime();
    Kelvo::Log::Info("开始检测超时：True");
    Kelvo::Log::Info("weekTime：" + std::to_string(weekTime));
}

// Closes the loading display, stops the timeout check and closes the confirm dialog, since a
// timeout question may still be open when the store answers.
void IIap::CloseWaiting() {
    if (useCommonLoadingUI) Call(IapHooks::Current().closeLoading);
    else CloseWaitLodingUI();
    waitingShown = false;
    isCheckingTimeout = false;
    Call(IapHooks::Current().closeConfirm);
}

void IIap::CheckWaitTimeout() {
    if (!isCheckingTimeout || RealTime() - weekTime < WaitTimeoutSeconds) return;
    // Switched off before the question is shown; otherwise the dialog would open again on each
    // frame until the player chose.
    isCheckingTimeout = false;
    ShowTimeoutChoice([this] { StartTimeoutCheck(); }, [this] { OnTimeoutCancel(); });
}

void IIap::ShowTimeoutChoice(std::function<void()> waitOn, std::function<void()> giveUp) {
    if (const auto& confirm = IapHooks::Current().showConfirm) confirm(IapHooks::Text("TimeOutTipes"), std::move(waitOn), std::move(giveUp));
}

// Asks about an unfinished order and answers 0 for the first choice and 1 for the second. Without
// a confirm hook or a receiver nothing is asked.
void IIap::ShowUnFinishOrderTips(std::function<void(int)> answer) {
    const auto& confirm = IapHooks::Current().showConfirm;
    if (!confirm || !answer) return;
    confirm(IapHooks::Text("UnFinishOrderTips"), [answer] { answer(0); }, [answer] { answer(1); });
}

void IIap::OnTimeoutCancel() {
    CloseWaiting();
    // The order stays known: a payment that still arrives is delivered from
    // the store's order lists.
    if (IsBuying()) EndPurchase(false);
}

// ---- store answers ------------------------------------------------------------------------------

void IIap::OnOrderCreated(const std::string& orderId) {
    // Accepts one number per purchase. A number that comes after the purchase ended, or a second
    // one for the same purchase, is logged and dropped.
    if (!IsBuying() || !currOrderId.empty()) {
        Kelvo::Log::Info("订单号异常:orderId=[" + orderId + "]  currOrderId=[" + currOrderId + "]");
        return;
    }
    currOrderId = orderId;
    // Outlives EndPurchase, which clears only currOrderId. OnPlatformPaySucceeded uses it to
    // recognise a payment that arrives after the player gave up waiting.
    createdOrders.insert(orderId);
}

void IIap::OnOrderCreateFailed() {
    if (!IsBuying() || !currOrderId.empty()) return; // not the purchase in progress
    CloseWaiting();
    Toast(IapHooks::Text("BuyFailed"));
    EndPurchase(false);
}

void IIap::OnPlatformPaySucceeded(const std::string& orderId, const std::string& json) {
    // Accepts the current order or one noted in createdOrders. An empty number is never known,
    // even while currOrderId is empty too.
    const bool known = !orderId.empty() && (orderId == currOrderId || createdOrders.count(orderId));
    if (!known) {
        Kelvo::Log::Info("订单号异常:orderId=[" + orderId + "]  currOrderId=[" + currOrderId + "]");
        return;
    }
    if (handledOrders.count(orderId)) {
        Acknowledge(orderId, false); // our first acknowledgement may have been lost
        return;
    }
    // Only the current order goes to the server straight from this answer. Another known order
    // takes the route through the store's list below.
    if (IsUserServer && orderId == currOrderId) {
        ServerOrderInfo order = ServerOrderInfo::Create();
        // If the details cannot be read, the order still goes out with its number, and the fields
        // taken from the JSON keep what Create gave them.
        if (auto table = IapJson::Object(json); table && !json.empty()) {
            order.orderSign = table->Get("orderSign");
            order.platOrderNo = table->Get("pltOrderNum");
            order.productId = table->Get("productId");
            order.platCreateTime = table->Get("createTime");
            order.productPrice = PriceText::ToHundredths(table->Get("productPrice"));
            if (order.productId != currProductID)
                Kelvo::Log::Warning("商品ID不一致 SDKproductId[" + order.productId + "] currProductID[" + currProductID + "]");
        }
        order.orderNo = orderId;
        order.commdityChannel = static_cast<int>(CommdityChannel::Buy);
        SendToServer({order}, false);
        return;
    }
    // Deliver from the store's own record of the order, which says whether
    // it was paid.
    awaitingPaidCheck.insert(orderId);
    // The mark just set makes HandleListedOrder deliver this order even if the list's clientStatus
    // is no longer "0"; without it the order would be acknowledged undelivered.
    Manager()->GetFailedOrdersByPlatStatic();
}

void IIap::OnPayFailed(const std::string& orderId, const std::string& errorMsg) {
    // Before the order number is known, a failure counts if its number is empty or new. If "A1" is
    // left from an earlier purchase, its late failure is ignored, while one for the unseen "B2"
    // ends this purchase. Once the number is known, only an exact match counts.
    const bool current = IsBuying() && (currOrderId.empty() ? !handledOrders.count(orderId) && (orderId.empty() || !createdOrders.count(orderId))
                                                            : orderId == currOrderId);
    if (!current) {
        CLog::IAPLog("IAP:忽略其他订单的支付失败：orderId=[" + orderId + "] currOrderId=[" + currOrderId + "] errorMsg=[" + errorMsg + "]");
        return;
    }
    // Remembered so that a repeat of this failure is not taken for the next purchase, and a later
    // success for the order is still recognised.
    if (!orderId.empty()) createdOrders.insert(orderId);
    CloseWaiting();
    Toast(IapHooks::Text("BuyFailed"));
    EndPurchase(false);
}

void IIap::ReceiveServerBuyResult(const std::string& orderId, CommdityChannel channel, int result) {
    // Worked out once at the top, because EndPurchase clears currOrderId.
    const bool current = !orderId.empty() && orderId == currOrderId;
    if (current) CloseWaiting();
    if (result != 0) {
        // The check stays: the order goes out again once its wait is over.
        CLog::IAPLog("服务器验单失败，道具未发送");
        if (current) EndPurchase(false);
        return;
    }
    // An order sent before a restart is acknowledged in the kind the server names.
    const auto check = serverChecks.find(orderId);
    // The kind noted when the order was sent takes precedence over the channel in the answer, as
    // it decides which acknowledgement the store gets.
    const bool isFixOrder = check != serverChecks.end() ? check->second.isFixOrder : channel == CommdityChannel::FixOrders;
    if (check != serverChecks.end()) serverChecks.erase(check);
    // An order already on record keeps its state, so a repeated answer cannot turn "refunded" back
    // into "delivered".
    if (!handledOrders.count(orderId)) MarkHandled(orderId, "delivered");
    Acknowledge(orderId, isFixOrder); // again for a repeated answer: the first may have been lost
    if (current) {
        Toast(IapHooks::Text("IapBuySuc"));
        EndPurchase(true);
    }
}

void IIap::SendToServer(std::vector<ServerOrderInfo> orders, bool isFixOrders) {
    const double now = RealTime();
    // The filter also acts: it acknowledges orders already handled and stamps the ones about to go
    // out. Orders without a number are dropped.
    std::erase_if(orders, [&](const ServerOrderInfo& order) {
        if (order.orderNo.empty()) return true;
        if (handledOrders.count(order.orderNo)) {
            Acknowledge(order.orderNo, isFixOrders);
            return true;
        }
        const auto check = serverChecks.find(order.orderNo);
        // Holds back an order whose answer may still come. If the limit were 30 seconds, an order
        // sent at 100 is skipped at 110 and goes out again at 131 with a new stamp.
        if (check != serverChecks.end() && now - check->second.sentAt < ServerAnswerSeconds) return true;
        serverChecks[order.orderNo] = {isFixOrders, now};
        return false;
    });
    if (!orders.empty()) SendOrderServer(orders);
}

// Prepares a store list for the server. Orders already handled are left in on purpose, since
// SendToServer acknowledges and removes them.
void IIap::SendListedToServer(bool isFixOrders, const std::vector<PlatOrderInfo>& listed) {
    std::vector<ServerOrderInfo> toServer;
    std::set<std::string> seen;
    for (const auto& order : listed) {
        if (!seen.insert(order.orderId).second) continue; // a list may repeat an order
        // A fix order the store does not call paid is not one to grant.
        if (isFixOrders && !order.IsPaid()) continue;
        // The store says the game already has it.
        if (!isFixOrders && order.IsPaid() && order.clientStatus != "0" && !handledOrders.count(order.orderId)) {
            Acknowledge(order.orderId, false);
            continue;
        }
        ServerOrderInfo info = ServerOrderInfo::Create();
        info.orderNo = order.orderId;
        info.orderSign = order.orderSign;
        info.platCreateTime = order.platCreateTime;
        info.productId = order.productId;
        info.platOrderNo = order.platOrderNo;
        info.productPrice = PriceText::ToHundredths(order.productPrice);
        info.commdityChannel = static_cast<int>(isFixOrders ? CommdityChannel::FixOrders : CommdityChannel::FailedOrders);
        toServer.push_back(std::move(info));
    }
    SendToServer(std::move(toServer), isFixOrders);
    CLog::IAPLog("内购服务器流程发送完成");
}

// Records an order's state and saves the whole record at once, so it survives a restart. Callers
// do this before telling the store: if the app stops in between, the next list leads to another
// acknowledgement, not another delivery.
void IIap::MarkHandled(const std::string& orderId, const char* state) {
    if (orderId.empty()) return;
    handledOrders[orderId] = state;
    IapFiles::SaveHandledOrders(handledOrders);
}

// The two kinds of order are confirmed through different store calls, so the caller has to carry
// the kind along with the number.
void IIap::Acknowledge(const std::string& orderId, bool isFixOrder) {
    if (isFixOrder) Manager()->FixOrderResultByPlatStatic(orderId, "1", "");
    else Manager()->BuySuccessCallBackFormUserStatic(orderId);
}

bool IIap::DeliverOrder(const PlatOrderInfo& order, CommdityChannel channel, bool isFixOrder) {
    const ProductData* row = GetProductByProductId(order.productID);
    if (!row) {
        // Kept unacknowledged: the store offers it again once the table knows it.
        CLog::Error("未找到商品信息，请核对商品配置表: productID=[" + order.productID + "] orderId=[" + order.orderId + "]");
        return false;
    }
    if (row->productType == IapDefine::subscription) {
        auto& waiting = awaitingSubscription[order.productID];
        const std::pair<std::string, bool> entry{order.orderId, isFixOrder};
        // Each poll may list the same order again while its state is unknown; the search keeps it
        // in the waiting list once.
        if (std::find(waiting.begin(), waiting.end(), entry) == waiting.end()) waiting.push_back(entry);
        // Nothing is delivered or acknowledged yet: OnSubscriptionResult does both. The true
        // returned here means the order was taken on, not that it is finished.
        QuerySubscription(row->GameKey);
        return true;
    }
    // Set only while DeliverProduct runs, which gets the product and channel but not the order
    // number as arguments.
    deliveringOrderId = order.orderId;
    const bool delivered = DeliverProduct(order.productID, channel);
    deliveringOrderId.clear();
    // A failed delivery leaves the order unrecorded and unacknowledged, so it can be tried again
    // when the store next lists it.
    if (!delivered) {
        CLog::Error("发送道具失败:" + order.productID);
        return false;
    }
    MarkHandled(order.orderId, "delivered");
    awaitingPaidCheck.erase(order.orderId);
    Acknowledge(order.orderId, isFixOrder);
    // An order from an earlier purchase is delivered without touching the wait or the purchase now
    // in progress.
    if (!order.orderId.empty() && order.orderId == currOrderId) {
        CloseWaiting();
        Toast(IapHooks::Text("IapBuySuc"));
        EndPurchase(true);
    }
    return true;
}

std::vector<PlatOrderInfo> IIap::OrdersOfThisGame(const std::vector<PlatOrderInfo>& listed) const {
    std::vector<PlatOrderInfo> orders;
    for (const auto& order : listed) {
        // In a game collection, products missing from this table are passed over without
        // acknowledgement. Elsewhere they stay in, and DeliverOrder logs them as errors.
        if (Framework::AppSetting::IsGameColletion && !GetProductByProductId(order.productID)) {
            CLog::IAPLog("IAP:不需要本玩法处理：productID=" + order.productID + " ");
            CLog::IAPLog("IAP:移除非本玩法处理的订单：productID=" + order.productID + " ");
            continue;
        }
        orders.push_back(order);
    }
    return orders;
}

void IIap::HandleListedOrder(const PlatOrderInfo& order, bool isFixOrders) {
    // Tested first, so an order on record never reaches delivery, whatever status the store gives
    // it.
    if (handledOrders.count(order.orderId)) {
        Acknowledge(order.orderId, isFixOrders);
        return;
    }
    if (!isFixOrders && order.clientStatus != "0" && !awaitingPaidCheck.count(order.orderId)) {
        Acknowledge(order.orderId, false); // the store says the game already has it
        return;
    }
    // A purchase in progress can be completed from a list, as OnPlatformPaySucceeded arranges. It
    // is then delivered on the Buy channel, not as a recovered order.
    const bool own = order.orderId == currOrderId;
    DeliverOrder(order, own ? CommdityChannel::Buy : (isFixOrders ? CommdityChannel::FixOrders : CommdityChannel::FailedOrders),
                 isFixOrders);
}

void IIap::HandleAbnormalOrders(bool isFixOrders, const std::vector<PlatOrderInfo>& listed) {
    const std::vector<PlatOrderInfo> orders = OrdersOfThisGame(listed);
    if (orders.empty()) {
        CLog::IAPLog("IAP:没有需要处理的订单");
        return;
    }
    CLog::IAPLog("IAP:异常订单处理：isFixOrders=" + std::string(isFixOrders ? "True" : "False") + " 订单个数=" + std::to_string(orders.size()));
    // Only what the store calls paid ("1") is granted; an entry without a
    // status is not paid and stays unacknowledged.
    const bool anyPaid = std::any_of(orders.begin(), orders.end(), [](const PlatOrderInfo& order) { return order.IsPaid(); });
    if (!anyPaid) {
        CLog::IAPLog("IAP:没有需要处理的正确状态订单");
        return;
    }
    // With a game server the whole list goes there and nothing is delivered from here;
    // ReceiveServerBuyResult finishes each order.
    if (IsUserServer) {
        SendListedToServer(isFixOrders, orders);
        return;
    }
    std::set<std::string> seen;
    for (const auto& order : orders) {
        if (order.orderId.empty() || !seen.insert(order.orderId).second) continue; // a list may repeat an order
        if (order.IsPaid()) HandleListedOrder(order, isFixOrders);
    }
}

// ---- restore, refunds, subscriptions --------------------------------------------------------------

void IIap::BeginRestore() {
    if (!isSupportPay || !isInited) return;
    if (auto* reports = ReportManager::Instance()) {
        auto record = reports->GetNewReportJsonData<NewReport::resume_request>(true, false);
        record->SetText("sku", "全部非消息型商品");
        reports->NewReport_resume_request(record.get());
    }
    Manager()->StartRestoreStatic();
    ShowWaiting();
}

void IIap::OnRestoreOrders(const std::vector<PlatOrderInfo>& orders) {
    // Tested because the player may have given up waiting before the store answered.
    if (waitingShown) CloseWaiting();
    std::vector<std::string> ids;
    for (const auto& order : orders) {
        const ProductData* row = GetProductByProductId(order.productID);
        // A restore brings back what is owned; consumables were used up.
        if (!row || row->productType == IapDefine::Consumable) {
            CLog::IAPLog("IAP: 恢复时跳过商品:productID=[" + order.productID + "]");
            continue;
        }
        // Several orders for one product restore it once; the first one keeps its place in the
        // list.
        if (std::find(ids.begin(), ids.end(), order.productID) != ids.end()) continue;
        CLog::IAPLog("IAP: 恢复商品:data=[" + order.productID + "]");
        ids.push_back(order.productID);
    }
    // With nothing to restore, the wait has closed but there is no report, delivery or success
    // message.
    if (ids.empty()) return;
    if (auto* reports = ReportManager::Instance()) {
        auto record = reports->GetNewReportJsonData<NewReport::resume_success>(true, false);
        record->SetText("sku", Join(ids, "~"));
        reports->NewReport_resume_success(record.get());
    }
    DeliverRestoredProducts(ids);
    Toast(IapHooks::Text("IapRestoreSuc"));
}

void IIap::OnRefundProducts(const std::vector<RefundProduct>& refunds) {
    if (refunds.empty()) {
        CLog::IAPLog("IAP:没有收到退款订单信息");
        return;
    }
    for (const auto& refund : refunds) {
        CLog::IAPLog("IAP:产品ID[" + refund.prodId + "]申请退款");
        const ProductData* row = GetProductByProductId(refund.prodId);
        if (!row) {
            CLog::Error("未找到商品信息，请核对商品配置表");
            // An unknown product is skipped before RefundProductFinishStatic, so its refund is not
            // closed with the store.
            continue;
        }
        const auto handled = handledOrders.find(refund.orderNo);
        const bool delivered = handled != handledOrders.end() && handled->second == "delivered";
        const bool refunded = handled != handledOrders.end() && handled->second == "refunded";
        // Ownership is taken back whatever device bought it; a consumable
        // only where this game delivered it, and only once.
        if (!refunded && (delivered || row->productType != IapDefine::Consumable)) {
            // Taken back and recorded before the store is told, so a refund listed again is not
            // applied twice. A consumable with no record here loses nothing, but its refund is
            // still finished below.
            ReceiveRefundProduct(row->GameKey, 1);
            MarkHandled(refund.orderNo, "refunded");
        }
        Manager()->RefundProductFinishStatic(refund.orderNo);
    }
}

// Asks the store for a subscription's state; the answer arrives in OnSubscriptionResult.
// DeliverOrder uses this for subscription orders, and anything that is not a known subscription
// ends with a log line.
void IIap::QuerySubscription(const std::string& GameKey) {
    if (!isInited) return;
    CLog::IAPLog("IAP:发起订阅商品查询：GameKey=[" + GameKey + "]");
    const ProductData* row = GetProductByGameKey(GameKey);
    if (!row) {
        CLog::IAPLog("IAP:未找到对应商品配置：GameKey=[" + GameKey + "]");
        return;
    }
    if (row->productType != IapDefine::subscription) {
        CLog::IAPLog("IAP:该商品不是订阅类型：GameKey=[" + GameKey + "]");
        return;
    }
    Manager()->GetSubscriptionResultStatic(row->productID, dicProductConfigs.productKey.value_or(""));
}

void IIap::OnSubscriptionResult(const std::string& productID, const std::string& iStatue, const std::string& expiresDate) {
    // Any text other than "1" or "2", including empty text, becomes 0.
    const int state = iStatue == "1" ? 1 : iStatue == "2" ? 2 : 0;
    ApplySubscriptionState(productID, state, expiresDate);
    if (state == 0) return; // unknown: the orders keep waiting
    auto waiting = awaitingSubscription.find(productID);
    if (waiting == awaitingSubscription.end()) return;
    // Moved out and erased before the loop, because EndPurchase reports to other code, which could
    // change the map while its entry was being read.
    const auto orders = std::move(waiting->second);
    awaitingSubscription.erase(waiting);
    for (const auto& [orderId, isFix] : orders) {
        if (handledOrders.count(orderId)) continue;
        // States 1 and 2 both settle the order with the store. They differ for the purchase in
        // progress, which succeeds only with state 1.
        MarkHandled(orderId, "delivered");
        awaitingPaidCheck.erase(orderId);
        Acknowledge(orderId, isFix);
        if (!orderId.empty() && orderId == currOrderId) {
            CloseWaiting();
            if (state == 1) Toast(IapHooks::Text("IapBuySuc"));
            EndPurchase(state == 1);
        }
    }
}

// ---- product display -----------------------------------------------------------------------------

void IIap::LoadProductInfo(const std::vector<std::string>* GameKeys) {
    if (!GameKeys) {
        CLog::Warning("查询商品信息错误，ProductKey为null");
        return;
    }
    if (!isInited) {
        CLog::Error("请先初始化内购");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& key : *GameKeys) {
        const ProductData* row = GetProductByGameKey(key);
        if (!row) CLog::Warning("对应的GameKey[" + key + "]未找到商品ID");
        // An unknown key leaves an empty place so positions still match the keys: ids "p1", none
        // and "p3" become "p1::p3".
        ids.push_back(row ? row->productID : std::string());
    }
    Manager()->LoadProductInfoStatic(Join(ids, ":"));
}

// Returns sku, title, description, price and currency, in that order. Every failure gives five
// empty texts, so a caller can test the first one.
std::array<std::string, 5> IIap::GetProductInfo(const std::string& GameKey) {
    std::array<std::string, 5> info;
    if (!isInited) {
        CLog::Error("请先初始化内购");
        return info;
    }
    const ProductData* row = GetProductByGameKey(GameKey);
    if (!row) {
        CLog::Warning("对应的GameKey[" + GameKey + "]未找到商品ID");
        return info;
    }
    const std::string answer = Manager()->GetProductInfoStatic(row->productID);
    if (answer.empty()) return info;
    const auto table = IapJson::Object(answer);
    if (!table) {
        CLog::Warning("商品信息解析失败");
        return info;
    }
    std::string currency = table->Get("priceCountryApiType");
    // The second field is a fallback, used only when the first is missing or empty.
    if (currency.empty()) currency = table->Get("priceCountryApiCode");
    return {table->Get("sku"), table->Get("title"), table->Get("description"), table->Get("price"), currency};
}

void IIap::ReportPayShow(const std::vector<std::string>* GameKeys) {
    if (!GameKeys) {
        CLog::IAPLog("IAP:Payshow上报时，Gamekey集合为null");
        return;
    }
    std::vector<std::string> ids;
    for (const auto& key : *GameKeys) {
        CLog::IAPLog("IAP:PayShow检查Gamekeys[" + key + "]");
        // Keys without a table row are logged and left out, unlike in LoadProductInfo, where they
        // keep an empty place.
        if (const ProductData* row = GetProductByGameKey(key)) ids.push_back(row->productID);
        else CLog::IAPLog("IAP:Payshow上报时,商品配置表未包含GameKey=[" + key + "]");
    }
    auto* reports = ReportManager::Instance();
    if (!reports) return;
    std::vector<std::shared_ptr<NewReport::pay_show>> records;
    for (const auto& id : ids) {
        CLog::IAPLog("IAP:准备上报[" + id + "]");
        auto record = reports->GetNewReportJsonData<NewReport::pay_show>(true, true);
        record->SetText("sku", id);
        records.push_back(record);
    }
    // All records go out in one call, one per product shown. The list may be empty when no key was
    // found.
    reports->NewReportPayShow(&records);
}

void IIap::ManageSubscription(const std::string& GameKey) {
    if (!isInited) return;
    CLog::IAPLog("IAP:管理订阅商品查询：GameKey=[" + GameKey + "]");
    const ProductData* row = GetProductByGameKey(GameKey);
    if (!row) CLog::IAPLog("管理:未找到对应商品配置：GameKey=[" + GameKey + "]");
    else if (row->productType != IapDefine::subscription) CLog::IAPLog("管理:该商品不是订阅类型：GameKey=[" + GameKey + "]");
    else Manager()->ManageSubscriptionStatic(row->productID);
}

void IIap::ManageAllSubscription() {
    // Needs no product row, so unlike ManageSubscription it works before the table is loaded and
    // checks only for the manager.
    if (auto* manager = Manager()) manager->ManageAllSubscriptionStatic();
}

} // namespace ZelSDK
