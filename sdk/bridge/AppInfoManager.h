#pragma once
// ZelSDK::AppInfoManager — what the game asks about the installed app and the
// device: package, version and channel, install history, screen, language and
// country, device ids, network, online parameters and a few platform pages.
// Each operation follows ZelSDKManager::Dispatch (the default while the SDK is
// ignored); a null Java text arrives as the empty text.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ZelSDK {

// Channel information of the platform, parsed once per run.
struct ChannelInfo {
    std::string chnlAzb;
    std::string chnlAb;
    std::string chnlFlag;
    std::string chnlCountry;
};

class AppInfoManager : public Kelvo::Component {
public:
    static AppInfoManager* Instance() { return instance_.get(); }

    static constexpr const char* oppo = "oppo";
    static constexpr const char* vivo = "vivo";
    static constexpr const char* xiaomi = "xiaomi";
    static constexpr const char* huawei = "huawei";
    static constexpr const char* google = "google";
    static constexpr const char* toutiao = "toutiao";

    // ---- forwarded as they are ------------------------------------------------
    std::string GetPackageName();
    std::string GetVersionName();
    std::string GetInstallVersion();
    bool IsInstallVersion();
    std::string GetAppChannel();
    int GetAppChannelId();
    void SetAppChannelId(int channelId);
    bool IsFirstStartVer();
    int GetStartNum();
    std::int64_t GetFirstInstallTime();
    int GetScreenWidth();
    int GetScreenHeight();
    int GetSystemLanguage();
    std::string GetDeviceId();
    std::string GetUUID();
    bool IsWifi();
    bool IsRootSystem();
    std::string GetOsCountryCode();
    int GetPublishCountryCode();
    std::string GetPhoneInfo();
    std::string GetLocalMacAddress();
    std::string GetAndroidId();
    std::string GetIMEI();
    std::string GetIMSI();
    std::int64_t GetAppBuildTime();
    void ShowPreferences();
    int GetSDAvailableSizeStatic();
    int GetDesignModeStatic();
    bool ShowMoreGameStatic();
    std::string GetOnlineConfigParams(const std::string& param);
    std::string GetOnlineConfigParamsByAppVer(const std::string& param);
    int GetDeviceLocalStatic();
    void JumpToAppSetting();
    int GetLocaleLanguageCode();
    std::int64_t GetAppLastLaunchTimeStatic();
    std::string GetUmengAppKey();
    std::string GetAllOnlineConfigParamsStatic();
    void OpenPrivacyRecallActStatic();
    void JumpToPermissionSettingStatic();
    bool ShowPrivacyRecallStatic();
    int GetLocaleCountryCode();

    // ---- with more than the dispatch --------------------------------------------
    // Stores the id in the app settings; an id outside 3000..5000 is reported
    // (error log and toast) and still used.
    void SetGameId(int gameId);
    std::string GetZelId();
    // Only a mini-game platform answers these; on the phone they are empty.
    std::string GetIDFA();
    int GetATTrackStateStatic();
    void ShowAllowedUserATTrackStatic();
    // The answer reaches the handler later; each request replaces the handler.
    void GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callBack);
    std::string GetOnlineConfigParams_Override(const std::string& paramKey) { return GetOnlineConfigParams(paramKey); }
    // (kind, sub-channel number): oppo 1, vivo 2, xiaomi 3, huawei 4, google 5,
    // toutiao 6, none 0; "vivo12" gives (2, 12).
    std::pair<int, int> GetAppChannel_Override();
    const ChannelInfo& GetChannelInfoStatic_Override();
    // The app's own device id from the global SDK cache.
    std::string Dev_ID() const;

    // ---- platform answer --------------------------------------------------------------
    void OnlineIsoCountryCodeCallback(const std::string& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetOnlineOsCountryCode();
    std::string GetChannelInfoStatic();

    static inline Kelvo::ObjectRef<AppInfoManager> instance_;
    std::function<void(const std::string&)> OsCountryCodeCallBack;
    std::optional<ChannelInfo> channelInfo;
};

} // namespace ZelSDK
