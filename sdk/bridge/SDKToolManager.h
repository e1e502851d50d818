#pragma once
// ZelSDK::SDKToolManager — the game's entry to the platform SDK's tools:
// toasts, vibration, server time, the test-mode (GM) check, policy and store
// pages, clipboard, QR codes, file selection and small device queries. Every
// operation follows ZelSDKManager::Dispatch unless its comment says otherwise.
//
// The CDN and domain choice lives in SDKToolManagerCdn.cpp, the game
// information table and asset packs in SDKToolManagerGameInfo.cpp; redeem
// codes, the sensitive-content check, notifications and the camera
// permission are members of their own.
//
// Contents: state | core operations | test mode | CDN and domains |
//           game information and asset packs | redeem codes, sensitive
//           content, notifications and camera | answers.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/bridge/camera/CameraPermission.h"
#include "sdk/bridge/notify/LocalNotifications.h"
#include "sdk/bridge/redeem/RedeemCodes.h"
#include "sdk/bridge/sensitive/SensitiveContent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZelSDK {

enum class CdnType { Old = 0, New = 1 };
enum class TeamType { Team3 = 0, Team4 = 1, Team5 = 2 };
// The kind of a business domain: the SDK's own, a test one, the test table's real one.
enum class DType { RD = 1, TD = 2, RTD = 3 };
// How a game's content is delivered: in the app, or as a store asset pack.
enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

// One row of the game information table "GADConfig".
struct GameInfo {
    int GameIndex = 0;
    std::string GameName;
    ZelSDK::GPAssetPackType GPAssetPackType = ZelSDK::GPAssetPackType::Disable;
    std::string GPAssetPackName;
};

class SDKToolManager : public Kelvo::Component {
public:
    static SDKToolManager* Instance() { return instance_.get(); }

    // ---- state ----------------------------------------------------------------------
    // The SDK reports a debug build, or the SDK is ignored.
    bool IsDebugVer = false;
    bool IsActiveD = false;
    bool IntranetResult = false;
    bool IsIntranetCheckOver = false;

