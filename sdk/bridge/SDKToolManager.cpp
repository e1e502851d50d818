/*
 * Puts the platform's tools behind one manager object, which sends most requests through
 * ZelSDKManager::Dispatch to an ISDK object or to SDKToolAndroid. Awake publishes the instance,
 * fills SdkFacts with functions that reach it, and registers the message handlers; Start relies on
 * that and begins loading. Later answers from the platform arrive in those handlers, which run a
 * stored callback or set flags. The test-mode check joins both halves: a routine sends the request
 * and waits until the handler raises its flag or time runs out.
 */
#include "sdk/bridge/SDKToolManager.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/settings/SdkFacts.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/ReportHooks.h"
#include "sdk/bridge/SDKToolAndroid.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "ui/lang/LangModule.h"

#include <charconv>

namespace ZelSDK {

using Framework::CLog;

namespace {

// Accepts a string only if all of it is one int. "1" gives 1 and "-5" gives -5, while "", "1 ",
// "+1", "1a" and numbers too large for int give 0. A real "0" therefore looks the same as bad
// input, which suits callers that test for exactly 1.
int ParseInt(const std::string& text) {
    int value = 0;
    // from_chars stops at the first character it cannot use and still reports success, so end has
    // to be compared with the end of the text to reject "1a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

// ---- lifetime ----------------------------------------------------------------------------

void SDKToolManager::Awake() {
    // Set first, because the functions installed below find the manager through Instance().
    instance_ = this;
    IsDebugVer = IsDebugVersion();
    // With the SDK ignored there is no platform to ask, so the build counts as a debug one
    // whatever the query returned.
    if (ZelSDKManager::IsIgnoreSDK()) IsDebugVer = true;
    Framework::SdkFacts& facts = Framework::SdkFacts::Current();
    // The functions look the instance up at each call instead of capturing this, so they do not
    // hold on to a destroyed manager. Without an instance the answers are debug true, install day
    // 0 and an empty group.
    facts.isDebugVer = [] { return SDKToolManager::Instance() ? SDKToolManager::Instance()->IsDebugVer : true; };
    facts.installDay = [] { return SDKToolManager::Instance() ? SDKToolManager::Instance()->GetDaysByFirstLaunch() : 0; };
    // With no manager present the text is dropped without any sign to the caller.
    facts.showToast = [](const std::string& text) {
        if (SDKToolManager* tools = SDKToolManager::Instance()) tools->ShowToast(text);
    };
    facts.gameNetGroup = [] { return SDKToolManager::Instance() ? SDKToolManager::Instance()->GetGameNetGroup() : std::string(); };
    // The names are the contract with the platform side and must match what it sends, including
    // the mixed Callback and CallBack spellings. These handlers capture this, so they rely on the
    // manager being alive when a message arrives.
    RegisterMessage("checkTestModeCallback", [this](const std::string& data) { checkTestModeCallback(data); });
    RegisterMessage("createQRcodeCallback", [this](const std::string& data) { createQRcodeCallback(data); });
    RegisterMessage("serverFileSelectorCallBack", [this](const std::string& data) { serverFileSelectorCallBack(data); });
    RegisterMessage("downloadGoogleAssetSuccessCallBack",
                    [this](const std::string& data) { downloadGoogleAssetSuccessCallBack(data); });
    RegisterMessage("downloadGoogleAssetFailCallBack", [this](const std::string& data) { downloadGoogleAssetFailCallBack(data); });
    RegisterMessage("downloadGoogleAssetScheduleCallBack",
                    [this](const std::string& data) { downloadGoogleAssetScheduleCallBack(data); });
    // Cleared here so that it is false before Start launches LoadGameInfo.
    m_gameInfoReadOver = false;
    // The three helpers register their own messages on this same manager, so their answers arrive
    // by the same path as the ones above.
    redeem_.RegisterAnswers(*this);
    sensitive_.RegisterAnswers(*this);
    camera_.RegisterAnswers(*this);
}

// Must come after Awake, which determines IsDebugVer and registers the handlers.
void SDKToolManager::Start() {
    // The toast warns that this is a test package; it is shown only when both the package setting
    // and the debug flag say so.
    if (!Framework::AppSetting::IsVersionPackage && IsDebugVer) ShowToast("请注意，这个包是测试包！！！！");
    InitConfig();
    StartRoutine(LoadGameInfo());
}

// Withdraws what Awake published in SdkFacts.
void SDKToolManager::OnDestroy() {
    // If another manager has since run Awake, the instance and the facts belong to it, and
    // destroying this older one must leave them alone.
    if (instance_.get() != this) return;
    instance_.reset();
    Framework::SdkFacts& facts = Framework::SdkFacts::Current();
    // Each fact set in Awake needs its counterpart here, so a new one has to be added in both
    // places.
    facts.isDebugVer = nullptr;
    facts.installDay = nullptr;
    facts.showToast = nullptr;
    facts.gameNetGroup = nullptr;
}

// ---- forwarded as they are -------------------------------------------------------------------

void SDKToolManager::VibrateStatic(std::int64_t milliseconds, int shakeLevel) {
    // Pattern for the forwarding methods below: the first lambda serves an ISDK object, the second
    // the Java road, and the template argument is the result type. A change to a signature has to
    // be made in both lambdas. Returning a void expression is legal, which lets void methods keep
    // the same shape.
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.VibrateStatic(milliseconds, shakeLevel); },
                                          [&] { return SDKToolAndroid::VibrateStatic(milliseconds, shakeLevel); });
}

void SDKToolManager::ShowToast(const std::string& msg) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.ShowToast(msg); },
                                          [&] { return SDKToolAndroid::ShowToast(msg); });
}

