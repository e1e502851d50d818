/*
 * Carries each tool request over to a static-style Java helper through AndroidCall, without
 * keeping state or checking arguments. The template argument names the result type, and each
 * braced entry pairs an argument's name with its value. Nearly all calls go to GameActHelper; the
 * two app-debug calls go to BaseActivityHelper. SDKToolManager and SDKSoundEffects reach these
 * functions as the Android road of their dispatch. Requests that finish later return nothing here,
 * and their answers come back as messages registered by SDKToolManager.
 */
#include "sdk/bridge/SDKToolAndroid.h"

#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"

namespace ZelSDK {

// The duration is 64-bit and the level a plain int, and both reach AndroidCall in those types, so
// changing a parameter type changes what is handed over. The player's vibration setting is not
// consulted at this level; SDKToolManager::VibrateStatic_Override does that.
void SDKToolAndroid::VibrateStatic(std::int64_t milliseconds, int shakeLevel) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "vibrateStatic",
                      {{"milliseconds", milliseconds}, {"shakeLevel", shakeLevel}});
}

void SDKToolAndroid::ShowToast(const std::string& msg) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showToast", {{"msg", msg}});
}

// Returns nothing, so the caller does not learn the player's choice from this call.
void SDKToolAndroid::ShowExitDialog() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showExitDialog");
}

void SDKToolAndroid::OpenUrl(const std::string& url) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "openUrl", {{"url", url}});
}

void SDKToolAndroid::CopyMsgToClipboard(const std::string& msg) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "copyMsgToClipboard", {{"msg", msg}});
}

std::string SDKToolAndroid::GetClipboardMsg() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getClipboardMsg");
}

// The void result means a caller cannot tell from here whether the copy succeeded.
void SDKToolAndroid::Copy2SystemDCIM(const std::string& copyFile) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "copy2SystemDCIM", {{"copyFile", copyFile}});
}

void SDKToolAndroid::GotoAppStore(const std::string& packageName) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gotoAppStore", {{"packageName", packageName}});
}

// The network type arrives as text, whereas GetNetworkingStateStatic reports a number; the two are
// separate Java queries and their results are not interchangeable.
std::string SDKToolAndroid::GetNetworkTypeStatic() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getNetworkTypeStatic");
}

bool SDKToolAndroid::IsShowPolicy() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isShowPolicy");
}

void SDKToolAndroid::GotoTermsServiceStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gotoTermsServiceStatic");
}

void SDKToolAndroid::GotoPrivacyPolicyStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gotoPrivacyPolicyStatic");
}

// Apps are addressed here by a numeric id, as in IsAppInstalled. CheckCanOpenAppStatic and
// OpenJumpAppActionStatic take a package name instead.
void SDKToolAndroid::OpenApp(int id) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "openApp", {{"id", id}});
}

bool SDKToolAndroid::IsAppInstalled(int id) {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isAppInstalled", {{"id", id}});
}

bool SDKToolAndroid::IsShowRealNameRegistration() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isShowRealNameRegistration");
}

bool SDKToolAndroid::IsShowContactInformation() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isShowContactInformation");
}

int SDKToolAndroid::GetDurationTimeStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getDurationTimeStatic");
}

bool SDKToolAndroid::OnlineResStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "onlineResStatic");
}

void SDKToolAndroid::CrvGameStart() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "crvGameStart");
}

// The whole string travels as one argument and is not split here, so a list such as "a.ogg,b.ogg,"
// makes a single Java call.
void SDKToolAndroid::PreloadEffect(const std::string& path) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "preloadEffect", {{"path", path}});
}

// The int that comes back is the sound id used by PauseEffect, ResumeEffect and StopEffect. Both
// overloads pass JavaLogTag::None, unlike most calls in this class.
int SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop) {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::None, "playEffect",
                            {{"path", path}, {"isLoop", isLoop}});
}

// Calls the same Java name, playEffect, as the shorter overload, so the five arguments are what
// tells the two apart. Dropping or adding one would ask for a different Java overload.
int SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::None, "playEffect",
                            {{"path", path}, {"isLoop", isLoop}, {"pitch", pitch}, {"pan", pan}, {"gain", gain}});
}

// The id is passed on unchecked, so a 0 from a sound that did not start still makes the Java call.
void SDKToolAndroid::PauseEffect(int soundId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "pauseEffect", {{"soundId", soundId}});
}

void SDKToolAndroid::ResumeEffect(int soundId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "resumeEffect", {{"soundId", soundId}});
}

