#pragma once
// ZelSDK::RedeemCodes — the platform's redeem codes ("CDK"), part of the SDK
// tool manager: the activities on offer, a code made for one, the check of
// a code the player typed, and its use. Each request is answered later by
// the message named beside it; the answer goes to the receiver game code
// set for its kind (none set: the answer ends after its log line).
//
//   tools->redeem().VerifyCdk = [](int code, std::optional<CDKInfo> info) { ... };
//   tools->redeem().RedeemVerifyCodeStatic(typed);    // -> redeemVerifyCodeCallback
//
// Code 1 is success; any other code comes with no activities or info.
#include "sdk/bridge/redeem/CDKInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo {
class Component;
}

namespace ZelSDK {

class RedeemCodes {
public:
    std::function<void(int code, std::optional<std::vector<CDKActivity>> activities)> CDKActivityInfo;
    std::function<void(int code, const std::string& msg)> GenerateCdk;
    std::function<void(int code, std::optional<CDKInfo> info)> VerifyCdk;
    std::function<void(int code, const std::string& msg)> OffCodeCdk;

    // ---- requests (dispatched) ------------------------------------------------------
    void RedeemGetAllInfoStatic();
    void RedeemGetCodeStatic(const std::string& InfoId);
    void RedeemVerifyCodeStatic(const std::string& CdkCode);
    void RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode);

    // ---- answers ------------------------------------------------------------------------
    void redeemGetAllInfoCallback(const std::string& data);
    void redeemGetCodeCallback(const std::string& data);
    void redeemVerifyCodeCallback(const std::string& data);
    void redeemOffCodeCallback(const std::string& data);
    // Makes the host component receive the four answers.
    void RegisterAnswers(Kelvo::Component& host);
};

} // namespace ZelSDK