void SDKToolManager::ShowExitDialog() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.ShowExitDialog(); },
                                          [&] { return SDKToolAndroid::ShowExitDialog(); });
}

void SDKToolManager::OpenUrl(const std::string& url) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.OpenUrl(url); },
                                          [&] { return SDKToolAndroid::OpenUrl(url); });
}

void SDKToolManager::CopyMsgToClipboard(const std::string& msg) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.CopyMsgToClipboard(msg); },
                                          [&] { return SDKToolAndroid::CopyMsgToClipboard(msg); });
}

std::string SDKToolManager::GetClipboardMsg() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetClipboardMsg(); },
                                          [&] { return SDKToolAndroid::GetClipboardMsg(); });
}

void SDKToolManager::Copy2SystemDCIM(const std::string& copyFile) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.Copy2SystemDCIM(copyFile); },
                                          [&] { return SDKToolAndroid::Copy2SystemDCIM(copyFile); });
}

void SDKToolManager::GotoAppStore(const std::string& packageName) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.GotoAppStore(packageName); },
                                          [&] { return SDKToolAndroid::GotoAppStore(packageName); });
}

std::string SDKToolManager::GetNetworkTypeStatic() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetNetworkTypeStatic(); },
                                          [&] { return SDKToolAndroid::GetNetworkTypeStatic(); });
}

bool SDKToolManager::IsShowPolicy() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsShowPolicy(); },
                                          [&] { return SDKToolAndroid::IsShowPolicy(); });
}

void SDKToolManager::GotoTermsServiceStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.GotoTermsServiceStatic(); },
                                          [&] { return SDKToolAndroid::GotoTermsServiceStatic(); });
}

void SDKToolManager::GotoPrivacyPolicyStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.GotoPrivacyPolicyStatic(); },
                                          [&] { return SDKToolAndroid::GotoPrivacyPolicyStatic(); });
}

void SDKToolManager::OpenApp(int id) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.OpenApp(id); },
                                          [&] { return SDKToolAndroid::OpenApp(id); });
}

bool SDKToolManager::IsAppInstalled(int id) {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsAppInstalled(id); },
                                          [&] { return SDKToolAndroid::IsAppInstalled(id); });
}

bool SDKToolManager::IsShowRealNameRegistration() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsShowRealNameRegistration(); },
                                          [&] { return SDKToolAndroid::IsShowRealNameRegistration(); });
}

bool SDKToolManager::IsShowContactInformation() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsShowContactInformation(); },
                                          [&] { return SDKToolAndroid::IsShowContactInformation(); });
}

int SDKToolManager::GetDurationTimeStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetDurationTimeStatic(); },
                                          [&] { return SDKToolAndroid::GetDurationTimeStatic(); });
}

