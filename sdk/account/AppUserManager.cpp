/*
 * Gives the game one entry point for login, sharing, rating, consent and account removal, and
 * handles the platform's answers. Most operations go through VEMT_USER_DISPATCH, where
 * ZelSDKManager::Dispatch picks between an ISDK object and the same-named AppUserAndroid call.
 * Answers come back as text messages registered in Awake; they are parsed here and passed to
 * LoginProcedure and to callbacks or handlers the game has stored. The rating path first runs a
 * chain of checks, then starts either the rate-for-reward flow or the ordinary window. Login
 * validity lives in static fields of ILoginProcedure, which the server error listener changes and
 * IsUseServer reads.
 */
#include "sdk/account/AppUserManager.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/files/FileCipher.h"
#include "data/settings/AppSetting.h"
#include "data/settings/ResourceCollection.h"
#include "data/text/LogRedaction.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "platform/java/JavaBridge.h"
#include "sdk/account/AppUserAndroid.h"
#include "sdk/account/SDKLoginInfo.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"

#include <charconv>

namespace ZelSDK {

using Framework::CLog;

// Every forwarding operation: the dispatch rule with the same-named call on both roads.
#define VEMT_USER_DISPATCH(R, call) \
    ZelSDKManager::Dispatch<R>([&](ISDK& sdk) { return sdk.call; }, [&] { return AppUserAndroid::call; })

namespace {

// A function-local static is built on first use, so the setters work before a manager exists and
// whatever the order of static initialisation. The reference returned lets the setter assign
// straight into it.
AppUserManager::AntiAddictionFactory& antiAddictionFactory() {
    static AppUserManager::AntiAddictionFactory factory;
    return factory;
}
AppUserManager::UIPlace& antiAddictionPlace() {
    static AppUserManager::UIPlace place;
    return place;
}
AppUserManager::EvaluateWindow& evaluateWindow() {
    static AppUserManager::EvaluateWindow window;
    return window;
}

int DecimalOrZero(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number that fits an int: "12" gives 12 and "-3" gives -3, while
    // "", "12a", "+5" and an overflowing "99999999999" give 0. Callers therefore can't tell a
    // missing value from a real 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The account type text of the first linked account's type × 10 + subType.
std::optional<std::string> AccountTypeText(int code) {
    // Type 2 with subType 1 makes 21 and gives "2"; type 5 with subType 0 makes 50 and gives "0",
    // which serverLoginResultCallBack treats as a guest. An unlisted code gives no text, and the
    // caller then leaves the user's type as it was.
    switch (code) {
    case 21: return "2";
    case 22: return "1";
    case 23: return "7";
    case 27: return "8";
    case 28: return "11";
    case 50: return "0";
    default: return std::nullopt;
    }
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

// ---- lifetime ------------------------------------------------------------------------------------

void AppUserManager::RegisterWithSdk() {
    ZelSDKManager::SetExternalManager(ZelSDKManager::ExternalManager::AppUserManager, [](Kelvo::SceneObject& host) {
        // The check keeps a host that already carries the manager from getting a second one, which
        // would register the messages and the listener again.
        if (!host.GetComponent<AppUserManager>()) host.AddComponent<AppUserManager>();
    });
}

// Awake reads the factory once, so it has to be set before the manager wakes. The place and the
// evaluate window below are read at each use and can be set or replaced later.
void AppUserManager::SetAntiAddictionFactory(AntiAddictionFactory factory) { antiAddictionFactory() = std::move(factory); }
void AppUserManager::SetAntiAddictionPlace(UIPlace place) { antiAddictionPlace() = std::move(place); }
void AppUserManager::SetEvaluateWindow(EvaluateWindow window) { evaluateWindow() = std::move(window); }

void AppUserManager::Awake() {
    instance_ = this;
    // The message name is the key under which the platform's answer arrives, so it must stay the
    // same as the name the platform sends.
    RegisterMessage("loginCallback", [this](const std::string& data) { loginCallback(data); });
    RegisterMessage("serverLoginResultCallBack", [this](const std::string& data) { serverLoginResultCallBack(data); });
    RegisterMessage("serverLoginStateExitCallBack", [this](const std::string&) { serverLoginStateExitCallBack(); });
    RegisterMessage("serverLoginUserOverCallBack", [this](const std::string&) { serverLoginUserOverCallBack(); });
    Framework::MsgDispatcher::AddEventListener(Framework::GlobalEventType::HttpServerErrorCode,
                                               {this, &AppUserManager::HttpServerErrorCode});
    // Without a factory no anti-addiction object is made, and ShowAntiAddiction and
    // CloseAntiAddiction test for that before using it.
    if (antiAddictionFactory()) antiAddiction = antiAddictionFactory()(*sceneObject());
    RegisterFunctions();
}

void AppUserManager::OnDestroy() {
    // Must name the same object and method as the registration in Awake; a listener left behind
    // would call into a destroyed manager.
    Framework::MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::HttpServerErrorCode,
                                                  {this, &AppUserManager::HttpServerErrorCode});
    // Clears the shared reference only if it still points here, so a manager that woke later keeps
    // its place.
    if (instance_.get() == this) instance_.reset();
}

// The feature switches of login, sharing, feedback, rating and consent read this manager.
void AppUserManager::RegisterFunctions() {
    ZelSDKManager* host = ZelSDKManager::Existing();
    // With no SDK manager present the switches stay unwired, and nothing in this file tries again
    // after Awake.
    if (!host) return;
    // Login and sharing are wired to their _Override forms, which answer false in a version
    // package. Feedback, rating and consent ask the platform directly.
    host->SetFunctionSource(SDKOpenFunction::ShowLogin,
                            ZelSDKManager::ManagerSource(&AppUserManager::ShowLogin_Override));
    host->SetFunctionSource(SDKOpenFunction::ShowShare,
                            ZelSDKManager::ManagerSource(&AppUserManager::IsShowShare_Override));
    host->SetFunctionSource(SDKOpenFunction::ShowFeedback,
                            ZelSDKManager::ManagerSource(&AppUserManager::IsShowFeedback));
    host->SetFunctionSource(SDKOpenFunction::ShowEvaluate,
                            ZelSDKManager::ManagerSource(&AppUserManager::IsShowEvaluate));
    host->SetFunctionSource(SDKOpenFunction::GDPRUser,
                            ZelSDKManager::ManagerSource(&AppUserManager::IsRequestLocationInEeaOrUnknownStatic));
    // The actions look the manager up when they run instead of capturing this, so they hold no
    // pointer to a manager that may be gone by then.
    host->SetFunctionAction(SDKOpenFunction::ShowLogin, [] {
        if (AppUserManager* users = Instance()) users->LoginComStatic(1);
    });
    host->SetFunctionAction(SDKOpenFunction::ShowFeedback, [] {
        if (AppUserManager* users = Instance()) users->ShowFeedback();
    });
    host->SetFunctionAction(SDKOpenFunction::GDPRUser, [] {
        if (AppUserManager* users = Instance()) users->ShowGDPRDialogStatic();
    });
}

// ---- login ----------------------------------------------------------------------------------------

void AppUserManager::LoginComStatic(int inOrOut) { VEMT_USER_DISPATCH(void, LoginComStatic(inOrOut)); }

void AppUserManager::LoginComStatic_Override(int inOrOut, std::function<void(int, const std::string&)> callBack) {
    // Stored before the login starts, so an answer that arrives during the call already finds it.
    // A second call replaces a callback that is still waiting, and the replaced one is never run.
    LoginCallBack = std::move(callBack);
    LoginComStatic(inOrOut);
}

bool AppUserManager::ShowLogin() { return VEMT_USER_DISPATCH(bool, ShowLogin()); }
// The package flag is tested first, so in a version package the platform isn't asked at all.
bool AppUserManager::ShowLogin_Override() { return !Framework::AppSetting::IsVersionPackage && ShowLogin(); }
int AppUserManager::LoginServerStateStatic() { return VEMT_USER_DISPATCH(int, LoginServerStateStatic()); }
void AppUserManager::LoginAppServerStatic() { VEMT_USER_DISPATCH(void, LoginAppServerStatic()); }
void AppUserManager::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    VEMT_USER_DISPATCH(void, LoginUploadUserDataStatic(keyInfo, valueInfo));
}
void AppUserManager::LoginGetUserDataStatic(const std::string& keyInfo) { VEMT_USER_DISPATCH(void, LoginGetUserDataStatic(keyInfo)); }
std::string AppUserManager::LoginGetCurrentUserInfo() { return VEMT_USER_DISPATCH(std::string, LoginGetCurrentUserInfo()); }
void AppUserManager::LoginDismissDialog() { VEMT_USER_DISPATCH(void, LoginDismissDialog()); }
void AppUserManager::ServerLoginShowUserCenterStatic() { VEMT_USER_DISPATCH(void, ServerLoginShowUserCenterStatic()); }
void AppUserManager::ServerLoginAppStatic() { VEMT_USER_DISPATCH(void, ServerLoginAppStatic()); }
void AppUserManager::ServerLoginAppOtherTypeStatic(int atype) { VEMT_USER_DISPATCH(void, ServerLoginAppOtherTypeStatic(atype)); }
void AppUserManager::ServerLoginSupportItemInfoStatic() { VEMT_USER_DISPATCH(void, ServerLoginSupportItemInfoStatic()); }
void AppUserManager::ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword) {
    VEMT_USER_DISPATCH(void, ServerNoUiLoginAppStatic(atype, openId, unionPassword));
}
void AppUserManager::ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber) {
    VEMT_USER_DISPATCH(void, ServerLoginGetUnionCodeStatic(atype, enumber));
}
void AppUserManager::ServerLoginExitStatic() { VEMT_USER_DISPATCH(void, ServerLoginExitStatic()); }
void AppUserManager::ServerLoginStateStatic() { VEMT_USER_DISPATCH(void, ServerLoginStateStatic()); }
std::string AppUserManager::ServerLoginGetUserInfoStatic() { return VEMT_USER_DISPATCH(std::string, ServerLoginGetUserInfoStatic()); }
void AppUserManager::DoAccountLoginOffStatic() { VEMT_USER_DISPATCH(void, DoAccountLoginOffStatic()); }
void AppUserManager::DoAccountLoginOffSuccessStatic() { VEMT_USER_DISPATCH(void, DoAccountLoginOffSuccessStatic()); }
int AppUserManager::GetUnderAgeLimitLevelStatic() { return VEMT_USER_DISPATCH(int, GetUnderAgeLimitLevelStatic()); }
void AppUserManager::ShowEligibleAgeAlertStatic() { VEMT_USER_DISPATCH(void, ShowEligibleAgeAlertStatic()); }
void AppUserManager::CheckNeedCertification() { VEMT_USER_DISPATCH(void, CheckNeedCertification()); }
void AppUserManager::ShowCertification() { VEMT_USER_DISPATCH(void, ShowCertification()); }

