/*
 * Lets a caller reach a platform through one object: each call is dispatched virtually to the
 * adapter's override or, failing that, to the default here. The class holds no data, so a default
 * setter drops its argument and the matching getter goes on giving its own default. Operations
 * declared void hand nothing back, even some named like queries, so an adapter has to deliver
 * those answers by a route of its own. No default calls another operation, so overriding one
 * leaves its overloads and its counterparts as they were.
 */
#pragma once
// ZelSDK::ISDK — every platform operation the SDK managers forward, as one
// interface. A platform adapter other than the phone SDK (a mini-game in its
// native mode) derives from it, overrides what it supports and is handed to
// ZelSDKManager::SetOtherPlatformSdk. Every operation has a neutral default
// (empty text, 0, false); WebGlGetStringSync returns the default it is given.
// Nothing in this build derives from it.
#include <cstdint>
#include <string>
#include <vector>

namespace ZelSDK {

// Overriding one overload of a name hides the others of that name when the call is made through
// the adapter's own type, while calls through ISDK still see them all. A using declaration in the
// adapter brings them back. This concerns ShowBannerStatic, OnEvent, OnEventDuration,
// OnEventOnlyOnce, OnNewEvent, OnNewEventOnlyOnce and PlayEffect.
class ISDK {
public:
    // Has to be spelled out: declaring a copy constructor, even a deleted one, stops the compiler
    // from supplying the default constructor that a derived adapter needs.
    ISDK() = default;
    // Virtual so that deleting an adapter through an ISDK pointer runs the adapter's own
    // destructor.
    virtual ~ISDK() = default;
    // Deleting the copies also leaves the class without implicit moves, so an adapter is handed
    // around by pointer or reference. A copy into a plain ISDK would slice off the overrides and
    // answer with defaults.
    ISDK(const ISDK&) = delete;
    ISDK& operator=(const ISDK&) = delete;

    // Shown in the log when the adapter is installed.
    virtual std::string ToString() const { return "ISDK"; }

    // ---- App information --------------------
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVersionName() { return {}; }
    virtual std::string GetInstallVersion() { return {}; }
    virtual bool IsInstallVersion() { return {}; }
    virtual std::string GetAppChannel() { return {}; }
    virtual int GetAppChannelId() { return {}; }
    // After SetAppChannelId(5) the default GetAppChannelId still answers 0. An adapter that should
    // give the value back overrides both and stores it itself.
    virtual void SetAppChannelId(int channelId) {}
    virtual bool IsFirstStartVer() { return {}; }
    virtual int GetStartNum() { return {}; }
    // The 64-bit type has room for a time in epoch milliseconds, about 1.7 trillion today, where a
    // 32-bit int ends at 2147483647. Keep the result in 64 bits on the caller's side too.
    virtual std::int64_t GetFirstInstallTime() { return {}; }
    // Width and height both default to 0, so a caller that computes an aspect ratio must check for
    // 0 first; an integer division by it is undefined behaviour.
    virtual int GetScreenWidth() { return {}; }
    virtual int GetScreenHeight() { return {}; }
    virtual int GetSystemLanguage() { return {}; }
    // The device identifiers from here to GetIMSI default to the same empty text on every device,
    // so a caller must not use one as a unique key without checking that it got a value.
    virtual std::string GetDeviceId() { return {}; }
    virtual std::string GetUUID() { return {}; }
    virtual bool IsWifi() { return {}; }
    virtual bool IsRootSystem() { return {}; }
    virtual std::string GetOsCountryCode() { return {}; }
    virtual int GetPublishCountryCode() { return {}; }
    virtual std::string GetPhoneInfo() { return {}; }
    virtual std::string GetLocalMacAddress() { return {}; }
    virtual std::string GetIDFA() { return {}; }
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetIMEI() { return {}; }
    virtual std::string GetIMSI() { return {}; }
    virtual std::int64_t GetAppBuildTime() { return {}; }
    virtual void ShowPreferences() {}
    virtual int GetSDAvailableSizeStatic() { return {}; }
    virtual int GetDesignModeStatic() { return {}; }
    virtual bool ShowMoreGameStatic() { return {}; }
    // The default gives empty text for every param, so a caller cannot tell an unknown param from
    // one set to empty text and should treat both as not configured.
    virtual std::string GetOnlineConfigParams(const std::string& param) { return {}; }
    virtual std::string GetOnlineConfigParamsByAppVer(const std::string& param) { return {}; }
    virtual void SetGameId(int gameId) {}
    virtual int GetATTrackStateStatic() { return {}; }
    virtual void ShowAllowedUserATTrackStatic() {}
    virtual int GetDeviceLocalStatic() { return {}; }
    virtual void JumpToAppSetting() {}
    // Returns nothing, unlike GetOsCountryCode, which gives its text straight back. With this
    // default no answer follows the call, so a caller should not block on one.
    virtual void GetOnlineOsCountryCode() {}
    virtual int GetLocaleLanguageCode() { return {}; }
    virtual std::int64_t GetAppLastLaunchTimeStatic() { return {}; }
    virtual std::string GetUmengAppKey() { return {}; }
    virtual std::string GetAllOnlineConfigParamsStatic() { return {}; }
    virtual void OpenPrivacyRecallActStatic() {}
    virtual void JumpToPermissionSettingStatic() {}
    virtual bool ShowPrivacyRecallStatic() { return {}; }
    virtual int GetLocaleCountryCode() { return {}; }
    virtual std::string GetChannelInfoStatic() { return {}; }


