/*
 * Sends redeem-code requests to the platform and turns its JSON answers into calls on the
 * receivers set by game code. A request returns nothing itself; its result comes in later as a
 * named message on the host component, so RegisterAnswers has to run before answers can arrive.
 * Each answer is logged and parsed first, then checked for a receiver, and only then unpacked.
 */
#include "sdk/bridge/redeem/RedeemCodes.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

namespace ZelSDK {
namespace {

using Framework::CLog;

// The answer's table after its log line; none (and no receiver) when it is not a JSON object.
std::optional<KeyTable> Answer(const char* prefix, const std::string& data) {
    // Logging comes before parsing, so the raw text is on record even when the answer is
    // unreadable or nobody listens.
    CLog::SDKLog(prefix + data);
    return Util::DataParse(data);
}

// Copies the fields of a verified code out of the nested "msg" table. Dates stay as the text the
// platform sent; nothing here interprets them.
CDKInfo InfoFrom(const KeyTable& msg) {
    CDKInfo info;
    info.id = msg.GetInt("id");
    info.rewardType = msg.GetInt("rewardType");
    info.status = msg.GetInt("status");
    info.codeType = msg.Get("codeType");
    info.createTime = msg.Get("createTime");
    info.dateType = msg.Get("dateType");
    info.deviceId = msg.Get("deviceId");
    info.endDate = msg.Get("endDate");
    info.extraParam = msg.Get("extraParam");
    info.name = msg.Get("name");
    info.startDate = msg.Get("startDate");
    return info;
}

} // namespace

void RedeemCodes::RedeemGetAllInfoStatic() {
    // Dispatch gets two ways to make the same call, one through an ISDK object and one through
    // SDKToolAndroid. The other requests follow this pattern, so a new request needs both.
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RedeemGetAllInfoStatic(); },
                                  [&] { SDKToolAndroid::RedeemGetAllInfoStatic(); });
}

void RedeemCodes::RedeemGetCodeStatic(const std::string& InfoId) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RedeemGetCodeStatic(InfoId); },
                                  [&] { SDKToolAndroid::RedeemGetCodeStatic(InfoId); });
}

void RedeemCodes::RedeemVerifyCodeStatic(const std::string& CdkCode) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RedeemVerifyCodeStatic(CdkCode); },
                                  [&] { SDKToolAndroid::RedeemVerifyCodeStatic(CdkCode); });
}

void RedeemCodes::RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RedeemOffCodeStatic(InfoId, CdkCode); },
                                  [&] { SDKToolAndroid::RedeemOffCodeStatic(InfoId, CdkCode); });
}

void RedeemCodes::redeemGetAllInfoCallback(const std::string& data) {
    const auto table = Answer("CDK活动相关信息回调：", data);
    if (!table || !CDKActivityInfo) return;
    const int code = table->GetInt("code");
    if (code != 1) {
        // nullopt marks a refusal, which keeps it apart from a success with an empty list of
        // activities.
        CDKActivityInfo(code, std::nullopt);
        return;
    }
    // An empty list is an answer: no activity is running.
    const auto list = Util::DataParses(table->Get("msg"));
    // "msg" is itself JSON text inside the answer and is parsed a second time. If that fails, the
    // text is logged and the receiver is not called.
    if (!list) {
        Kelvo::Log::Info("解析CDK活动信息错误=====" + data);
        return;
    }
    std::vector<CDKActivity> activities;
    for (const KeyTable& entry : *list) activities.push_back({entry.GetInt("id"), entry.Get("name")});
    CDKActivityInfo(1, std::move(activities));
}

void RedeemCodes::redeemGetCodeCallback(const std::string& data) {
    const auto table = Answer("生成CDK回调：", data);
    // Here "msg" is passed on as plain text whatever the code is, so the receiver has to look at
    // the code first.
    if (table && GenerateCdk) GenerateCdk(table->GetInt("code"), table->Get("msg"));
}

void RedeemCodes::redeemVerifyCodeCallback(const std::string& data) {
    const auto table = Answer("校验CDK回调：", data);
    if (!table || !VerifyCdk) return;
    const int code = table->GetInt("code");
    if (code != 1) {
        VerifyCdk(code, std::nullopt);
        return;
    }
    // The info is nested JSON text, and the receiver is called with code 1 only once that text has
    // parsed.
    if (const auto msg = Util::DataParse(table->Get("msg"))) VerifyCdk(1, InfoFrom(*msg));
}

void RedeemCodes::redeemOffCodeCallback(const std::string& data) {
    const auto table = Answer("核销CDK回调：", data);
    if (table && OffCodeCdk) OffCodeCdk(table->GetInt("code"), table->Get("msg"));
}

// The handlers hold this object's address, so it must outlive their registration on the host. The
// message names are what the platform addresses and have to match it exactly.
void RedeemCodes::RegisterAnswers(Kelvo::Component& host) {
    host.RegisterMessage("redeemGetAllInfoCallback", [this](const std::string& data) { redeemGetAllInfoCallback(data); });
    host.RegisterMessage("redeemGetCodeCallback", [this](const std::string& data) { redeemGetCodeCallback(data); });
    host.RegisterMessage("redeemVerifyCodeCallback", [this](const std::string& data) { redeemVerifyCodeCallback(data); });
    host.RegisterMessage("redeemOffCodeCallback", [this](const std::string& data) { redeemOffCodeCallback(data); });
}

} // namespace ZelSDK