int AppUserManager::GetOrganicInstallStatic() {
    // The result isn't cached: each call asks the platform and writes a log line, so the two calls
    // in IsCanShowEvaluate can produce two.
    const int result = VEMT_USER_DISPATCH(int, GetOrganicInstallStatic());
    CLog::SDKLog("调用代理层getOrganicInstallStatic: 结果为:[" + std::to_string(result) + "]");
    return result;
}

int AppUserManager::AddSDKLoginOutUserOver(std::function<void()> handler) {
    // The raised counter is both the key and the returned id, so a removed handler's id isn't
    // handed out again. An empty handler is accepted here and skipped when the handlers run.
    m_serverLoginUserOver[++nextUserOverId_] = std::move(handler);
    return nextUserOverId_;
}

// An unknown id erases nothing. A handler may remove itself while it runs, because
// serverLoginUserOverCallBack walks a copy.
void AppUserManager::RemoveSDKLoginOutUserOver(int id) { m_serverLoginUserOver.erase(id); }

// ---- server state ----------------------------------------------------------------------------------

bool AppUserManager::IsUseServer() const {
    // Needs both an account type above None and a login that has not been marked invalid.
    // HttpServerErrorCode sets that mark, and no code in this file takes it back.
    return static_cast<int>(ILoginProcedure::accountType) > static_cast<int>(AccountType::None) && !ILoginProcedure::IsLoginInvalid;
}