    // ---- Ads --------------------
    virtual void ShowBannerStatic(int pos) {}
    // Does not fall back to the overload without the filter flag. An adapter that overrides just
    // ShowBannerStatic(pos) still does nothing when this one is called, so override both or
    // forward one to the other.
    virtual void ShowBannerStatic(int pos, bool filterHighMemorySDK) {}
    virtual void HideBannerStatic() {}
    virtual void ShowInterstitialStatic(const std::string& game) {}
    virtual bool IsShowVideoStatic() { return {}; }
    // The default matches the empty ShowVideoStatic: a caller that asks first is told false and
    // does not wait for a video that would never start. An adapter that overrides ShowVideoStatic
    // needs this one as well, or such callers never reach it.
    virtual bool IsVideoReadyStatic() { return {}; }
    virtual void ShowVideoStatic(int flag) {}
    virtual int GetAdsStatusStatic(int scene, int id) { return {}; }
    // The signature sets no length for the six vectors, and each may arrive empty, so an override
    // has to check the size before it indexes one.
    virtual int ShowAdsStatic(int scene, int id, const std::vector<int>& rootRect, const std::vector<int>& pictureRect,
                              const std::vector<int>& footerRect, const std::vector<int>& titleColor,
                              const std::vector<int>& actionBackgroundColor, const std::vector<int>& actionColor) {
        return {};
    }
    virtual void RemoveAdsWidgetStatic(int index) {}
    virtual void SetAdsVisibleStatic(int index, bool visible) {}
    virtual void SetRemoveAdsStatic() {}
    // Stays 0 after SetRemoveAdsStatic and after SetRestoreAdsStatic, because the defaults share
    // no state. An adapter that supports removal has to override the setters and this getter
    // together. GetRemoveVideoAdsState and its two setters form a separate group under the same
    // rule.
    virtual int GetRemoveAdsState() { return {}; }
    virtual bool IsOpenRemoveAds() { return {}; }
    virtual void SetRestoreAdsStatic() {}
    virtual int GetVideoStatus() { return {}; }
    // The default is 0, not 1. A caller that multiplies a banner size by it gets 0, for example
    // 320 * 0 = 0, so an adapter that shows banners at their normal size has to return 1 itself.
    virtual float GetBannerSizeScale(int pos) { return {}; }
    virtual bool DelayShowBigAdsStatic() { return {}; }
    virtual void RequestGameOverBigAdsStatic() {}
    virtual int GetDrawVideoButtonStatusStatic() { return {}; }
    virtual void ShowDrawVideoStatic() {}
    // Reports an outcome, which ShowInterstitialStatic cannot do. The default false tells the
    // caller that nothing was shown, so it can go on at once.
    virtual bool ShowInterstitialResult(const std::string& game, const std::string& interName,
                                        const std::string& mtype) {
        return {};
    }
    virtual bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) { return {}; }
    virtual void RequestVideoStatic(int flag) {}
    // Stays false after RequestVideoStatic with the same flag, since the default request loads
    // nothing. Code that polls for readiness needs a limit of its own or it never stops.
    virtual bool IsCustomVideoReadyStatic(int flag) { return {}; }
    virtual void SetRemoveVideoAdsStatic() {}
    virtual int GetRemoveVideoAdsState() { return {}; }
    virtual void SetRestoreVideoAdsStatic() {}
    virtual bool IsVideoDefaultShowStatic() { return {}; }