// Passes JavaLogTag::None like PlayEffect, while PauseEffect and ResumeEffect use the Sdk tag.
void SDKToolAndroid::StopEffect(int soundId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::None, "stopEffect", {{"soundId", soundId}});
}

float SDKToolAndroid::GetEffectsVolume() {
    return AndroidCall<float>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getEffectsVolume");
}

// The volume is sent exactly as given; any limit on its range has to be applied by the caller or
// by the Java side.
void SDKToolAndroid::SetEffectsVolume(float volume) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setEffectsVolume", {{"volume", volume}});
}

void SDKToolAndroid::UnloadEffect(const std::string& path) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "unloadEffect", {{"path", path}});
}

void SDKToolAndroid::PauseAllEffects() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "pauseAllEffects");
}

void SDKToolAndroid::ResumeAllEffects() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "resumeAllEffects");
}

void SDKToolAndroid::StopAllEffects() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "stopAllEffects");
}

void SDKToolAndroid::SetAudioFocus(bool isAudioFocus) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setAudioFocus",
                      {{"isAudioFocus", isAudioFocus}});
}

// The Java method is called plain "end", although it sits on the general GameActHelper class
// beside unrelated tools.
void SDKToolAndroid::End() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "end");
}

// Also feeds the installDay fact that SDKToolManager publishes in Awake, so code that never
// touches this class can depend on the result.
int SDKToolAndroid::GetDaysByFirstLaunch() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getDaysByFirstLaunch");
}

// SDKToolManager asks this in Awake and keeps the answer in IsDebugVer, where later checks read it
// instead of calling Java again.
bool SDKToolAndroid::IsDebugVersion() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isDebugVersion");
}

int SDKToolAndroid::GetGameBanHaoType() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameBanHaoType");
}

void SDKToolAndroid::ShowGameBanHao() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showGameBanHao");
}

// The result string is the return value itself, so the caller waits for the Java method to finish.
// CreateQRcodeAsyncStatic takes the same four arguments when the caller should not wait.
std::string SDKToolAndroid::CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix,
                                                   int padding) {
    return AndroidCall<std::string>(
        AndroidClass::GameActHelper(), JavaLogTag::Sdk, "createQRcodeSyncStatic",
        {{"content", content}, {"widthPix", widthPix}, {"heightPix", heightPix}, {"padding", padding}});
}

// Nothing is returned; the result reaches the game through the createQRcodeCallback message, so
// the receiver must be in place before this is called.
void SDKToolAndroid::CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "createQRcodeAsyncStatic",
                      {{"content", content}, {"widthPix", widthPix}, {"heightPix", heightPix}, {"padding", padding}});
}

// Gives its answer directly as a string, unlike CheckSensitiveWordByUrlStatic, which returns
// nothing.
std::string SDKToolAndroid::CheckSensitiveWord(const std::string& content) {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "checkSensitiveWord",
                                    {{"content", content}});
}

void SDKToolAndroid::ShowUnionGameStatic(int gameType, const std::string& gameName) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showUnionGameStatic",
                      {{"gameType", gameType}, {"gameName", gameName}});
}

void SDKToolAndroid::GoUnionGameHomeStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "goUnionGameHomeStatic");
}

int SDKToolAndroid::GetGameHomePageEngineStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameHomePageEngineStatic");
}

std::string SDKToolAndroid::GetPreviousVersion() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getPreviousVersion");
}

int SDKToolAndroid::GetNetworkingStateStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getNetworkingStateStatic");
}

std::string SDKToolAndroid::GetShiLingTiShiStatic() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getShiLingTiShiStatic");
}

// This and GetAppDebugStatic live on BaseActivityHelper; sent to GameActHelper like the others,
// they would look for the method on another class.
void SDKToolAndroid::SetAppDebugStatic(int debug) {
    AndroidCall<void>(AndroidClass::BaseActivityHelper(), JavaLogTag::Sdk, "setAppDebugStatic", {{"debug", debug}});
}

// Takes a level as an argument and returns an int, so it is a query for that level rather than a
// plain getter for the value given to SetAppDebugStatic.
int SDKToolAndroid::GetAppDebugStatic(int debugLevel) {
    return AndroidCall<int>(AndroidClass::BaseActivityHelper(), JavaLogTag::Sdk, "getAppDebugStatic",
                            {{"debugLevel", debugLevel}});
}