void AppUserManager::HttpServerErrorCode(const Framework::EventArgs* args) {
    // Events with fewer than two arguments are dropped, although only the first one is read; it
    // must hold an int.
    if (!args || args->size() < 2) return;
    const int* code = (*args)[0].TryGet<int>();
    if (!code || (*code != 1004 && *code != 1006 && *code != 1019)) return;
    // Set before the procedure is tested, so IsUseServer turns false even when no login procedure
    // is installed.
    ILoginProcedure::IsLoginInvalid = true;
    if (!LoginProcedure) return;
    // Both overloads run, the one without a code first. Code 1006, for example, sets the flag,
    // then calls LoginInvalid() and LoginInvalid(1006); code 500 never gets this far.
    LoginProcedure->LoginInvalid();
    LoginProcedure->LoginInvalid(*code);
}

// ---- anti-addiction ------------------------------------------------------------------------------------

void AppUserManager::ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor, const std::string& txtContent) {
    SDKToolManager* tools = SDKToolManager::Instance();
    // Page version 2 means the shared information page is in use, so the separate notice isn't
    // shown. A missing tools object doesn't block it.
    if (tools && tools->GetAppInfoPageVersion() == 2) {
        CLog::SDKLog("显示防沉迷失败----启用公共信息页");
        return;
    }
    if (!antiAddiction) return;
    // Without an installed place function the parent is null and the rectangle is default-built;
    // both are still passed on to InitAntiAddiction, which runs before every show.
    const auto [parent, rect] = antiAddictionPlace() ? antiAddictionPlace()() : std::pair<Kelvo::Transform*, UIRectangle>{};
    antiAddiction->InitAntiAddiction(parent, rect, IsTop, OffsetY);
    antiAddiction->ShowAntiAddiction(ContentCorlor, txtContent);
}