    // ---- Reports --------------------
    virtual void OnEvent(const std::string& event_id, const std::string& label) {}
    // Independent of the overload without n: a default here does not pass the event on with the
    // number left out, so an adapter that overrides just one of them loses the events sent through
    // the other.
    virtual void OnEvent(const std::string& event_id, const std::string& label, int n) {}
    virtual void OnEventDuration(const std::string& event_id, int ms) {}
    virtual void OnEventDuration(const std::string& event_id, const std::string& label, int ms) {}
    // Nothing here remembers which events were sent. Keeping the promise of a single send is up to
    // the override, which also has to decide whether a second label under the same event_id counts
    // as a new event, and to do so alike in both overloads.
    virtual void OnEventOnlyOnce(const std::string& event_id, const std::string& label) {}
    virtual void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {}
    virtual void TrackVideoStatic(int type) {}
    virtual void OnEventHomeApp() {}
    virtual void OnNewEvent(const std::string& eventId) {}
    virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {}
    virtual void OnNewEventOnlyOnce(const std::string& eventId) {}
    virtual void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {}


    // ---- Accounts, sharing, rating and policies --------------------
    virtual bool IsShowShare() { return {}; }
    virtual int GetShareMode() { return {}; }
    virtual void ShareImage(const std::string& title, const std::string& content, const std::string& url,
                            const std::string& imgFile) {}
    virtual void ShareText(const std::string& title, const std::string& content, const std::string& url) {}
    virtual std::string GetShareUrl() { return {}; }
    // The number count travels apart from Args and nothing ties the two together. An override that
    // loops up to count has to cap it at Args.size(): with count 3 and two entries, Args[2] would
    // be out of range.
    virtual void ShareApp(int Sharetype, const std::string& title, const std::string& content,
                          const std::string& imgFile, const std::vector<std::string>& Args, int count) {}
    virtual bool ShowLogin() { return {}; }
    virtual void LoginComStatic(int inOrOut) {}
    virtual bool IsShowFeedback() { return {}; }
    virtual void ShowFeedback() {}
    // The spelling of the name is part of the interface. An override spelled differently compiles
    // as a new, unrelated function and this empty default keeps running; the override keyword
    // turns the mismatch into a compile error.
    virtual void ShowUpdateDalogStatic() {}
    virtual bool IsRequestLocationInEeaOrUnknownStatic() { return {}; }
    virtual void ShowGDPRDialogStatic() {}
    virtual bool IsShowEvaluate() { return {}; }
    virtual int GetEvaluateMode() { return {}; }
    virtual void ShowEvaluate() {}
    virtual void CheckNeedCertification() {}
    virtual void ShowCertification() {}
    virtual int LoginServerStateStatic() { return {}; }
    virtual void LoginAppServerStatic() {}
    virtual void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {}
    // The data does not come back through this call, unlike LoginGetCurrentUserInfo, which returns
    // its text directly.
    virtual void LoginGetUserDataStatic(const std::string& keyInfo) {}
    virtual std::string LoginGetCurrentUserInfo() { return {}; }
    virtual void LoginDismissDialog() {}
    virtual int GetUnderAgeLimitLevelStatic() { return {}; }
    virtual void ShowEligibleAgeAlertStatic() {}
    virtual int GetOrganicInstallStatic() { return {}; }
    virtual void GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment) {}
    virtual void GameServiceShowAchievements() {}
    virtual bool GameServiceIsShowAchievements() { return {}; }
    virtual void GameShareDynamicLinks(const std::string& aJson) {}
    virtual std::string GameGetCurDynamicLinks() { return {}; }
    virtual bool IsShowForeignPolicy() { return {}; }
    virtual void GotoPrivacyPolicyForeignStatic() {}
    virtual void GotoTermsServiceForeignStatic() {}
    virtual void DoAccountLoginOffStatic() {}
    virtual void DoAccountLoginOffSuccessStatic() {}
    virtual void ServerLoginShowUserCenterStatic() {}
    virtual void ServerLoginAppStatic() {}
    virtual void ServerLoginAppOtherTypeStatic(int atype) {}
    virtual void ServerLoginSupportItemInfoStatic() {}
    // unionPassword arrives as plain text. An override that writes the call through JavaCallLog
    // should set masked on that argument so that hiding it does not depend on its name being
    // recognised.
    virtual void ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId,
                                          const std::string& unionPassword) {}
    virtual void ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber) {}
    virtual void ServerLoginExitStatic() {}
    virtual void ServerLoginStateStatic() {}
    virtual std::string ServerLoginGetUserInfoStatic() { return {}; }
    virtual void SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value) {}
    virtual void SetUserPropertyStatic(const std::string& ekey, const std::string& evalue) {}


    // ---- Tools --------------------
    virtual void VibrateStatic(std::int64_t milliseconds, int shakeLevel) {}
    virtual void ShowToast(const std::string& msg) {}
    virtual void ShowExitDialog() {}
    virtual void OpenUrl(const std::string& url) {}
    virtual void CopyMsgToClipboard(const std::string& msg) {}
    virtual std::string GetClipboardMsg() { return {}; }
    virtual void Copy2SystemDCIM(const std::string& copyFile) {}
    virtual void GotoAppStore(const std::string& packageName) {}
    virtual std::string GetNetworkTypeStatic() { return {}; }
    virtual bool IsShowPolicy() { return {}; }
    virtual void GotoTermsServiceStatic() {}
    virtual void GotoPrivacyPolicyStatic() {}
    virtual void OpenApp(int id) {}
    virtual bool IsAppInstalled(int id) { return {}; }
    virtual bool IsShowRealNameRegistration() { return {}; }
    virtual bool IsShowContactInformation() { return {}; }
    virtual int GetDurationTimeStatic() { return {}; }
    virtual bool OnlineResStatic() { return {}; }
    virtual void CrvGameStart() {}
    virtual void PreloadEffect(const std::string& path) {}
    virtual int PlayEffect(const std::string& path, bool isLoop) { return {}; }
    // No parameter has a default value, so a call gives either two arguments or all five. An
    // adapter that overrides the short form has to choose the pitch, pan and gain itself, as
    // nothing here supplies them.
    virtual int PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) { return {}; }
    // soundId is the number PlayEffect returned. The default PlayEffect returns 0 for every sound,
    // so an adapter that really plays should keep 0 out of its valid ids; then pausing, resuming
    // or stopping a sound that never started cannot hit a live one.
    virtual void PauseEffect(int soundId) {}
    virtual void ResumeEffect(int soundId) {}
    virtual void StopEffect(int soundId) {}
    // Answers 0 whatever SetEffectsVolume was given. A caller that saves the volume, mutes and
    // later restores it would restore 0 with these defaults.
    virtual float GetEffectsVolume() { return {}; }
    virtual void SetEffectsVolume(float volume) {}
    virtual void UnloadEffect(const std::string& path) {}
    virtual void PauseAllEffects() {}
    virtual void ResumeAllEffects() {}
    virtual void StopAllEffects() {}
    virtual void SetAudioFocus(bool isAudioFocus) {}
    virtual void End() {}
    virtual int GetDaysByFirstLaunch() { return {}; }
    virtual bool IsDebugVersion() { return {}; }
    virtual int GetGameBanHaoType() { return {}; }
    virtual void ShowGameBanHao() {}
    // Gives its text back directly, while CreateQRcodeAsyncStatic takes the same arguments and
    // returns nothing. Empty text is the sign that no code was made, so check for it before using
    // the result.
    virtual std::string CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
        return {};
    }
    virtual void CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {}
    // The default does not echo content: passing "hello" gives empty text. A caller that displays
    // the result would show nothing, so an adapter without a word filter should return content
    // unchanged if its callers expect the text back.
    virtual std::string CheckSensitiveWord(const std::string& content) { return {}; }
    virtual void ShowUnionGameStatic(int gameType, const std::string& gameName) {}
    virtual void GoUnionGameHomeStatic() {}
    virtual int GetGameHomePageEngineStatic() { return {}; }
    virtual int IsAllowedUserNotificationStatic() { return {}; }
    virtual void ShowAllowedUserNotificationStatic() {}
    virtual void CancelUserNotificationInfoStatic() {}
    virtual void CreateUserNotificationInfoStatic(const std::string& title, const std::string& content,
                                                  const std::string& dateStr, int type) {}
    virtual void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {}
    virtual std::string GetPreviousVersion() { return {}; }
    virtual int GetNetworkingStateStatic() { return {}; }
    virtual std::string GetShiLingTiShiStatic() { return {}; }
    virtual void SetAppDebugStatic(int debug) {}
    virtual int GetAppDebugStatic(int debugLevel) { return {}; }
    virtual bool CanShowOppoGameCenterStatic() { return {}; }
    virtual void OpenOppoGameCenterStatic() {}
    virtual int GetKeyboardHeightStatic() { return {}; }
    virtual int GetPhotoCameraAuthorizationStateStatic(int ptype) { return {}; }
    virtual void ShowPhotoCameraAuthorizationStatic(int ptype) {}
    virtual std::int64_t GetServerTimeByServerTimeZoneStatic() { return {}; }
    virtual int GetAppInfoPageVersion() { return {}; }
    virtual void DownloadGoogleAsset(const std::string& moduleName) {}
    virtual std::string GetGoogleAssetPath(const std::string& moduleName) { return {}; }
    virtual void GameShowDelayNotify(const std::string& jsonStr) {}
    virtual void GameClearLocalNotify(const std::string& notifyId) {}
    virtual bool GameGetNotificationOpenState() { return {}; }
    virtual std::string GetGlobeIntent() { return {}; }
    virtual bool IsLumoTestStatic() { return {}; }
    virtual void SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {}
    virtual void CheckSensitiveWordByUrlStatic(const std::string& value) {}
    virtual void RedeemGetAllInfoStatic() {}
    virtual void RedeemGetCodeStatic(const std::string& InfoId) {}
    // The verdict on the code is not returned, so the caller must not take the return of this call
    // as success.
    virtual void RedeemVerifyCodeStatic(const std::string& CdkCode) {}
    virtual void RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode) {}
    virtual std::string GetGameCDNDomainStatic(const std::string& key) { return {}; }
    virtual std::string GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName) {
        return {};
    }
    virtual std::string GetGameBizIpStatic(const std::string& gamename, const std::string& businessName) { return {}; }
    virtual bool CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl) { return {}; }
    virtual bool OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl) { return {}; }
    virtual void CheckTestModeStatic() {}
    virtual std::string GetOpenAppUserInfoStatic() { return {}; }
    virtual bool IsSupportLogStatic() { return {}; }
    virtual void SetForbiddenBackPressStatic(bool forbidden) {}
    virtual void FileSelectorStatic(const std::string& fileFormat) {}
    virtual std::int64_t GetServerTimeStatic() { return {}; }
    virtual bool IsCurrentVersionOnlineParam() { return {}; }
    virtual void StartSettingStatic(const std::string& pageTitle) {}
    virtual bool IsShowMoreSettingStatic() { return {}; }
    // Not remembered by the default, so GetGlobeIntent keeps giving empty text afterwards.
    virtual void SetGlobeIntent(const std::string& value) {}
    virtual void CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo, const std::string& scenestr) {}
    // Total and downloaded size both default to 0, so a progress computed as downloaded / total
    // must treat a total of 0 as a case of its own. The 64-bit type allows sizes above 2147483647.
    virtual std::int64_t GetGoogleAssetTotalSize(const std::string& moduleName) { return {}; }
    virtual std::int64_t GetGoogleAssetDownloadSize(const std::string& moduleName) { return {}; }
    virtual int GameGetDevicePerformanceScore() { return {}; }
    virtual std::string GameGetDevicePerformanceJson() { return {}; }
    virtual std::string GetGameNetGroup() { return {}; }


    // ---- Purchases --------------------
    virtual bool HasUnFinishOrderStatic(const std::string& productID) { return {}; }
    virtual void NewOrderInfoByGameStatic(const std::string& productID, const std::string& ext) {}
    virtual void BuySuccessCallBackFormUserStatic(const std::string& orderId) {}
    virtual void GetFailedOrdersByPlatStatic() {}
    virtual void GetFixOrdersByPlatStatic() {}
    virtual void FixOrderResultByPlatStatic(const std::string& orderId, const std::string& orderStats,
                                            const std::string& msg) {}
    virtual bool IsNeedResotreStatic() { return {}; }
    virtual void StartRestoreStatic() {}
    // A caller that uses the result as a timer period should handle 0, which would otherwise mean
    // a check without any pause.
    virtual int GetZhifuCheckIntervalStatic() { return {}; }
    virtual void GetSubscriptionResultStatic(const std::string& pProductID, const std::string& pProductKey) {}
    virtual int GetMarketTypeStatic() { return {}; }
    virtual void LoadProductInfoStatic(const std::string& skus) {}
    // The default gives empty text even after LoadProductInfoStatic with the same skus. An adapter
    // that loads in the background should be ready for this call before the load has finished.
    virtual std::string GetProductInfoStatic(const std::string& skus) { return {}; }
    virtual void ManageAllSubscriptionStatic() {}
    virtual void ManageSubscriptionStatic(const std::string& sku) {}
    virtual void GetRefundProductStatic() {}
    virtual void RefundProductFinishStatic(const std::string& orderNo) {}
    virtual void GetQryGivenGiftStatic() {}
    virtual void UpSendGivenGiftResultStatic(const std::string& orderNo) {}


    // ---- Key-value storage of the WebGL build --------------------
    virtual void WebGlSetStringSync(const std::string& key, const std::string& value) {}
    // Returns by value, so the result stays valid after defaultValue is gone. Nothing is stored by
    // the default setter: after WebGlSetStringSync("k", "1"), a read of "k" with the default "0"
    // gives "0".
    virtual std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) {
        return defaultValue;
    }


    // ---- Last operations --------------------
    virtual void CleanAllFileCache() {}
    virtual void AppQuit() {}
    virtual std::string GetZelId() { return {}; }
};

} // namespace ZelSDK
