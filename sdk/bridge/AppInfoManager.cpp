/*
 * Answers the game's questions about the app and the device by giving ZelSDKManager::Dispatch two
 * lambdas, one that asks the ISDK object and one that stands in for it, as a rule through
 * AppInfoAndroid. A second group of methods adds work around that call: logging, a range check,
 * parsing of the channel name and a cached channel record. The country code takes a round trip: a
 * request stores a handler, the platform's message returns through the callback registered in
 * Awake, and the handler receives the code. Awake therefore has to run before such an answer can
 * arrive. Dev_ID leaves the dispatch out and reads the global record kept by CashDataUtility.
 */
#include "sdk/bridge/AppInfoManager.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/text/LogRedaction.h"
#include "sdk/bridge/AppInfoAndroid.h"
#include "sdk/bridge/CashDataUtility.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <charconv>

namespace ZelSDK {

using Framework::CLog;

// Publishes this component for Instance(). If a second one awakes, the later one takes the place
// of the first.
void AppInfoManager::Awake() {
    instance_ = this;
    // The receiving half of GetOnlineOsCountryCode, which returns nothing itself. Without this
    // registration the platform's answer would have no way to the stored handler.
    RegisterMessage("OnlineIsoCountryCodeCallback", [this](const std::string& data) { OnlineIsoCountryCodeCallback(data); });
}

void AppInfoManager::OnDestroy() {
    // The comparison protects a successor: if A awakes, then B, and A is destroyed afterwards,
    // instance_ already refers to B and must stay as it is.
    if (instance_.get() == this) instance_.reset();
}

// ---- forwarded as they are -------------------------------------------------------------

std::string AppInfoManager::GetPackageName() {
    // The pattern for the whole group: the template argument fixes one result type for both
    // lambdas, so whichever side answers, the caller gets the same type. A new operation needs a
    // method on ISDK as well as a function in AppInfoAndroid.
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetPackageName(); },
                                          [&] { return AppInfoAndroid::GetPackageName(); });
}

std::string AppInfoManager::GetVersionName() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetVersionName(); },
                                          [&] { return AppInfoAndroid::GetVersionName(); });
}

std::string AppInfoManager::GetInstallVersion() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetInstallVersion(); },
                                          [&] { return AppInfoAndroid::GetInstallVersion(); });
}

bool AppInfoManager::IsInstallVersion() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsInstallVersion(); },
                                          [&] { return AppInfoAndroid::IsInstallVersion(); });
}

std::string AppInfoManager::GetAppChannel() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetAppChannel(); },
                                          [&] { return AppInfoAndroid::GetAppChannel(); });
}

int AppInfoManager::GetAppChannelId() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetAppChannelId(); },
                                          [&] { return AppInfoAndroid::GetAppChannelId(); });
}

void AppInfoManager::SetAppChannelId(int channelId) {
    // Returning a void expression is legal C++ and lets setters keep the form of the getters. Both
    // lambdas hold channelId by reference, so they have to run before this call returns; the same
    // holds for the param arguments of the online parameter methods below.
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.SetAppChannelId(channelId); },
                                          [&] { return AppInfoAndroid::SetAppChannelId(channelId); });
}

bool AppInfoManager::IsFirstStartVer() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsFirstStartVer(); },
                                          [&] { return AppInfoAndroid::IsFirstStartVer(); });
}

int AppInfoManager::GetStartNum() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetStartNum(); },
                                          [&] { return AppInfoAndroid::GetStartNum(); });
}

std::int64_t AppInfoManager::GetFirstInstallTime() {
    // The explicit std::int64_t matters here: with int as the template argument the time would be
    // narrowed on its way through the dispatch.
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetFirstInstallTime(); },
                                          [&] { return AppInfoAndroid::GetFirstInstallTime(); });
}

int AppInfoManager::GetScreenWidth() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetScreenWidth(); },
                                          [&] { return AppInfoAndroid::GetScreenWidth(); });
}

int AppInfoManager::GetScreenHeight() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetScreenHeight(); },
                                          [&] { return AppInfoAndroid::GetScreenHeight(); });
}

int AppInfoManager::GetSystemLanguage() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetSystemLanguage(); },
                                          [&] { return AppInfoAndroid::GetSystemLanguage(); });
}