void AppUserManager::CloseAntiAddiction() {
    SDKToolManager* tools = SDKToolManager::Instance();
    if (tools && tools->GetAppInfoPageVersion() == 2) {
        CLog::SDKLog("显示防沉迷失败----启用公共信息页");
        return;
    }
    if (antiAddiction) antiAddiction->CloseAntiAddiction();
}

// ---- rating ----------------------------------------------------------------------------------------------

bool AppUserManager::IsCanShowEvaluate() {
    // More than a query: when the reward conditions hold, it starts the rate-for-reward flow
    // itself and sets driveStarted_. The checks run in order and the first one that fails logs its
    // reason and ends the method. A missing AppInfoManager leaves the online value empty, which
    // leads to the ordinary prompt if the general checks pass.
    AppInfoManager* info = AppInfoManager::Instance();
    SDKToolManager* tools = SDKToolManager::Instance();
    const std::string value = info ? info->GetOnlineConfigParams("pingjia2020") : std::string();
    auto refuse = [](const char* why) {
        CLog::SDKLog(why);
        return false;
    };
    // A missing tools object counts as no network, which also makes the later use of tools for the
    // running time valid.
    if (!tools || tools->GetNetworkingStateStatic() == 0) return refuse("显示评价失败----网络未打开");
    if (Framework::GlobalData::IsShowEvaluate() == 1) return refuse("显示评价失败----已经弹出了评价");
    // Runs before the day comparison below so that the comparison uses an up-to-date day number.
    Framework::GlobalData::CheckNewDay();
    // Allows one prompt a day: with the last prompt on day 5, day 5 is refused and day 6 passes.
    if (Framework::GlobalData::LastShowEvaluateUIDay() >= Framework::GlobalData::Day())
        return refuse("显示评价失败----今天已经弹出了评价了");
    if (!SDKExtension::IsOpen(SDKOpenFunction::ShowEvaluate, false)) return refuse("显示评价失败----评价开关被关闭");
    if (value == "0") return refuse("显示评价失败----pingjia2020在线参数为0");
    if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return refuse("显示评价失败----开了审核");
    const auto duration = static_cast<float>(tools->GetDurationTimeStatic());
    // The limit itself is enough: with FirstEvaluateTimes at 300, a running time of 299 is refused
    // and 300 passes.
    const bool longEnough = duration >= FirstEvaluateTimes;
    CLog::SDKLog("App运行时长为[" + std::to_string(static_cast<int>(duration)) + "],设置的评价第一次显示时间为[" +
                 std::to_string(static_cast<int>(FirstEvaluateTimes)) + "] 是否显示评价[" + TrueFalse(longEnough) + "]");
    if (!longEnough) return refuse("显示评价失败----时长还未达到");
    // Only the values "3.4" and "3.5" ask for the reward flow; other values stop here and use the
    // ordinary prompt.
    if (value != "3.4" && value != "3.5") return true;
    // The user type decides the rest: -1 is unknown and falls back to the ordinary prompt, 0 is an
    // organic user and is refused, and other values go on to the reward flow.
    if (GetOrganicInstallStatic() == -1) {
        CLog::SDKLog("在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价");
        return true;
    }
    CLog::SDKLog("使用激励评价");
    if (GetOrganicInstallStatic() == 0) return refuse("显示激励评价失败----该用户是自然量用户");
    if (!driveEvaluate) return refuse("显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
    // A user who has already seen the ordinary prompt isn't offered the reward flow.
    if (Framework::GlobalData::ShowEvaluateUICount() != 0) return refuse("显示激励评价失败----已经显示了普通评价");
    driveEvaluate->BeginDriveEvaluate(value);
    // Tells ShowEvaluate_M that this true means a started reward flow, not permission to open the
    // ordinary window.
    driveStarted_ = true;
    return true;
}

bool AppUserManager::ShowEvaluate_M(std::function<void()> onClose) {
    // Cleared first, because IsCanShowEvaluate only ever sets the flag; a value left from an
    // earlier call would suppress the ordinary window. When the reward flow starts, the method
    // returns true without passing onClose on.
    driveStarted_ = false;
    if (!IsCanShowEvaluate()) return false;
    // The rate-for-reward flow has its own window: the ordinary prompt stays closed.
    if (driveStarted_) return true;
    AppInfoManager* info = AppInfoManager::Instance();
    const std::string value = info ? info->GetOnlineConfigParams("pingjia2020") : std::string();
    if (!evaluateWindow()) {
        Kelvo::Log::Warning("显示评价失败：没有评价窗口");
        return false;
    }
    // The result is the window function's own answer. The template may be null, so the installed
    // function has to cope with having no domain-specific window.
    return evaluateWindow()(value, CollectionEvaluateWindow(), std::move(onClose));
}

std::shared_ptr<const Kelvo::Template> AppUserManager::CollectionEvaluateWindow() {
    try {
        const std::optional<Framework::ResourceCollection> collection = Framework::ResourceCollection::Load();
        if (!collection) return nullptr;
        std::shared_ptr<const Kelvo::Template> window;
        // The collection's window is used only when its domain group is set. With no collection,
        // the group None, no Evaluate entry or an exception while loading, the caller gets null.
        if (collection->domainGroup != Framework::DomainGroup::None && collection->Evaluate) window = collection->Evaluate;
        // Logs the name of the collection's window even when the group None kept it from being
        // chosen, so the line alone doesn't prove the window was used.
        CLog::SDKLog("评价采取域名[" + std::string(Framework::DomainGroupName(collection->domainGroup)) + "]的资源[" +
                     (collection->Evaluate ? collection->Evaluate->name() : std::string("null")) + "]");
        return window;
    } catch (const std::exception& error) {
        CLog::Warning(std::string("线上评价异常：") + error.what());
        return nullptr;
    }
}

void AppUserManager::DriveEvaluateUserChoise(int StarNum) {
    if (!driveEvaluate) {
        CLog::SDKLog("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
        return;
    }
    // Passes the star count on unchanged; no range is checked here.
    driveEvaluate->OnDriveEvaluateChoice(StarNum);
}

bool AppUserManager::IsShowEvaluate() { return VEMT_USER_DISPATCH(bool, IsShowEvaluate()); }
int AppUserManager::GetEvaluateMode() { return VEMT_USER_DISPATCH(int, GetEvaluateMode()); }
void AppUserManager::ShowEvaluate() { VEMT_USER_DISPATCH(void, ShowEvaluate()); }

// ---- sharing and pages ---------------------------------------------------------------------------------------

bool AppUserManager::IsShowShare() { return VEMT_USER_DISPATCH(bool, IsShowShare()); }
bool AppUserManager::IsShowShare_Override() { return !Framework::AppSetting::IsVersionPackage && IsShowShare(); }
int AppUserManager::GetShareMode() { return VEMT_USER_DISPATCH(int, GetShareMode()); }
std::string AppUserManager::GetShareUrl() { return VEMT_USER_DISPATCH(std::string, GetShareUrl()); }
void AppUserManager::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    VEMT_USER_DISPATCH(void, ShareText(title, content, url));
}
void AppUserManager::ShareImage(const std::string& title, const std::string& content, const std::string& url,
                                const std::string& imgFile) {
    VEMT_USER_DISPATCH(void, ShareImage(title, content, url, imgFile));
}
void AppUserManager::ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                              const std::vector<std::string>& Args, int count) {
    VEMT_USER_DISPATCH(void, ShareApp(Sharetype, title, content, imgFile, Args, count));
}