bool SDKToolManager::OnlineResStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.OnlineResStatic(); },
                                          [&] { return SDKToolAndroid::OnlineResStatic(); });
}

void SDKToolManager::CrvGameStart() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.CrvGameStart(); },
                                          [&] { return SDKToolAndroid::CrvGameStart(); });
}

// Makes a fresh query each time; the installDay fact calls this method as well, so the value is
// not cached on either path.
int SDKToolManager::GetDaysByFirstLaunch() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetDaysByFirstLaunch(); },
                                          [&] { return SDKToolAndroid::GetDaysByFirstLaunch(); });
}

// Asks the platform directly and can differ from IsDebugVer, which Awake forces to true while the
// SDK is ignored.
bool SDKToolManager::IsDebugVersion() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsDebugVersion(); },
                                          [&] { return SDKToolAndroid::IsDebugVersion(); });
}

int SDKToolManager::GetGameBanHaoType() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetGameBanHaoType(); },
                                          [&] { return SDKToolAndroid::GetGameBanHaoType(); });
}

void SDKToolManager::ShowGameBanHao() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.ShowGameBanHao(); },
                                          [&] { return SDKToolAndroid::ShowGameBanHao(); });
}

// Gives the result as the return value and never touches QRcodeCallback, which belongs to the
// asynchronous variant.
std::string SDKToolManager::CreateQRcodeSyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.CreateQRcodeSyncStatic(content, widthPix, heightPix, padding); },
                                          [&] { return SDKToolAndroid::CreateQRcodeSyncStatic(content, widthPix, heightPix, padding); });
}

// Sends the request without setting a callback, so the answer goes to whatever QRcodeCallback
// already holds. Use createQRcodeAsyncStatic_Override to supply one.
void SDKToolManager::CreateQRcodeAsyncStatic(const std::string& content, int widthPix, int heightPix, int padding) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding); },
                                          [&] { return SDKToolAndroid::CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding); });
}

void SDKToolManager::ShowUnionGameStatic(int gameType, const std::string& gameName) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.ShowUnionGameStatic(gameType, gameName); },
                                          [&] { return SDKToolAndroid::ShowUnionGameStatic(gameType, gameName); });
}

void SDKToolManager::GoUnionGameHomeStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.GoUnionGameHomeStatic(); },
                                          [&] { return SDKToolAndroid::GoUnionGameHomeStatic(); });
}

int SDKToolManager::GetGameHomePageEngineStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetGameHomePageEngineStatic(); },
                                          [&] { return SDKToolAndroid::GetGameHomePageEngineStatic(); });
}

std::string SDKToolManager::GetPreviousVersion() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetPreviousVersion(); },
                                          [&] { return SDKToolAndroid::GetPreviousVersion(); });
}

int SDKToolManager::GetNetworkingStateStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetNetworkingStateStatic(); },
                                          [&] { return SDKToolAndroid::GetNetworkingStateStatic(); });
}

std::string SDKToolManager::GetShiLingTiShiStatic() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GetShiLingTiShiStatic(); },
                                          [&] { return SDKToolAndroid::GetShiLingTiShiStatic(); });
}

void SDKToolManager::SetAppDebugStatic(int debug) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.SetAppDebugStatic(debug); },
                                          [&] { return SDKToolAndroid::SetAppDebugStatic(debug); });
}

int SDKToolManager::GetAppDebugStatic(int debugLevel) {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetAppDebugStatic(debugLevel); },
                                          [&] { return SDKToolAndroid::GetAppDebugStatic(debugLevel); });
}

void SDKToolManager::OpenOppoGameCenterStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.OpenOppoGameCenterStatic(); },
                                          [&] { return SDKToolAndroid::OpenOppoGameCenterStatic(); });
}

int SDKToolManager::GetKeyboardHeightStatic() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetKeyboardHeightStatic(); },
                                          [&] { return SDKToolAndroid::GetKeyboardHeightStatic(); });
}

// Returns the platform's unadjusted value; GetServerTimeByServerTimeZone builds the shifted one
// from it.
std::int64_t SDKToolManager::GetServerTimeByServerTimeZoneStatic() {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetServerTimeByServerTimeZoneStatic(); },
                                          [&] { return SDKToolAndroid::GetServerTimeByServerTimeZoneStatic(); });
}