// The id goes into a local first, because it has to be registered for masking before a caller gets
// hold of it and can log it. A direct return, as in the methods around it, would leave no place
// for that step.
std::string AppInfoManager::GetDeviceId() {
    std::string id = ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetDeviceId(); },
                                                          [&] { return AppInfoAndroid::GetDeviceId(); });
    // Personal: no log line may carry it from here on.
    Framework::LogRedaction::MaskValue(id);
    return id;
}

std::string AppInfoManager::GetUUID() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetUUID(); },
                                          [&] { return AppInfoAndroid::GetUUID(); });
}

bool AppInfoManager::IsWifi() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsWifi(); },
                                          [&] { return AppInfoAndroid::IsWifi(); });
}

bool AppInfoManager::IsRootSystem() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsRootSystem(); },
                                          [&] { return AppInfoAndroid::IsRootSystem(); });
}

std::string AppInfoManager::GetOsCountryCode() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetOsCountryCode(); },
                                          [&] { return AppInfoAndroid::GetOsCountryCode(); });
}

int AppInfoManager::GetPublishCountryCode() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetPublishCountryCode(); },
                                          [&] { return AppInfoAndroid::GetPublishCountryCode(); });
}

std::string AppInfoManager::GetPhoneInfo() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetPhoneInfo(); },
                                          [&] { return AppInfoAndroid::GetPhoneInfo(); });
}

std::string AppInfoManager::GetLocalMacAddress() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetLocalMacAddress(); },
                                          [&] { return AppInfoAndroid::GetLocalMacAddress(); });
}

std::int64_t AppInfoManager::GetAppBuildTime() {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetAppBuildTime(); },
                                          [&] { return AppInfoAndroid::GetAppBuildTime(); });
}

void AppInfoManager::ShowPreferences() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.ShowPreferences(); },
                                          [&] { return AppInfoAndroid::ShowPreferences(); });
}

int AppInfoManager::GetSDAvailableSizeStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetSDAvailableSizeStatic(); },
                                          [&] { return AppInfoAndroid::GetSDAvailableSizeStatic(); });
}

int AppInfoManager::GetDesignModeStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetDesignModeStatic(); },
                                          [&] { return AppInfoAndroid::GetDesignModeStatic(); });
}

bool AppInfoManager::ShowMoreGameStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.ShowMoreGameStatic(); },
                                          [&] { return AppInfoAndroid::ShowMoreGameStatic(); });
}

std::string AppInfoManager::GetOnlineConfigParams(const std::string& param) {
    // The key is passed on unchanged and the value comes back as plain text; turning it into a
    // number or a flag is up to the caller. GetOnlineConfigParams_Override in the header ends here
    // too.
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetOnlineConfigParams(param); },
                                          [&] { return AppInfoAndroid::GetOnlineConfigParams(param); });
}

std::string AppInfoManager::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetOnlineConfigParamsByAppVer(param); },
                                          [&] { return AppInfoAndroid::GetOnlineConfigParamsByAppVer(param); });
}

int AppInfoManager::GetDeviceLocalStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetDeviceLocalStatic(); },
                                          [&] { return AppInfoAndroid::GetDeviceLocalStatic(); });
}

void AppInfoManager::JumpToAppSetting() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.JumpToAppSetting(); },
                                          [&] { return AppInfoAndroid::JumpToAppSetting(); });
}

int AppInfoManager::GetLocaleLanguageCode() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetLocaleLanguageCode(); },
                                          [&] { return AppInfoAndroid::GetLocaleLanguageCode(); });
}

std::int64_t AppInfoManager::GetAppLastLaunchTimeStatic() {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetAppLastLaunchTimeStatic(); },
                                          [&] { return AppInfoAndroid::GetAppLastLaunchTimeStatic(); });
}

std::string AppInfoManager::GetUmengAppKey() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetUmengAppKey(); },
                                          [&] { return AppInfoAndroid::GetUmengAppKey(); });
}

std::string AppInfoManager::GetAllOnlineConfigParamsStatic() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetAllOnlineConfigParamsStatic(); },
                                          [&] { return AppInfoAndroid::GetAllOnlineConfigParamsStatic(); });
}

void AppInfoManager::OpenPrivacyRecallActStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.OpenPrivacyRecallActStatic(); },
                                          [&] { return AppInfoAndroid::OpenPrivacyRecallActStatic(); });
}