void AppUserManager::ShowShare(const std::string& DefaultTitle, const std::string&) {
    AppInfoManager* info = AppInfoManager::Instance();
    // The online text "EnShare" wins over the caller's title, which is used only when that text is
    // empty or there is no AppInfoManager. The second parameter is not used.
    std::string title = info ? info->GetOnlineConfigParams("EnShare") : std::string();
    if (title.empty()) title = DefaultTitle;
    const std::string url = GetShareUrl();
    // The address is joined to the title without a separator and the result serves as title and
    // content: "Play " with address X gives "Play X" for both, and X is also passed by itself.
    ShareText(title + url, title + url, url);
}

void AppUserManager::ShowShareApp(int ShareType, const std::string& Title, const std::string& DefaulContent,
                                  const std::string& ShareImg, const std::vector<std::string>& Args) {
    // The count is fixed at 0 whatever the size of Args.
    ShareApp(ShareType, Title, DefaulContent, ShareImg, Args, 0);
}

// A share of type 0 with empty content and no extra arguments; the image goes in the imgFile
// position.
void AppUserManager::WXShareAppMessage(const std::string& title, const std::string& imgURL) { ShareApp(0, title, "", imgURL, {}, 0); }

void AppUserManager::FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent, const std::string& urlparam) {
    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them. dump escapes quotes and control characters, so the texts need no preparation, but it
    // throws on text that isn't valid UTF-8.
    nlohmann::ordered_json link = {{"title", Title}, {"content", DefaulContent}, {"urlparam", urlparam}};
    GameShareDynamicLinks(link.dump());
}

