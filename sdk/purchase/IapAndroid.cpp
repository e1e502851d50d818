/*
 * Forwards store requests to Java through two helper objects, one reached by Act() and the other
 * by Pay(). Each wrapper packs its parameters as name and value pairs, hands them to Call with the
 * Java method name, and returns the typed result or nothing. The class keeps no state. Wrappers
 * that log do so once the Java call has returned, so a missing line can mean that the call never
 * came back. Answers that arrive later do not pass through here but reach IapManager as messages.
 */
#include "sdk/purchase/IapAndroid.h"

#include "framework/log/CLog.h"
#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"

namespace ZelSDK {
namespace {

using Framework::CLog;
using Platform::JavaObject;

// The Java object is asked for at each call and not cached here; the reference belongs to
// AndroidClass.
const JavaObject& Act() { return AndroidClass::GameActHelper(); }
const JavaObject& Pay() { return AndroidClass::PayManagerTemplate(); }

// R must be given by the caller, since it cannot be deduced from the arguments, and it has to fit
// what the Java method returns. The method name is plain text: a misspelling compiles and shows
// only when the call runs.
template <class R> R Call(const JavaObject& target, const char* method, std::vector<JavaCallArg> args = {}) {
    return AndroidCall<R>(target, JavaLogTag::None, method, std::move(args));
}

// Spells the value out for the log lines; std::to_string would turn a bool into 1 or 0.
std::string Bool(bool value) { return value ? "True" : "False"; }

} // namespace

// Writes no log line here; IapManager::IsSupportPayStatic logs the result.
bool IapAndroid::IsSupportPayStatic() { return Call<bool>(Act(), "isSupportPayStatic"); }

bool IapAndroid::HasUnFinishOrderStatic(const std::string& productID) {
    // The result is held in a variable so that it can be logged before it is returned.
    const bool result = Call<bool>(Act(), "hasUnFinishOrderStatic", {{"productID", productID}});
    CLog::IAPLog("调用安卓hasUnFinishOrderStatic:: productID[" + productID + "] 返回值为：[" + Bool(result) + "]");
    return result;
}

// Returns nothing, so the order id is not known when this comes back;
// IapManager::startNewOrderCallback receives it.
void IapAndroid::NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {
    Call<void>(Act(), "newOrderInfoByGameStatic", {{"productID", productID}, {"ext", ext}});
    CLog::IAPLog("调用安卓newOrderInfoByGameStatic: productID[" + productID + "]ext[" + ext + "]");
}

void IapAndroid::BuySuccessCallBackFormUserStatic(const std::string& orderId) {
    Call<void>(Act(), "buySuccessCallBackFormUserStatic", {{"orderId", orderId}});
    CLog::IAPLog("调用安卓buySuccessCallBackFormUserStatic: orderId[" + orderId + "]");
}

// This call and the next write no log line and return no orders. IapManager listens for the two
// lists under separate messages, getFailedOrdersByPlatCallback and getFixOrdersByPlatCallback.
void IapAndroid::GetFailedOrdersByPlatStatic() { Call<void>(Act(), "getFailedOrdersByPlatStatic"); }
void IapAndroid::GetFixOrdersByPlatStatic() { Call<void>(Act(), "getFixOrdersByPlatStatic"); }

void IapAndroid::FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats, const std::string& msg) {
    Call<void>(Act(), "fixOrderResultByPlatStatic", {{"orderId", orderId}, {"orderStats", orderStats}, {"msg", msg}});
    CLog::IAPLog("调用安卓fixOrderResultByPlatStatic: orderId[" + orderId + "]orderStats[" + orderStats + "]msg[" + msg + "]");
}

bool IapAndroid::IsNeedResotreStatic() {
    // The spelling "Resotre" is part of the Java method name passed here, so correcting it on this
    // side alone would break the lookup.
    const bool result = Call<bool>(Act(), "isNeedResotreStatic");
    CLog::IAPLog("调用安卓isNeedResotreStatic::  返回值为：[" + Bool(result) + "]");
    return result;
}

void IapAndroid::StartRestoreStatic() {
    Call<void>(Act(), "startRestoreStatic");
    CLog::IAPLog("调用安卓startRestoreStatic: ");
}

int IapAndroid::GetZhifuCheckIntervalStatic() {
    // The number is passed on as Java gives it, with no range check or default, so a zero or
    // negative value reaches the caller.
    const int result = Call<int>(Act(), "getZhifuCheckIntervalStatic");
    CLog::IAPLog("调用安卓getZhifuCheckIntervalStatic::  返回值为：[" + std::to_string(result) + "]");
    return result;
}

// From here on the calls go to the Pay() object instead of Act(); a method moved between the two
// groups would be looked up on the wrong Java object.
void IapAndroid::GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {
    Call<void>(Pay(), "getSubscriptionResultStatic", {{"pProductID", pProductID}, {"pProductKey", pProductKey}});
    CLog::IAPLog("调用安卓getSubscriptionResultStatic: pProductID[" + pProductID + "]pProductKey[" + pProductKey + "]");
}

int IapAndroid::GetMarketTypeStatic() {
    const int result = Call<int>(Pay(), "getMarketTypeStatic");
    CLog::IAPLog("调用安卓getMarketTypeStatic::  返回值为：[" + std::to_string(result) + "]");
    return result;
}

void IapAndroid::LoadProductInfoStatic(const std::string& skus) {
    Call<void>(Pay(), "loadProductInfoStatic", {{"skus", skus}});
    CLog::IAPLog("调用安卓loadProductInfoStatic: skus[" + skus + "]");
}

std::string IapAndroid::GetProductInfoStatic(const std::string& skus) {
    // Unlike loadProductInfoStatic, this call hands its text straight back, unparsed.
    std::string result = Call<std::string>(Pay(), "getProductInfoStatic", {{"skus", skus}});
    CLog::IAPLog("调用安卓getProductInfoStatic:: skus[" + skus + "] 返回值为：[" + result + "]");
    return result;
}

void IapAndroid::ManageAllSubscriptionStatic() {
    Call<void>(Pay(), "manageAllSubscriptionStatic");
    CLog::IAPLog("调用安卓manageAllSubscriptionStatic: ");
}

void IapAndroid::ManageSubscriptionStatic(const std::string& sku) {
    Call<void>(Pay(), "manageSubscriptionStatic", {{"sku", sku}});
    CLog::IAPLog("调用安卓manageSubscriptionStatic: sku[" + sku + "]");
}

void IapAndroid::GetRefundProductStatic() {
    Call<void>(Pay(), "getRefundProductStatic");
    CLog::IAPLog("调用安卓getRefundProductStatic: ");
}

void IapAndroid::RefundProductFinishStatic(const std::string& orderNo) {
    Call<void>(Pay(), "refundProductFinishStatic", {{"orderNo", orderNo}});
    CLog::IAPLog("调用安卓refundProductFinishStatic: orderNo[" + orderNo + "]");
}

void IapAndroid::GetQryGivenGiftStatic() {
    Call<void>(Pay(), "getQryGivenGiftStatic");
    CLog::IAPLog("调用安卓getQryGivenGiftStatic: ");
}

void IapAndroid::UpSendGivenGiftResultStatic(const std::string& orderNo) {
    Call<void>(Pay(), "upSendGivenGiftResultStatic", {{"orderNo", orderNo}});
    CLog::IAPLog("调用安卓upSendGivenGiftResultStatic: orderNo[" + orderNo + "]");
}

} // namespace ZelSDK
