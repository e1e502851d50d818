#pragma once
// ZelSDK::LoginUserData — the record of one logged-in user, its field names
// its JSON keys. The login file ("LoginUserInfo.txt", enciphered) holds one;
// a password is never written to it, though files of older versions that
// carry one still read.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ZelSDK {

struct LoginUserData {
    std::string userId, userName, password, nickName, icon, phone, age, gender, email, type, openId, unionId,
        qq_vipLevel, qq_yellowVipLevel, city, province, country, lon, lat, app_version, app_name, plat, ext, deviceId;

    // Missing keys read as the empty text; a value that is no text too.
    static LoginUserData FromJson(const nlohmann::json& json);
    // Every field but the password.
    nlohmann::json ToStoredJson() const;
};

// The login file of the SDK layer.
class LoginUserFile {
public:
    static constexpr const char* SaveFileName = "LoginUserInfo.txt";

    static std::string Path();
    // A user written by the Java side as "{key=value, key=value}"; none when empty or unreadable.
    static std::optional<LoginUserData> ResolveUserInfo(const std::string& userStr);
    static std::optional<LoginUserData> ReadLoginUserInfo();
    static void SaveLoginUserInfo(const LoginUserData& user);
    static void DeleteLoginInfo();
    // Forgets what the SDK layer keeps locally: this mini-game's owned
    // purchases, then the login file.
    static void DeleteSDKCashInfo();
};

} // namespace ZelSDK
