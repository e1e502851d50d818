/*
 * Passes text to the platform's sensitive-content checks and matches the external service's later
 * answers with the callers waiting for them. CheckThirdSensitiveInfo_M queues a callback and sends
 * the request; checkThirdSensitiveInfoCallback works out the verdict and gives it to the callback
 * at the front. The queue is the only link between the two, as no request number is compared.
 */
#include "sdk/bridge/sensitive/SensitiveContent.h"

#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "sdk/bridge/JsonFields.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ZelSDK {
namespace {

// The verdict in an answer: the service's "result" text, read as a response;
// OK only for code "200" with the level flag set. Throws when there is no
// "result" text holding a JSON object; a member of another type reads as its
// default.
bool Verdict(const std::string& data) {
    // The false argument stops nlohmann::json from throwing on bad text; it returns a discarded
    // value instead. For the inner text, is_object then fails and the throw below reports it.
    const nlohmann::json outer = nlohmann::json::parse(data, nullptr, false);
    const std::string result = JsonFields(outer, "checkThirdSensitiveInfoCallback").Get<std::string>("result");
    const nlohmann::json inner = nlohmann::json::parse(result, nullptr, false);
    if (!inner.is_object()) throw std::runtime_error("no \"result\" object");
    const JsonFields fields(inner, "SensitiveCheckResponse");
    SensitiveCheckResponse response;
    response.code = fields.Get<std::string>("code");
    response.msg = fields.Get<std::string>("msg");
    const JsonFields body = fields.Object("data");
    response.data.riskDescription = body.Get<std::string>("riskDescription");
    response.data.requestId = body.Get<std::string>("requestId");
    response.data.levelFlag = body.Get("levelFlag", false);
    // Both conditions count: code "200" with levelFlag false is still a refusal. The other fields
    // are read but do not affect the verdict.
    return response.code == "200" && response.data.levelFlag;
}

} // namespace

std::string SensitiveContent::CheckSensitiveWord(const std::string& content) {
    // The one check here that returns its result directly, so it does not touch the queue.
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.CheckSensitiveWord(content); },
                                                [&] { return SDKToolAndroid::CheckSensitiveWord(content); });
}

void SensitiveContent::CheckSensitiveWordByUrlStatic(const std::string& value) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CheckSensitiveWordByUrlStatic(value); },
                                  [&] { SDKToolAndroid::CheckSensitiveWordByUrlStatic(value); });
}

void SensitiveContent::CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr) {
    // Queues no callback; CheckThirdSensitiveInfo_M does that before it comes here.
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); },
                                  [&] { SDKToolAndroid::CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); });
}

void SensitiveContent::CheckThirdSensitiveInfo_M(const std::string& checkInfo, Callback callBack, int etype,
                                                 const std::string& scenestr) {
    // Queued before sending, so an answer that arrives during the call already finds its caller.
    CheckThirdSensitiveInfoCallBack.push_back(std::move(callBack));
    CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr);
}

void SensitiveContent::checkThirdSensitiveInfoCallback(const std::string& data) {
    Framework::CLog::SDKLog("checkThirdSensitiveInfoCallback回调：" + data);
    CheckSensitiveReult result;
    try {
        result.IsOk = Verdict(data);
    } catch (const std::exception& error) {
        Kelvo::Log::Warning(std::string("解析checkThirdSensitiveInfoCallback回调数据异常：") + error.what());
        // A failed parse still goes on to the queue. Returning here would leave this caller at the
        // front, and it would then take the verdict meant for the next one.
        result.IsOk = false;
    }
    if (CheckThirdSensitiveInfoCallBack.empty()) return;
    // Taken out of the queue before it runs, so a callback may ask for another check without
    // disturbing the deque. An empty callback still uses up its answer.
    Callback callBack = std::move(CheckThirdSensitiveInfoCallBack.front());
    CheckThirdSensitiveInfoCallBack.pop_front();
    if (callBack) callBack(result);
}

void SensitiveContent::RegisterAnswers(Kelvo::Component& host) {
    host.RegisterMessage("checkThirdSensitiveInfoCallback",
                         [this](const std::string& data) { checkThirdSensitiveInfoCallback(data); });
}

} // namespace ZelSDK