    // ---- forwarded as they are ---------------------------------------------------------
    void VibrateStatic(std::int64_t milliseconds, int shakeLevel);
    void ShowToast(const std::string& msg);
    void ShowExitDialog();
    void OpenUrl(const std::string& url);
    void CopyMsgToClipboard(const std::string& msg);
    std::string GetClipboardMsg();
    void Copy2SystemDCIM(const std::string& copyFile);
    void GotoAppStore(const std::string& packageName);
    std::string GetNetworkTypeStatic();
    bool IsShowPolicy();
    void GotoTermsServiceStatic();
    void GotoPrivacyPolicyStatic();
    void OpenApp(int id);
    bool IsAppInstalled(int id);
    bool IsShowRealNameRegistration();
    bool IsShowContactInformation();
    int GetDurationTimeStatic();
    bool OnlineResStatic();
    void CrvGameStart();
    int GetDaysByFirstLaunch();
    bool IsDebugVersion();
    int GetGameBanHaoType();
    void ShowGameBanHao();
    std::string CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
    void CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding);
    void ShowUnionGameStatic(int gameType, const std::string& gameName);
    void GoUnionGameHomeStatic();
    int GetGameHomePageEngineStatic();
    std::string GetPreviousVersion();
    int GetNetworkingStateStatic();
    std::string GetShiLingTiShiStatic();
    void SetAppDebugStatic(int debug);
    int GetAppDebugStatic(int debugLevel);
    bool CanShowOppoGameCenterStatic();
    void OpenOppoGameCenterStatic();
    int GetKeyboardHeightStatic();
    std::int64_t GetServerTimeByServerTimeZoneStatic();
    int GetAppInfoPageVersion();
    // Non-zero when the app may post notifications.
    int IsAllowedUserNotificationStatic();
    void ShowAllowedUserNotificationStatic();
    void CheckAllowedUserNotification();
    bool IsLumoTestStatic();
    void SetUserProperty(const std::string& jsonString, bool isSaveToLocal);
    bool CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl);
    bool OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl);
    void CheckTestModeStatic();
    bool IsSupportLogStatic();
    void SetForbiddenBackPressStatic(bool forbidden);
    void FileSelectorStatic(const std::string& fileFormat);
    std::int64_t GetServerTimeStatic();
    bool IsCurrentVersionOnlineParam();
    void StartSettingStatic(const std::string& pageTitle);
    bool IsShowMoreSettingStatic();
    int GameGetDevicePerformanceScore();
    std::string GameGetDevicePerformanceJson();
    // Only the alternative platform answers; null on the phone.
    std::string GetOpenAppUserInfoStatic();

    // ---- with more than the dispatch -------------------------------------------------------
    // Vibrates only while the player's vibration setting is on.
    void VibrateStatic_Override(std::int64_t milliseconds, int shakeLevel);
    std::int64_t GetServerTimeStaticZeroZone() { return GetServerTimeStatic(); }
    // The server's zone time moved back eight hours; 0 (unknown) stays 0.
    std::int64_t GetServerTimeByServerTimeZone();
    bool IsGameHomeCorvinEngine() { return GetGameHomePageEngineStatic() == 1; }
    void CrvGameStart_Override() { CrvGameStart(); }
    // On a Chinese-market phone an empty title becomes "更多设置".
    void StartSettingStatic_M(const std::string& pageTitle);
    // Not dispatched: quits through the engine.
    void AppQuit();
    // Not dispatched: reaches the alternative platform whenever one is set.
    void CleanAllFileCache();
    void createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix, int padding,
                                          std::function<void(const std::string&)> callback);
    void FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack);

    // ---- test mode ---------------------------------------------------------------------------
    // Answers later whether the GM tools may open: at once in a debug build,
    // else after the platform's test-mode answer and the "gm_tool_param"
    // online parameter.
    void IsCanShowGM(std::function<void(bool)> done);
    // Real seconds the test-mode answer is waited for; then the answer is no.
    static constexpr double GMCheckTimeLimit = 5.0;
    void IsIntranet();

    // ---- CDN and domains -----------------------------------------------------------------------
    // The framework's domain table, which only the start-up can reach.
    struct DomainTable {
        std::function<void()> load;
        std::function<std::string(const std::string& gamename, DType, const std::string& businessName)> value;
    };
    static void SetDomainTable(DomainTable table);
    // The key for the old CDN bucket, agreed with the platform.
    static constexpr const char* OldCdnKey = "cdn-oss";
    // On the first frame: the domain-table mode from the online parameter "NetDType".
    void InitConfig();
    std::string GetGameCDNDomainStatic(const std::string& key);
    std::string GetGameCDNDomainStatic_Override(CdnType cdnType);
    // host/team folder/Release or Test/game/platform.
    std::string GetGameNewCDNDomainByTeam(TeamType teamType);
    std::string GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName);
    std::string GetGameBizIpStatic(const std::string& gamename, const std::string& businessName);
    std::string GetGameBizDomainStatic_Override(const std::string& gamename, DType dType, const std::string& businessName);
    std::string GetGameNetGroup();

    // ---- game information and asset packs ---------------------------------------------------------
    // Where "GADConfig" is read from; by default the packaged files.
    static void SetGameInfoAddress(std::string address);
    // The table has been read (or failed to be); the version module waits for it.
    static inline bool m_gameInfoReadOver = false;
    static Kelvo::Routine AwaitLoadGameInfo();
    Kelvo::Routine LoadGameInfo();
    const std::optional<std::map<std::string, GameInfo>>& dicGameInfo() const { return dicGameInfo_; }
    GPAssetPackType GetGameAssetType(const std::string& GameName) const;
    std::string GetGoogleAssetPath(const std::string& moduleName);
    // 0 not there, 1 available, 2 downloading.
    int GetGameAssetState(const std::string& GameName);
    void DownGameAsset(const std::string& GameName);
    void DownloadGoogleAsset(const std::string& moduleName);
    std::int64_t GetGoogleAssetTotalSize(const std::string& moduleName);
    std::int64_t GetGoogleAssetDownloadSize(const std::string& moduleName);
    using AssetResult = std::function<void(const std::string& moduleName, int code)>;
    using AssetProgress = std::function<void(const std::string& moduleName, std::int64_t downloaded, std::int64_t total)>;
    int AddDownloadGoogleAssetResultCallBack(AssetResult receiver);
    void RemoveDownloadGoogleAssetResultCallBack(int id);
    int AddDownloadGoogleAssetProgressEvent(AssetProgress receiver);
    void RemoveDownloadGoogleAssetProgressEvent(int id);
    bool IsDownloading(const std::string& GameName) const { return downingGameAssets.count(GameName) > 0; }

    // ---- redeem codes, sensitive content, notifications and camera -------------------------------
    using CheckSensitiveReult = ZelSDK::CheckSensitiveReult;
    using SensitiveCheckResponse = ZelSDK::SensitiveCheckResponse;
    using SensitiveCheckData = ZelSDK::SensitiveCheckData;
    RedeemCodes& redeem() { return redeem_; }
    SensitiveContent& sensitive() { return sensitive_; }
    LocalNotifications& notify() { return notify_; }
    CameraPermission& camera() { return camera_; }

    // ---- platform answers ------------------------------------------------------------------------
    void checkTestModeCallback(const std::string& data);
    void createQRcodeCallback(const std::string& path);
    void serverFileSelectorCallBack(const std::string& data);
    void downloadGoogleAssetSuccessCallBack(const std::string& data);
    void downloadGoogleAssetFailCallBack(const std::string& data);
    void downloadGoogleAssetScheduleCallBack(const std::string& data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Kelvo::Routine CanShowGMRoutine(std::function<void(bool)> done);

    static inline Kelvo::ObjectRef<SDKToolManager> instance_;
    static inline DomainTable domainTable_;
    static inline std::string gameInfoAddress_;
    std::function<void(const std::string&)> QRcodeCallback;
    std::function<void(const std::string&)> fileSelectorCallBack;
    std::optional<std::map<std::string, GameInfo>> dicGameInfo_;
    std::map<std::string, int> downingGameAssets;
    std::map<int, AssetResult> m_downloadGoogleAssetResultCallBack;
    std::map<int, AssetProgress> m_downloadGoogleAssetProgressCallBack;
    int nextAssetReceiver_ = 0;

    RedeemCodes redeem_;
    SensitiveContent sensitive_;
    LocalNotifications notify_{[this] { return IsAllowedUserNotificationStatic(); }};
    CameraPermission camera_;
};

} // namespace ZelSDK
