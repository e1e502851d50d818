#pragma once
// ZelSDK::SDKToolManager — the game's entry to the platform SDK's tools:
// toasts, vibration, server time, the test-mode (GM) check, policy and store
// pages, clipboard, QR codes, file selection and small device queries. Every
// operation follows ZelSDKManager::Dispatch unless its comment says otherwise.
//
// Contents: state | core operations | test mode | redeem codes and
// sensitive content | answers.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/bridge/redeem/RedeemCodes.h"
#include "sdk/bridge/sensitive/SensitiveContent.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ZelSDK {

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

    // ---- redeem codes and sensitive content ----------------------------------------------------
    using CheckSensitiveReult = ZelSDK::CheckSensitiveReult;
    using SensitiveCheckResponse = ZelSDK::SensitiveCheckResponse;
    using SensitiveCheckData = ZelSDK::SensitiveCheckData;
    RedeemCodes& redeem() { return redeem_; }
    SensitiveContent& sensitive() { return sensitive_; }

    // ---- platform answers ------------------------------------------------------------------------
    void checkTestModeCallback(const std::string& data);
    void createQRcodeCallback(const std::string& path);
    void serverFileSelectorCallBack(const std::string& data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Kelvo::Routine CanShowGMRoutine(std::function<void(bool)> done);

    static inline Kelvo::ObjectRef<SDKToolManager> instance_;
    std::function<void(const std::string&)> QRcodeCallback;
    std::function<void(const std::string&)> fileSelectorCallBack;
    RedeemCodes redeem_;
    SensitiveContent sensitive_;
};

} // namespace ZelSDK
