#pragma once
// ZelSDK::SDKLoginInfo — the user the SDK returns after a server login
// (serverLoginGetUserInfoStatic), keys as the field names. Missing keys keep
// their defaults.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZelSDK {

struct SDKAccountInfo {
    std::string name, openId;
    int subType = 0;
    int type = 0;
    std::string unionId;
};

struct SDKUserInfo {
    std::string deviceId, fsLogin, icon, loginDays, openId, userName, userType;
    bool visitorFlag = false;
};

struct SDKLoginInfo {
    std::vector<SDKAccountInfo> accountInfo;
    std::string status, token, userId;
    SDKUserInfo userInfo;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SDKAccountInfo, name, openId, subType, type, unionId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SDKUserInfo, deviceId, fsLogin, icon, loginDays, openId, userName,
                                                userType, visitorFlag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SDKLoginInfo, accountInfo, status, token, userId, userInfo)

} // namespace ZelSDK