void AppInfoManager::JumpToPermissionSettingStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.JumpToPermissionSettingStatic(); },
                                          [&] { return AppInfoAndroid::JumpToPermissionSettingStatic(); });
}

bool AppInfoManager::ShowPrivacyRecallStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.ShowPrivacyRecallStatic(); },
                                          [&] { return AppInfoAndroid::ShowPrivacyRecallStatic(); });
}

int AppInfoManager::GetLocaleCountryCode() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetLocaleCountryCode(); },
                                          [&] { return AppInfoAndroid::GetLocaleCountryCode(); });
}

// These three identifiers are logged whatever answers them.
std::string AppInfoManager::GetAndroidId() {
    std::string id = ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetAndroidId(); },
                                                          [] { return AppInfoAndroid::GetAndroidId(); });
    // The brackets make an empty answer visible: a null Java text has become the empty text by now
    // and shows as [] in the log.
    CLog::SDKLog("调用代理层getAndroidId: 结果为:[" + id + "]");
    return id;
}

std::string AppInfoManager::GetIMEI() {
    std::string id = ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetIMEI(); },
                                                          [] { return AppInfoAndroid::GetIMEI(); });
    CLog::SDKLog("调用代理层getIMEI: 结果为:[" + id + "]");
    return id;
}

std::string AppInfoManager::GetIMSI() {
    std::string id = ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetIMSI(); },
                                                          [] { return AppInfoAndroid::GetIMSI(); });
    CLog::SDKLog("调用代理层getIMSI: 结果为:[" + id + "]");
    return id;
}

// Starts the request and returns at once without a code; the result comes through
// OnlineIsoCountryCodeCallback. It is private so that outside callers go through
// GetOnlineOsCountryCode_Override, which sets the handler first.
void AppInfoManager::GetOnlineOsCountryCode() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.GetOnlineOsCountryCode(); },
                                  [] { AppInfoAndroid::GetOnlineOsCountryCode(); });
}

// Gives the raw channel text and asks the platform again on every call.
// GetChannelInfoStatic_Override parses it and keeps the result, and is the public way to this
// data.
std::string AppInfoManager::GetChannelInfoStatic() {
    return ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetChannelInfoStatic(); },
                                                [] { return AppInfoAndroid::GetChannelInfoStatic(); });
}

// ---- with more than the dispatch ------------------------------------------------------------

void AppInfoManager::SetGameId(int gameId) {
    // Stored before the check and the dispatch, so code that runs during either of them already
    // reads the new id from the settings.
    Framework::AppSetting::GameId = gameId;
    // Both limits are accepted: 3000 and 5000 pass, 2999 and 5001 are reported. The branch does
    // not return, so a reported id still reaches the dispatch below.
    if (gameId < 3000 || gameId > 5000) {
        const std::string message = "GameID=[" + std::to_string(gameId) + "]错误";
        CLog::Error(message);
        // The tool manager may not exist yet when the id is set early. The toast is then dropped,
        // but the error line above has already been written.
        if (SDKToolManager* tools = SDKToolManager::Instance()) tools->ShowToast(message);
    }
    ZelSDKManager::Dispatch<void>([gameId](ISDK& sdk) { sdk.SetGameId(gameId); },
                                  [gameId] { AppInfoAndroid::SetGameId(gameId); });
}

std::string AppInfoManager::GetZelId() {
    // Written before the dispatch and without the value, so the log shows that the id was asked
    // for but not what came back.
    CLog::SDKLog("获取设备ID：");
    return ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetZelId(); },
                                                [] { return AppInfoAndroid::GetZelId(); });
}

std::string AppInfoManager::GetIDFA() {
    // The second lambda yields an empty text instead of calling AppInfoAndroid. When it answers,
    // the log line below ends in [] and the caller has to treat the empty text as no id.
    std::string idfa = ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetIDFA(); },
                                                            [] { return std::string(); });
    CLog::SDKLog("调用代理层getIDFA: 结果为:[" + idfa + "]");
    return idfa;
}

int AppInfoManager::GetATTrackStateStatic() {
    // The number is logged and handed on without interpretation, so its meaning is set by the side
    // that answered.
    const int state = ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.GetATTrackStateStatic(); },
                                                  [] { return AppInfoAndroid::GetATTrackStateStatic(); });
    CLog::SDKLog("调用代理层getATTrackStateStatic: 结果为:[" + std::to_string(state) + "]");
    return state;
}