int SDKToolManager::IsAllowedUserNotificationStatic() {
    return ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.IsAllowedUserNotificationStatic(); },
                                        [] { return SDKToolAndroid::IsAllowedUserNotificationStatic(); });
}

void SDKToolManager::ShowAllowedUserNotificationStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.ShowAllowedUserNotificationStatic(); },
                                  [] { SDKToolAndroid::ShowAllowedUserNotificationStatic(); });
}

// Joins the two notification calls: it queries the permission, logs the number and asks the player
// only if the permission is missing.
void SDKToolManager::CheckAllowedUserNotification() {
    const int allowed = IsAllowedUserNotificationStatic();
    CLog::SDKLog("检查APP是否拥有消息权限结果=" + std::to_string(allowed));
    // Only 0 leads to the request; 1, 2 or -1 all end here, so an unusual state does not prompt
    // the player.
    if (allowed != 0) return;
    CLog::SDKLog("请求开启通知权限");
    ShowAllowedUserNotificationStatic();
}

int SDKToolManager::GetAppInfoPageVersion() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GetAppInfoPageVersion(); },
                                          [&] { return SDKToolAndroid::GetAppInfoPageVersion(); });
}

bool SDKToolManager::IsLumoTestStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsLumoTestStatic(); },
                                          [&] { return SDKToolAndroid::IsLumoTestStatic(); });
}

void SDKToolManager::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.SetUserProperty(jsonString, isSaveToLocal); },
                                          [&] { return SDKToolAndroid::SetUserProperty(jsonString, isSaveToLocal); });
}

bool SDKToolManager::CheckCanOpenAppStatic(const std::string& packageName, const std::string& appleUrl) {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.CheckCanOpenAppStatic(packageName, appleUrl); },
                                          [&] { return SDKToolAndroid::CheckCanOpenAppStatic(packageName, appleUrl); });
}

bool SDKToolManager::OpenJumpAppActionStatic(const std::string& packageName, const std::string& appleUrl) {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.OpenJumpAppActionStatic(packageName, appleUrl); },
                                          [&] { return SDKToolAndroid::OpenJumpAppActionStatic(packageName, appleUrl); });
}

// Only sends the question. IsIntranet clears the flags before calling it, so use that path when
// the answer will be waited for.
void SDKToolManager::CheckTestModeStatic() {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.CheckTestModeStatic(); },
                                          [&] { return SDKToolAndroid::CheckTestModeStatic(); });
}

bool SDKToolManager::IsSupportLogStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsSupportLogStatic(); },
                                          [&] { return SDKToolAndroid::IsSupportLogStatic(); });
}

void SDKToolManager::SetForbiddenBackPressStatic(bool forbidden) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.SetForbiddenBackPressStatic(forbidden); },
                                          [&] { return SDKToolAndroid::SetForbiddenBackPressStatic(forbidden); });
}

// Leaves fileSelectorCallBack untouched; FileSelector stores the receiver first and then comes
// here.
void SDKToolManager::FileSelectorStatic(const std::string& fileFormat) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.FileSelectorStatic(fileFormat); },
                                          [&] { return SDKToolAndroid::FileSelectorStatic(fileFormat); });
}

std::int64_t SDKToolManager::GetServerTimeStatic() {
    return ZelSDKManager::Dispatch<std::int64_t>([&](ISDK& sdk) { return sdk.GetServerTimeStatic(); },
                                          [&] { return SDKToolAndroid::GetServerTimeStatic(); });
}

bool SDKToolManager::IsCurrentVersionOnlineParam() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsCurrentVersionOnlineParam(); },
                                          [&] { return SDKToolAndroid::IsCurrentVersionOnlineParam(); });
}

void SDKToolManager::StartSettingStatic(const std::string& pageTitle) {
    return ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { return sdk.StartSettingStatic(pageTitle); },
                                          [&] { return SDKToolAndroid::StartSettingStatic(pageTitle); });
}

bool SDKToolManager::IsShowMoreSettingStatic() {
    return ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsShowMoreSettingStatic(); },
                                          [&] { return SDKToolAndroid::IsShowMoreSettingStatic(); });
}