bool SDKToolAndroid::CanShowOppoGameCenterStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "canShowOppoGameCenterStatic");
}

void SDKToolAndroid::OpenOppoGameCenterStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "openOppoGameCenterStatic");
}

int SDKToolAndroid::GetKeyboardHeightStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getKeyboardHeightStatic");
}

// ptype goes through unchanged and must carry the same meaning here and in
// ShowPhotoCameraAuthorizationStatic, since one queries the state and the other shows the request.
int SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(int ptype) {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getPhotoCameraAuthorizationStateStatic",
                            {{"ptype", ptype}});
}

void SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(int ptype) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showPhotoCameraAuthorizationStatic",
                      {{"ptype", ptype}});
}

// Uses JavaLogTag::None, while GetServerTimeStatic uses Sdk. The raw value is returned;
// SDKToolManager::GetServerTimeByServerTimeZone applies the offset and treats 0 specially.
std::int64_t SDKToolAndroid::GetServerTimeByServerTimeZoneStatic() {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::None,
                                     "getServerTimeByServerTimeZoneStatic");
}

int SDKToolAndroid::GetAppInfoPageVersion() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getAppInfoPageVersion");
}

// Starts the download without a result. Success, failure and progress have their own messages,
// registered by SDKToolManager::Awake, and GetGoogleAssetPath with the same module name asks for
// the location.
void SDKToolAndroid::DownloadGoogleAsset(const std::string& moduleName) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "downloadGoogleAsset",
                      {{"moduleName", moduleName}});
}

std::string SDKToolAndroid::GetGoogleAssetPath(const std::string& moduleName) {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGoogleAssetPath",
                                    {{"moduleName", moduleName}});
}

// The JSON is passed on as plain text without being parsed, so malformed input is not noticed at
// this level.
void SDKToolAndroid::GameShowDelayNotify(const std::string& jsonStr) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gameShowDelayNotify", {{"jsonStr", jsonStr}});
}

void SDKToolAndroid::GameClearLocalNotify(const std::string& notifyId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gameClearLocalNotify", {{"notifyId", notifyId}});
}

// An int rather than a bool: SDKToolManager::CheckAllowedUserNotification asks for permission only
// when this is 0 and lets other values, negative ones included, pass.
int SDKToolAndroid::IsAllowedUserNotificationStatic() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isAllowedUserNotificationStatic");
}

void SDKToolAndroid::ShowAllowedUserNotificationStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "showAllowedUserNotificationStatic");
}

// A separate bool query beside IsAllowedUserNotificationStatic; the permission check in
// SDKToolManager does not use it.
bool SDKToolAndroid::GameGetNotificationOpenState() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gameGetNotificationOpenState");
}

std::string SDKToolAndroid::GetGlobeIntent() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGlobeIntent");
}

// The Java name begins with a capital I, while the other names in this class begin in lower case.
// The string has to match the Java method exactly, so do not bring it into line.
bool SDKToolAndroid::IsLumoTestStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "IsLumoTestStatic");
}

// isSaveToLocal is only forwarded; nothing is stored on the C++ side whether it is true or false.
void SDKToolAndroid::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setUserProperty",
                      {{"jsonString", jsonString}, {"isSaveToLocal", isSaveToLocal}});
}

void SDKToolAndroid::CheckSensitiveWordByUrlStatic(const std::string& value) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "checkSensitiveWordByUrlStatic",
                      {{"value", value}});
}

void SDKToolAndroid::RedeemGetAllInfoStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "redeemGetAllInfoStatic");
}

// The info id is passed without the masking flag, because it only identifies the entry; the code
// itself is masked in the two calls below.
void SDKToolAndroid::RedeemGetCodeStatic(const std::string& InfoId) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "redeemGetCodeStatic", {{"InfoId", InfoId}});
}

// Redeem codes are the player's secrets: their log lines mask them.
void SDKToolAndroid::RedeemVerifyCodeStatic(const std::string& CdkCode) {
    // The third value in the entry, true, is what asks for masking. Leaving it out would still
    // compile and would put the code into the log in plain text.
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "redeemVerifyCodeStatic",
                      {{"CdkCode", CdkCode, true}});
}

// Only CdkCode carries the masking flag, so InfoId stays readable in the log and can still be used
// to follow a request.
void SDKToolAndroid::RedeemOffCodeStatic(const std::string& InfoId, const std::string& CdkCode) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "redeemOffCodeStatic",
                      {{"InfoId", InfoId}, {"CdkCode", CdkCode, true}});
}

