#include "sdk/bridge/sensitive/SensitiveContent.h"

#include "app/framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ZelSDK {
namespace {

// The verdict in an answer: the service's "result" text, read as a response;
// OK only for code "200" with the level flag set. Throws on any other shape.
bool Verdict(const std::string& data) {
    const auto outer = nlohmann::json::parse(data).get<std::map<std::string, std::string>>();
    const auto found = outer.find("result");
    if (found == outer.end()) throw std::runtime_error("no \"result\"");
    const nlohmann::json inner = nlohmann::json::parse(found->second);
    SensitiveCheckResponse response;
    response.code = inner.value("code", std::string());
    response.msg = inner.value("msg", std::string());
    if (inner.contains("data") && !inner["data"].is_null()) {
        const nlohmann::json& body = inner.at("data");
        response.data.riskDescription = body.value("riskDescription", std::string());
        response.data.requestId = body.value("requestId", std::string());
        response.data.levelFlag = body.value("levelFlag", false);
    }
    return response.code == "200" && response.data.levelFlag;
}

} // namespace

std::string SensitiveContent::CheckSensitiveWord(const std::string& content) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.CheckSensitiveWord(content); },
                                                [&] { return SDKToolAndroid::CheckSensitiveWord(content); });
}

void SensitiveContent::CheckSensitiveWordByUrlStatic(const std::string& value) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CheckSensitiveWordByUrlStatic(value); },
                                  [&] { SDKToolAndroid::CheckSensitiveWordByUrlStatic(value); });
}

void SensitiveContent::CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); },
                                  [&] { SDKToolAndroid::CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr); });
}

void SensitiveContent::CheckThirdSensitiveInfo_M(const std::string& checkInfo, Callback callBack, int etype,
                                                 const std::string& scenestr) {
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
        result.IsOk = false;
    }
    if (CheckThirdSensitiveInfoCallBack.empty()) return;
    Callback callBack = std::move(CheckThirdSensitiveInfoCallBack.front());
    CheckThirdSensitiveInfoCallBack.pop_front();
    if (callBack) callBack(result);
}

void SensitiveContent::RegisterAnswers(Kelvo::Component& host) {
    host.RegisterMessage("checkThirdSensitiveInfoCallback",
                         [this](const std::string& data) { checkThirdSensitiveInfoCallback(data); });
}

} // namespace ZelSDK