void AppUserManager::GameShareDynamicLinks(const std::string& aJson) {
    VEMT_USER_DISPATCH(void, GameShareDynamicLinks(aJson));
    CLog::SDKLog("调用代理层gameShareDynamicLinks:aJson[" + aJson + "]");
}

std::string AppUserManager::GameGetCurDynamicLinks() {
    std::string link = VEMT_USER_DISPATCH(std::string, GameGetCurDynamicLinks());
    CLog::SDKLog("调用代理层gameGetCurDynamicLinks: 结果为:[" + link + "]");
    return link;
}

bool AppUserManager::IsRequestLocationInEeaOrUnknownStatic() { return VEMT_USER_DISPATCH(bool, IsRequestLocationInEeaOrUnknownStatic()); }
void AppUserManager::ShowGDPRDialogStatic() { VEMT_USER_DISPATCH(void, ShowGDPRDialogStatic()); }
bool AppUserManager::IsShowForeignPolicy() { return VEMT_USER_DISPATCH(bool, IsShowForeignPolicy()); }
void AppUserManager::GotoPrivacyPolicyForeignStatic() { VEMT_USER_DISPATCH(void, GotoPrivacyPolicyForeignStatic()); }
void AppUserManager::GotoTermsServiceForeignStatic() { VEMT_USER_DISPATCH(void, GotoTermsServiceForeignStatic()); }