std::string SDKToolAndroid::GetGameCDNDomainStatic(const std::string& key) {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameCDNDomainStatic",
                                    {{"key", key}});
}

// Takes the same two keys as GetGameBizIpStatic; this one asks for the domain and the other for
// the IP, each through its own Java method.
std::string SDKToolAndroid::GetGameBizDomainStatic(const std::string& gamename, const std::string& businessName) {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameBizDomainStatic",
                                    {{"gamename", gamename}, {"businessName", businessName}});
}

std::string SDKToolAndroid::GetGameBizIpStatic(const std::string& gamename, const std::string& businessName) {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameBizIpStatic",
                                    {{"gamename", gamename}, {"businessName", businessName}});
}

// Only asks whether the app can be opened; OpenJumpAppActionStatic takes the same pair of
// arguments and performs the jump. Both values are always sent, appleUrl included, although this
// is the Android road.
bool SDKToolAndroid::CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl) {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "checkCanOpenAppStatic",
                             {{"packageName", packageName}, {"appleUrl", appleUrl}});
}

bool SDKToolAndroid::OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl) {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "openJumpAppActionStatic",
                             {{"packageName", packageName}, {"appleUrl", appleUrl}});
}

// The answer does not come back from this call but as the checkTestModeCallback message, which
// sets the flags that SDKToolManager::CanShowGMRoutine waits on.
void SDKToolAndroid::CheckTestModeStatic() {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "checkTestModeStatic");
}

bool SDKToolAndroid::IsSupportLogStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isSupportLogStatic");
}

void SDKToolAndroid::SetForbiddenBackPressStatic(bool forbidden) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setForbiddenBackPressStatic",
                      {{"forbidden", forbidden}});
}

// The chosen file is delivered later through the serverFileSelectorCallBack message, so this
// returns before the player has picked anything.
void SDKToolAndroid::FileSelectorStatic(const std::string& fileFormat) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "fileSelectorStatic",
                      {{"fileFormat", fileFormat}});
}

std::int64_t SDKToolAndroid::GetServerTimeStatic() {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getServerTimeStatic");
}

bool SDKToolAndroid::IsCurrentVersionOnlineParam() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isCurrentVersionOnlineParam");
}

// An empty title is sent as it is; the default title for Chinese phones is filled in earlier, by
// SDKToolManager::StartSettingStatic_M.
void SDKToolAndroid::StartSettingStatic(const std::string& pageTitle) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "startSettingStatic", {{"pageTitle", pageTitle}});
}

bool SDKToolAndroid::IsShowMoreSettingStatic() {
    return AndroidCall<bool>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "isShowMoreSettingStatic");
}

void SDKToolAndroid::SetGlobeIntent(const std::string& value) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "setGlobeIntent", {{"value", value}});
}

// Has no result, so a caller cannot read the verdict from this call.
void SDKToolAndroid::CheckThirdSensitiveInfoStatic(int etype, const std::string& checkInfo,
                                                   const std::string& scenestr) {
    AndroidCall<void>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "checkThirdSensitiveInfoStatic",
                      {{"etype", etype}, {"checkInfo", checkInfo}, {"scenestr", scenestr}});
}

// Sizes are 64-bit here and in GetGoogleAssetDownloadSize, so a module of 2 GiB or more still
// fits; narrowing either to int would overflow.
std::int64_t SDKToolAndroid::GetGoogleAssetTotalSize(const std::string& moduleName) {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGoogleAssetTotalSize",
                                     {{"moduleName", moduleName}});
}

std::int64_t SDKToolAndroid::GetGoogleAssetDownloadSize(const std::string& moduleName) {
    return AndroidCall<std::int64_t>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGoogleAssetDownloadSize",
                                     {{"moduleName", moduleName}});
}

int SDKToolAndroid::GameGetDevicePerformanceScore() {
    return AndroidCall<int>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gameGetDevicePerformanceScore");
}

// Supplies text where GameGetDevicePerformanceScore supplies one number; they are two independent
// Java calls, so reading both costs two crossings.
std::string SDKToolAndroid::GameGetDevicePerformanceJson() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "gameGetDevicePerformanceJson");
}

std::string SDKToolAndroid::GetGameNetGroup() {
    return AndroidCall<std::string>(AndroidClass::GameActHelper(), JavaLogTag::Sdk, "getGameNetGroup");
}

} // namespace ZelSDK
