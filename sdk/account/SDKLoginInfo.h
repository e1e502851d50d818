#pragma once
// ZelSDK::SDKLoginInfo — the user the SDK returns after a server login
// (serverLoginGetUserInfoStatic), keys as the field names. Missing or null
// members keep their defaults, and so does a member of another type (with a
// log line): one odd member never costs the rest of the record.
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

    // Anything but an object reads as a record of defaults.
    static SDKLoginInfo FromJson(const nlohmann::json& json);
};

} // namespace ZelSDK