void AppInfoManager::ShowAllowedUserATTrackStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.ShowAllowedUserATTrackStatic(); },
                                  [] { AppInfoAndroid::ShowAllowedUserATTrackStatic(); });
    // Logged after the dispatch has returned. It tells that the call was made, not what the user
    // chose; GetATTrackStateStatic is the method that reads a state.
    CLog::SDKLog("调用代理层showAllowedUserATTrackStatic:");
}

void AppInfoManager::GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callBack) {
    // The handler is stored before the request goes out, so an answer delivered while the dispatch
    // is still running finds it. There is one slot: a second request made before the first answer
    // takes over, and the earlier handler is not called any more.
    OsCountryCodeCallBack = std::move(callBack);
    GetOnlineOsCountryCode();
}

void AppInfoManager::OnlineIsoCountryCodeCallback(const std::string& data) {
    // The message is logged as received, ahead of parsing, so a text that yields no code can still
    // be looked up.
    CLog::SDKLog("AppInfo:收到设备地区回调：" + data);
    std::string code = Util::DataParseOrEmpty(data).Get("result");
    // An empty result does not end the request: the code the system reports locally takes its
    // place. With a result of "US" the handler gets "US"; with an empty one it gets whatever
    // GetOsCountryCode returns, which may be empty as well.
    if (code.empty()) {
        CLog::SDKLog("AppInfo:通过在线参数获取的设备地区为null，调用本地的：");
        code = GetOsCountryCode();
    }
    // Calling an empty std::function throws std::bad_function_call, and a message can arrive with
    // no handler set. The handler is kept after the call, so a further message would run it again.
    if (OsCountryCodeCallBack) OsCountryCodeCallBack(code);
}

// Splits the channel name into a kind and a number by finding the first known keyword, cutting it
// out and reading what is left as a decimal number.
std::pair<int, int> AppInfoManager::GetAppChannel_Override() {
    const std::string channel = GetAppChannel();
    if (channel.empty()) {
        CLog::SDKLog("AppInfo:APPChannel为空");
        return {0, 0};
    }
    // The position decides the kind, index 0 being kind 1, so reordering the list changes the
    // results callers see. A new keyword goes at the end and needs the loop limit raised with it.
    static const char* const keywords[] = {oppo, vivo, xiaomi, huawei, google, toutiao};
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string keyword = keywords[kind - 1];
        // The search is case-sensitive and accepts the keyword anywhere in the name. If a name
        // holds two keywords, the one earlier in the list wins, not the one earlier in the name.
        if (channel.find(keyword) == std::string::npos) continue;
        std::string rest;
        // Removes each occurrence of the keyword and joins the pieces: "12vivo3" leaves "123" and
        // gives (2, 123). Near the end compare sees fewer characters than the keyword has, which
        // counts as a mismatch, so the tail is copied normally.
        for (size_t at = 0; at < channel.size();) {
            if (channel.compare(at, keyword.size(), keyword) == 0) {
                at += keyword.size();
            } else {
                rest += channel[at++];
            }
        }
        int number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // The whole rest must be a number. For "huawei7a" from_chars reads 7 and stops at the "a",
        // so the result is (4, 0); a plain "google" leaves an empty rest and gives (5, 0). A value
        // too large for int also ends as 0.
        if (error != std::errc() || end != rest.data() + rest.size()) number = 0;
        return {kind, number};
    }
    return {0, 0};
}

const ChannelInfo& AppInfoManager::GetChannelInfoStatic_Override() {
    // The first result is kept as it is for the life of this component, even if its fields are
    // empty. The returned reference points into the component and must not outlive it.
    if (channelInfo) return *channelInfo;
    const KeyTable table = Util::DataParseOrEmpty(GetChannelInfoStatic());
    // The values are assigned by position and are all strings, so a changed field order in
    // ChannelInfo would still compile and swap them silently.
    channelInfo = ChannelInfo{table.Get("chnlAzb"), table.Get("chnlAb"), table.Get("chnlFlag"), table.Get("chnlCountry")};
    return *channelInfo;
}

// Returns a copy of the id from the global record, not the platform's GetDeviceId. It is empty
// until CashDataUtility::LoadCashData has run.
std::string AppInfoManager::Dev_ID() const { return CashDataUtility::SDKGlobalCashData().dev_id; }

} // namespace ZelSDK
