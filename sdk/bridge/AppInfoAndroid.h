/*
 * Offers the app and device queries as plain static functions that use only standard types, so
 * callers include neither the bridge nor the Java object headers. The class holds no state: each
 * call goes straight to Java, and its result reflects that moment. Target objects are created
 * behind the first call that needs them, so no setup call is declared here.
 */
#pragma once
// ZelSDK::AppInfoAndroid — the Java calls of the app-information role: one
// static wrapper per Java method, each writing its call line to the SDK log.
#include <cstdint>
#include <string>

namespace ZelSDK {

class AppInfoAndroid {
public:
    static std::string GetPackageName();
    static std::string GetVersionName();
    static std::string GetInstallVersion();
    static bool IsInstallVersion();
    static std::string GetAppChannel();
    static int GetAppChannelId();
    // Sends the id to Java and returns nothing; call GetAppChannelId to see which value is then in
    // effect.
    static void SetAppChannelId(int channelId);
    static bool IsFirstStartVer();
    static int GetStartNum();
    // The three time getters are 64-bit; storing their results in an int could cut them off.
    static std::int64_t GetFirstInstallTime();
    static int GetScreenWidth();
    static int GetScreenHeight();
    static int GetSystemLanguage();
    static std::string GetDeviceId();
    static std::string GetUUID();
    static bool IsWifi();
    static bool IsRootSystem();
    static std::string GetOsCountryCode();
    static int GetPublishCountryCode();
    static std::string GetPhoneInfo();
    static std::string GetLocalMacAddress();
    static std::string GetAndroidId();
    static std::string GetIMEI();
    static std::string GetIMSI();
    static std::int64_t GetAppBuildTime();
    static void ShowPreferences();
    // The tracking prompt of a phone that has one (the desktop phone does).
    static int GetATTrackStateStatic();
    static void ShowAllowedUserATTrackStatic();
    static int GetSDAvailableSizeStatic();
    static int GetDesignModeStatic();
    static bool ShowMoreGameStatic();
    // Both keyed lookups return text, so a numeric setting such as "30" still has to be converted
    // by the caller.
    static std::string GetOnlineConfigParams(const std::string& param);
    static std::string GetOnlineConfigParamsByAppVer(const std::string& param);
    static int GetDeviceLocalStatic();
    static void JumpToAppSetting();
    static void GetOnlineOsCountryCode();
    static int GetLocaleLanguageCode();
    static std::int64_t GetAppLastLaunchTimeStatic();
    static std::string GetUmengAppKey();
    static std::string GetAllOnlineConfigParamsStatic();
    static void OpenPrivacyRecallActStatic();
    static void JumpToPermissionSettingStatic();
    static bool ShowPrivacyRecallStatic();
    static int GetLocaleCountryCode();
    static std::string GetChannelInfoStatic();
    static void SetGameId(int gameId);
    static std::string GetZelId();
};

} // namespace ZelSDK
