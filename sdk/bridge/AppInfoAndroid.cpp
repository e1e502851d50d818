/*
 * Forwards app, device and settings queries to static Java methods, one bridge call per wrapper.
 * The path is the same throughout: an AndroidClass accessor supplies the target, creating it on
 * first use, then AndroidCall boxes the arguments, calls by name and logs. The log line is written
 * after the call returns, so a call that throws leaves none. Nothing is cached, converted or
 * checked here, so a repeated query crosses the bridge again and callers interpret the raw value
 * themselves.
 */
#include "sdk/bridge/AppInfoAndroid.h"

#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"

namespace ZelSDK {

// The template argument selects the typed bridge call and has to agree with what the Java method
// returns. The method name is a plain string, so a misspelling compiles and shows up only when the
// call is made.
std::string AppInfoAndroid::GetPackageName() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getPackageName");
}

std::string AppInfoAndroid::GetVersionName() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getVersionName");
}

std::string AppInfoAndroid::GetInstallVersion() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getInstallVersion");
}

bool AppInfoAndroid::IsInstallVersion() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isInstallVersion");
}

std::string AppInfoAndroid::GetAppChannel() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAppChannel");
}

// The numeric counterpart of GetAppChannel; the two are separate Java calls, and nothing here
// keeps the number and the text in step.
int AppInfoAndroid::GetAppChannelId() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAppChannelId");
}

void AppInfoAndroid::SetAppChannelId(int channelId) {
    // The outer braces build the argument list, the inner pair one argument. Only its value is
    // boxed for Java; the name "channelId" serves the log line, so renaming it does not affect the
    // call, while changing the value's type does.
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setAppChannelId", {{"channelId", channelId}});
}

bool AppInfoAndroid::IsFirstStartVer() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isFirstStartVer");
}

int AppInfoAndroid::GetStartNum() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getStartNum");
}

// Read as 64 bits because a 32-bit int ends at 2147483647; a time in milliseconds since 1970, for
// one, is far beyond that. The unit is whatever Java returns, as nothing is converted here.
std::int64_t AppInfoAndroid::GetFirstInstallTime() {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getFirstInstallTime");
}

// Width and height are fetched by separate calls, so a caller that needs both pays for two
// crossings and gets two log lines.
int AppInfoAndroid::GetScreenWidth() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getScreenWidth");
}

int AppInfoAndroid::GetScreenHeight() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getScreenHeight");
}

int AppInfoAndroid::GetSystemLanguage() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getSystemLanguage");
}

std::string AppInfoAndroid::GetDeviceId() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getDeviceId");
}

std::string AppInfoAndroid::GetUUID() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getUUID");
}

bool AppInfoAndroid::IsWifi() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isWifi");
}

bool AppInfoAndroid::IsRootSystem() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isRootSystem");
}

std::string AppInfoAndroid::GetOsCountryCode() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getOsCountryCode");
}

// A number, whereas GetOsCountryCode returns text; the two results cannot be compared directly.
int AppInfoAndroid::GetPublishCountryCode() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getPublishCountryCode");
}

std::string AppInfoAndroid::GetPhoneInfo() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getPhoneInfo");
}

std::string AppInfoAndroid::GetLocalMacAddress() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getLocalMacAddress");
}

std::string AppInfoAndroid::GetAndroidId() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAndroidId");
}

std::string AppInfoAndroid::GetIMEI() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getIMEI");
}

std::string AppInfoAndroid::GetIMSI() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getIMSI");
}

std::int64_t AppInfoAndroid::GetAppBuildTime() {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAppBuildTime");
}

int AppInfoAndroid::GetATTrackStateStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getATTrackStateStatic");
}

// Returns nothing, so the outcome is not available from this call; GetATTrackStateStatic is the
// separate query for the state.
void AppInfoAndroid::ShowAllowedUserATTrackStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showAllowedUserATTrackStatic");
}

void AppInfoAndroid::ShowPreferences() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showPreferences");
}

// The unit is set on the Java side and passed on unscaled; check it there before comparing the
// result with a byte count.
int AppInfoAndroid::GetSDAvailableSizeStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getSDAvailableSizeStatic");
}

int AppInfoAndroid::GetDesignModeStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getDesignModeStatic");
}

// Unlike ShowPreferences this hands back a Java boolean, so the void form of AndroidCall would not
// fit here.
bool AppInfoAndroid::ShowMoreGameStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showMoreGameStatic");
}

// Aimed at BaseActivityHelper, not GameActHelper like most wrappers here. The key goes to Java
// unaltered, even when empty, and the answer comes back as unparsed text, so numbers or JSON in it
// are the caller's to decode.
std::string AppInfoAndroid::GetOnlineConfigParams(const std::string& param) {
    return AndroidCall<std::string>(AndroidClass::BaseActivityHelper(), JavaLogTag::Sdk, "getOnlineConfigParams",
                                    {{"param", param}});
}

// Shares target and argument with GetOnlineConfigParams and differs only in the Java method
// called; neither falls back on the other.
std::string AppInfoAndroid::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return AndroidCall<std::string>(AndroidClass::BaseActivityHelper(), JavaLogTag::Sdk,
                                    "getOnlineConfigParamsByAppVer", {{"param", param}});
}

int AppInfoAndroid::GetDeviceLocalStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getDeviceLocalStatic");
}

void AppInfoAndroid::JumpToAppSetting() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "jumpToAppSetting");
}

// Void in spite of its name: the caller gets no code back from this call. Use GetOsCountryCode
// where a value is needed at once.
void AppInfoAndroid::GetOnlineOsCountryCode() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getOnlineOsCountryCode");
}

// A different Java method from GetSystemLanguage; do not assume that the two number languages
// alike.
int AppInfoAndroid::GetLocaleLanguageCode() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getLocaleLanguageCode");
}

std::int64_t AppInfoAndroid::GetAppLastLaunchTimeStatic() {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAppLastLaunchTimeStatic");
}

// Lives on UserAppHelper, so the target differs from the neighbouring calls. With
// useCommonGameActHelper set, both accessors resolve to the same object and the difference
// disappears.
std::string AppInfoAndroid::GetUmengAppKey() {
    return AndroidCall<std::string>(AndroidClass::UserAppHelper(), JavaLogTag::Sdk, "getUmengAppKey");
}

// Takes no key and goes to GameActHelper, while the keyed lookups go to BaseActivityHelper.
std::string AppInfoAndroid::GetAllOnlineConfigParamsStatic() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAllOnlineConfigParamsStatic");
}

void AppInfoAndroid::OpenPrivacyRecallActStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "openPrivacyRecallActStatic");
}

void AppInfoAndroid::JumpToPermissionSettingStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "jumpToPermissionSettingStatic");
}

// Independent of OpenPrivacyRecallActStatic: neither wrapper consults the other, so a caller that
// wants the open call to depend on this boolean has to test it first.
bool AppInfoAndroid::ShowPrivacyRecallStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showPrivacyRecallStatic");
}

int AppInfoAndroid::GetLocaleCountryCode() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getLocaleCountryCode");
}

std::string AppInfoAndroid::GetChannelInfoStatic() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getChannelInfoStatic");
}

// Nothing is remembered on the C++ side, and this class offers no getter to read the id back.
void AppInfoAndroid::SetGameId(int gameId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setGameId", {{"gameId", gameId}});
}

std::string AppInfoAndroid::GetZelId() {
    return AndroidCall<std::string>(AndroidClass::UserAppHelper(), JavaLogTag::Sdk, "getUmengAppKey");
}

} // namespace ZelSDK