void AppUserManager::GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment) {
    VEMT_USER_DISPATCH(void, GameServiceUnlockAchievements(atype, achievementId, increment));
    CLog::SDKLog("调用代理层gameServiceUnlockAchievements:atype[" + std::to_string(atype) + "]achievementId[" + achievementId +
                 "]increment[" + std::to_string(increment) + "]");
}

void AppUserManager::GameServiceShowAchievements() {
    VEMT_USER_DISPATCH(void, GameServiceShowAchievements());
    CLog::SDKLog("调用代理层gameServiceShowAchievements:");
}

bool AppUserManager::GameServiceIsShowAchievements() {
    const bool shown = VEMT_USER_DISPATCH(bool, GameServiceIsShowAchievements());
    CLog::SDKLog(std::string("调用代理层gameServiceIsShowAchievements: 结果为:[") + TrueFalse(shown) + "]");
    return shown;
}

void AppUserManager::SetUserPropertyStatic(const std::string& ekey, const std::string& evalue) {
    VEMT_USER_DISPATCH(void, SetUserPropertyStatic(ekey, evalue));
}

void AppUserManager::SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value) {
    // Doesn't use the dispatch macro, as there is no AppUserAndroid road for it. The property
    // reaches an SDK only when the SDK isn't ignored, another platform's SDK is present and VOV
    // native mode is on; otherwise it is dropped without a log line.
    if (ZelSDKManager::IsIgnoreSDK()) return;
    if (ISDK* other = ZelSDKManager::OtherPlatformSdk(); other && ZelSDKManager::IsVOVNativeMode())
        other->SetFirebaseUserPropertyStatic(key, value);
}

void AppUserManager::ShowUpdateDalogStatic() { VEMT_USER_DISPATCH(void, ShowUpdateDalogStatic()); }
bool AppUserManager::IsShowFeedback() { return VEMT_USER_DISPATCH(bool, IsShowFeedback()); }
void AppUserManager::ShowFeedback() { VEMT_USER_DISPATCH(void, ShowFeedback()); }

bool AppUserManager::IsShowGameCollection() {
    AppInfoManager* info = AppInfoManager::Instance();
    // Without an AppInfoManager the answer is false.
    return info && info->ShowMoreGameStatic();
}

// ---- platform answers ----------------------------------------------------------------------------------------

void AppUserManager::loginCallback(const std::string& data) {
    CLog::SDKLog("Login:收到登陆回调" + data);
    // These defaults are also what the receivers get when the data can't be parsed: code 0 and an
    // empty userInfo are still delivered, so a waiting caller hears back.
    int code = 0;
    std::string userInfo;
    if (const auto table = Util::DataParse(data)) {
        code = DecimalOrZero(table->Get("code"));
        userInfo = table->Get("userInfo");
    } else {
        Kelvo::Log::Warning("登录回调数据解析异常" + data);
    }
    // The login procedure hears the result before the one-shot callback does, and a missing
    // procedure doesn't stop the callback.
    if (!LoginProcedure) Kelvo::Log::Warning("登录流程为null");
    else LoginProcedure->loginCallback(code, userInfo);
    // One-shot: taken before the call, so a callback may set the next one.
    if (auto callBack = std::move(LoginCallBack)) {
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly;
        // otherwise a later login could find something left to run.
        LoginCallBack = nullptr;
        callBack(code, userInfo);
    }
}

