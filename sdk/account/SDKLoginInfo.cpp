/*
 * Copies a login answer from JSON into SDKLoginInfo: the list of linked accounts first, then the
 * top-level texts, then the nested user record. Reads go through JsonFields, with defaults given
 * here for the numbers and the flag.
 */
#include "sdk/account/SDKLoginInfo.h"

#include "sdk/bridge/JsonFields.h"

namespace ZelSDK {

SDKLoginInfo SDKLoginInfo::FromJson(const nlohmann::json& json) {
    const JsonFields record(json, "SDKLoginInfo");
    SDKLoginInfo info;
    for (const JsonFields& entry : record.Objects("accountInfo")) {
        // The reference is valid only until the next emplace_back, so each account is filled
        // completely within its own pass.
        SDKAccountInfo& account = info.accountInfo.emplace_back();
        account.name = entry.Get<std::string>("name");
        account.openId = entry.Get<std::string>("openId");
        account.subType = entry.Get("subType", 0);
        account.type = entry.Get("type", 0);
        account.unionId = entry.Get<std::string>("unionId");
    }
    info.status = record.Get<std::string>("status");
    info.token = record.Get<std::string>("token");
    info.userId = record.Get<std::string>("userId");
    const JsonFields user = record.Object("userInfo");
    SDKUserInfo& u = info.userInfo;
    // The list needs a single pair type, so every field in it is text, loginDays included;
    // visitorFlag is a bool and is read separately.
    for (auto [key, field] : {std::pair{"deviceId", &u.deviceId}, std::pair{"fsLogin", &u.fsLogin},
                              std::pair{"icon", &u.icon}, std::pair{"loginDays", &u.loginDays},
                              std::pair{"openId", &u.openId}, std::pair{"userName", &u.userName},
                              std::pair{"userType", &u.userType}})
        *field = user.Get<std::string>(key);
    u.visitorFlag = user.Get("visitorFlag", false);
    return info;
}

} // namespace ZelSDK