int SDKToolManager::GameGetDevicePerformanceScore() {
    return ZelSDKManager::Dispatch<int>([&](ISDK& sdk) { return sdk.GameGetDevicePerformanceScore(); },
                                          [&] { return SDKToolAndroid::GameGetDevicePerformanceScore(); });
}

std::string SDKToolManager::GameGetDevicePerformanceJson() {
    return ZelSDKManager::Dispatch<std::string>([&](ISDK& sdk) { return sdk.GameGetDevicePerformanceJson(); },
                                          [&] { return SDKToolAndroid::GameGetDevicePerformanceJson(); });
}

// The Java road has no counterpart for this request and yields an empty string without calling
// Java, so only an ISDK object can supply user info.
std::string SDKToolManager::GetOpenAppUserInfoStatic() {
    return ZelSDKManager::Dispatch<std::string>([](ISDK& sdk) { return sdk.GetOpenAppUserInfoStatic(); },
                                                [] { return std::string(); });
}

bool SDKToolManager::CanShowOppoGameCenterStatic() {
    // Kept in a local so that the log shows the same answer the caller gets, from a single query.
    const bool result = ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.CanShowOppoGameCenterStatic(); },
                                                      [] { return SDKToolAndroid::CanShowOppoGameCenterStatic(); });
    CLog::SDKLog(std::string("调用代理层canShowOppoGameCenterStatic: 结果为:[") + (result ? "True" : "False") + "]");
    return result;
}

// ---- with more than the dispatch -----------------------------------------------------------------

void SDKToolManager::VibrateStatic_Override(std::int64_t milliseconds, int shakeLevel) {
    // A stored setting of 0 suppresses the vibration; any other value lets it through. Calling
    // VibrateStatic directly skips this check.
    if (Framework::GlobalData::Vibration() != 0) VibrateStatic(milliseconds, shakeLevel);
}

std::int64_t SDKToolManager::GetServerTimeByServerTimeZone() {
    const std::int64_t zoned = GetServerTimeByServerTimeZoneStatic();
    // Takes a fixed 28,800,000 off the platform's value, so 100,000,000 becomes 71,200,000. A 0 is
    // returned as 0, because subtracting would turn it into a negative time.
    return zoned == 0 ? 0 : zoned - 28'800'000LL;
}

void SDKToolManager::StartSettingStatic_M(const std::string& pageTitle) {
    // The default title, meaning "more settings", needs both conditions: a Chinese phone and an
    // empty title. Elsewhere an empty title is passed on empty, and a title that was given is
    // never replaced.
    StartSettingStatic(Framework::LangModule::IsChinaPhone && pageTitle.empty() ? std::string("更多设置") : pageTitle);
}

// Ends the game through the engine without asking the player; ShowExitDialog is the route that
// goes through the platform.
void SDKToolManager::AppQuit() { Kelvo::Engine::Quit(); }

void SDKToolManager::CleanAllFileCache() {
    CLog::GFDefaultLog("CleanAllFileCache清除缓存");
    // Does not use Dispatch: only an SDK object of another platform clears its cache, and when
    // there is none the log line is all that happens.
    if (ISDK* other = ZelSDKManager::OtherPlatformSdk()) other->CleanAllFileCache();
}

void SDKToolManager::createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix,
                                                      int padding, std::function<void(const std::string&)> callback) {
    // Stored before the request goes out, because the answer may arrive at once. There is one
    // slot, so a new request replaces the previous receiver, and an empty function means the
    // answer is ignored.
    QRcodeCallback = std::move(callback);
    CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding);
}

void SDKToolManager::FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack) {
    // Follows the same order as the QR request: the receiver is in place first, and the latest
    // caller owns the single slot.
    fileSelectorCallBack = std::move(callBack);
    FileSelectorStatic(fileFormat);
}

// ---- test mode ------------------------------------------------------------------------------------

void SDKToolManager::IsCanShowGM(std::function<void(bool)> done) { StartRoutine(CanShowGMRoutine(std::move(done))); }