void AppUserManager::serverLoginResultCallBack(const std::string& data) {
    CLog::SDKLog("Login:收到3.0登陆回调" + data);
    // Only type 1 is a success. Missing or unreadable data becomes 0 and is reported as a failure
    // without a user.
    const int result = DecimalOrZero(Util::DataParseOrEmpty(data).Get("type"));
    if (result != 1) {
        if (LoginProcedure) LoginProcedure->loginCallback3p0(result, std::nullopt);
        return;
    }
    // The message carries just the result, so the user is fetched with a second platform call. The
    // parse doesn't throw on bad text; FromJson then receives a discarded value.
    const SDKLoginInfo info =
        SDKLoginInfo::FromJson(nlohmann::json::parse(ServerLoginGetUserInfoStatic(), nullptr, false));
    CLog::Log("Login:解析SDK用户信息");
    LoginUserData user;
    if (!info.accountInfo.empty()) {
        // Only the first linked account decides the type; further ones are ignored. An empty list
        // is logged as an error, yet the login is still reported with result 1.
        const SDKAccountInfo& account = info.accountInfo.front();
        if (auto type = AccountTypeText(account.type * 10 + account.subType)) user.type = *type;
    } else {
        CLog::Error("Login:登录异常，SDK返回的accountInfo账号信息为空");
    }
    user.userId = info.userId;
    user.deviceId = info.userInfo.deviceId;
    // For a guest the device id stands in for the user id: type 5 and subType 0 give "0", so a
    // userId "7" with deviceId "d1" becomes "d1".
    if (user.type == "0") {
        CLog::Log("Login:当前账号是游客，设备ID作为userid");
        user.userId = user.deviceId;
    }
    // Has to come before the log line below, which writes the device id and, for a guest, the same
    // value again as the user id.
    Framework::LogRedaction::MaskValue(user.deviceId);
    CLog::Log("Login:登录用户信息 type[" + user.type + "]  userId[" + user.userId + "]  deviceId[" + user.deviceId + "]");
    if (LoginProcedure) LoginProcedure->loginCallback3p0(1, user);
}

void AppUserManager::serverLoginStateExitCallBack() {
    // What follows wipes local data and quits the game, so a message the bridge doesn't confirm as
    // the platform's answer is logged and dropped before anything changes.
    if (!Platform::JavaBridge::TakeTrustedAnswer("serverLoginStateExitCallBack")) {
        Kelvo::Log::Warning("登出回调不是平台发出的，已忽略");
        return;
    }
    CLog::Log("收到登出回调：serverLoginStateExitCallBack");
    // Local data is cleared before Quit is requested, so the wipe doesn't depend on code running
    // after it.
    Framework::FileCipher::ClearLocalData();
    Kelvo::Engine::Quit();
}

void AppUserManager::serverLoginUserOverCallBack() {
    if (!Platform::JavaBridge::TakeTrustedAnswer("serverLoginUserOverCallBack")) {
        Kelvo::Log::Warning("注销回调不是平台发出的，已忽略");
        return;
    }
    CLog::Log("收到注销回调：serverLoginUserOverCallBack");
    // Works on a copy, so a handler may add or remove handlers without disturbing the loop. One
    // removed during the loop still runs this time, and one added waits for the next callback.
    const auto handlers = m_serverLoginUserOver;
    for (const auto& [id, handler] : handlers)
        if (handler) handler();
    // The handlers and the login procedure run before the wipe, while local data is still there to
    // read. Unlike the exit callback, this one leaves the game running.
    if (LoginProcedure) LoginProcedure->SdkLinginOutCallBack();
    Framework::FileCipher::ClearLocalData();
}

} // namespace ZelSDK