// Decides whether the GM tools may be shown and reports it through done, once on each path that
// runs to its end. The function is taken by value so that it lives in the coroutine's frame across
// the wait; it must be callable, since it is not tested for being empty.
Kelvo::Routine SDKToolManager::CanShowGMRoutine(std::function<void(bool)> done) {
    // A debug build is allowed at once, without asking the platform or reading the online
    // parameter.
    if (IsDebugVer) {
        done(true);
        co_return;
    }
    // Clears the flags of any earlier check before the wait below; otherwise an old
    // IsIntranetCheckOver would end the wait immediately with an old result.
    IsIntranet();
    // A platform that never answers must not keep the routine (and the
    // caller) waiting for ever: past the limit the answer is no.
    const double deadline = Kelvo::Time::unscaledTime() + GMCheckTimeLimit;
    // Unscaled time keeps running while the game's time scale is 0, so a paused game still reaches
    // the limit. With a start at 10 and a limit of 3, the wait would end at 13 at the latest.
    co_await Kelvo::WaitUntil([this, deadline] { return IsIntranetCheckOver || Kelvo::Time::unscaledTime() >= deadline; });
    // The flag is tested instead of the clock, so an answer that arrives just as the limit is
    // reached still counts. After a real timeout the online parameter is not read.
    if (!IsIntranetCheckOver) {
        Kelvo::Log::Warning("GM检测超时：平台没有回答测试模式");
        done(false);
        co_return;
    }
    bool result = IntranetResult;
    AppInfoManager* info = AppInfoManager::Instance();
    // A missing AppInfoManager is treated like an unset parameter, which leaves the platform's
    // answer in force.
    const std::string param = info ? info->GetOnlineConfigParams_Override("gm_tool_param") : std::string();
    if (!param.empty()) {
        const int value = ParseInt(param);
        Kelvo::Log::Info("GM在线参数值为" + std::to_string(value));
        // A parameter that is present overrides the platform in both directions: "1" allows the
        // tools even after a no, while "0", "2" or unreadable text forbids them even after a yes.
        result = value == 1;
        if (result) ShowToast("警告！，GM在线参数为1");
    }
    if (result) Kelvo::Log::Info("GM工具已开启");
    done(result);
}

// Begins a new test-mode check; the outcome is read from the two flags, not returned.
void SDKToolManager::IsIntranet() {
    // Both flags are cleared before the request, since an answer delivered during the call would
    // be wiped out if they were cleared afterwards.
    IntranetResult = false;
    IsIntranetCheckOver = false;
    CheckTestModeStatic();
}

// ---- platform answers ------------------------------------------------------------------------------

void SDKToolManager::checkTestModeCallback(const std::string& data) {
    Kelvo::Log::Info("获取内网情况：" + data);
    // Data that cannot be parsed is read as an empty table, and a code other than 1 leaves
    // IntranetResult at the false set by IsIntranet.
    if (ParseInt(Util::DataParseOrEmpty(data).Get("code")) == 1) {
        IntranetResult = true;
        // A positive answer also turns logging on, even if it comes after the routine has given up
        // waiting, and nothing in this class turns it off again.
        CLog::SetIsShowLog(true);
        // On a release version the toast warns that the GM module is being opened, and the event
        // is reported as well.
        if (Framework::GlobalData::IsReleaseVersion()) {
            ShowToast("警告：正式包开启GM模块");
            ReportHooks::ReportGMLogOpen();
        }
    }
    // Raised for every answer, negative or unreadable ones too, so that the routine stops waiting.
    // It comes last, so IntranetResult is already final when the flag is seen.
    IsIntranetCheckOver = true;
}

void SDKToolManager::createQRcodeCallback(const std::string& path) {
    // The receiver stays stored after use, so a further answer reaches it again; an answer with no
    // receiver is dropped.
    if (QRcodeCallback) QRcodeCallback(path);
}

void SDKToolManager::serverFileSelectorCallBack(const std::string& data) {
    CLog::SDKLog("serverFileSelectorCallBack：" + data);
    // DataParse can come back without a table, unlike DataParseOrEmpty above, and this lets
    // unreadable data be told apart from data that was read.
    const auto table = Util::DataParse(data);
    // With unreadable data the receiver is not called at all, so a caller of FileSelector must not
    // count on always getting an answer.
    if (table && fileSelectorCallBack) fileSelectorCallBack(table->Get("path"));
}

} // namespace ZelSDK
