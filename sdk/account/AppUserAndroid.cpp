/*
 * Forwards account, sharing, rating, consent and achievement operations to Java methods through
 * AndroidCall. A call names its Java helper class, a log tag, the Java method and the arguments as
 * name and value pairs, and the template argument fixes the result type. The class keeps no state,
 * so every query asks the Java side again. AppUserManager's dispatch macro uses these methods as
 * its second road and relies on their names and parameters matching those of ISDK. Fetching the
 * user information differs from the rest, because its answer is masked before it is logged.
 */
#include "sdk/account/AppUserAndroid.h"

#include "sdk/bridge/AndroidCall.h"
#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/JavaCallLog.h"

#include <nlohmann/json.hpp>

namespace ZelSDK {
namespace {

// Looked up through AndroidClass on every call, so no Java reference is stored in this file.
const Platform::JavaObject& Helper() { return AndroidClass::GameActHelper(); }

} // namespace

bool AppUserAndroid::IsShowShare() {
    // The Java method is found by this text, which the C++ compiler can't check; a renamed method
    // or a changed result type has to be altered on both sides.
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "isShowShare");
}

int AppUserAndroid::GetShareMode() {
    return AndroidCall<int>(Helper(), JavaLogTag::Sdk, "getShareMode");
}

void AppUserAndroid::ShareImage(const std::string& title, const std::string& content, const std::string& url, const std::string& imgFile) {
    // Arguments are listed in the order of the C++ parameters, each with its name beside the
    // value.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "shareImage", {{"title", title}, {"content", content}, {"url", url}, {"imgFile", imgFile}});
}

void AppUserAndroid::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "shareText", {{"title", title}, {"content", content}, {"url", url}});
}

std::string AppUserAndroid::GetShareUrl() {
    return AndroidCall<std::string>(Helper(), JavaLogTag::Sdk, "getShareUrl");
}

bool AppUserAndroid::ShowLogin() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "showLogin");
}

void AppUserAndroid::LoginComStatic(int inOrOut) {
    // AppUserManager passes 1 here when the ShowLogin feature is triggered.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "loginComStatic", {{"inOrOut", inOrOut}});
}

bool AppUserAndroid::IsShowFeedback() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "isShowFeedback");
}

void AppUserAndroid::ShowFeedback() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showFeedback");
}

void AppUserAndroid::ShowUpdateDalogStatic() {
    // The spelling "Dalog" is part of the Java method name as well, so correcting it only here
    // would break the call.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showUpdateDalogStatic");
}

bool AppUserAndroid::IsRequestLocationInEeaOrUnknownStatic() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "isRequestLocationInEeaOrUnknownStatic");
}

void AppUserAndroid::ShowGDPRDialogStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showGDPRDialogStatic");
}

bool AppUserAndroid::IsShowEvaluate() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "isShowEvaluate");
}

int AppUserAndroid::GetEvaluateMode() {
    return AndroidCall<int>(Helper(), JavaLogTag::Sdk, "getEvaluateMode");
}

void AppUserAndroid::ShowEvaluate() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showEvaluate");
}

void AppUserAndroid::CheckNeedCertification() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "checkNeedCertification");
}

void AppUserAndroid::ShowCertification() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showCertification");
}

int AppUserAndroid::LoginServerStateStatic() {
    return AndroidCall<int>(Helper(), JavaLogTag::Sdk, "loginServerStateStatic");
}

void AppUserAndroid::LoginAppServerStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "loginAppServerStatic");
}

void AppUserAndroid::LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo) {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "loginUploadUserDataStatic", {{"keyInfo", keyInfo}, {"valueInfo", valueInfo}});
}

void AppUserAndroid::LoginGetUserDataStatic(const std::string& keyInfo) {
    // Nothing is returned here, so a caller can't expect the stored value for keyInfo as the
    // result of this call.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "loginGetUserDataStatic", {{"keyInfo", keyInfo}});
}

std::string AppUserAndroid::LoginGetCurrentUserInfo() {
    return AndroidCall<std::string>(Helper(), JavaLogTag::Sdk, "loginGetCurrentUserInfo");
}

void AppUserAndroid::LoginDismissDialog() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "loginDismissDialog");
}

int AppUserAndroid::GetUnderAgeLimitLevelStatic() {
    return AndroidCall<int>(Helper(), JavaLogTag::Sdk, "getUnderAgeLimitLevelStatic");
}

void AppUserAndroid::ShowEligibleAgeAlertStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "showEligibleAgeAlertStatic");
}

int AppUserAndroid::GetOrganicInstallStatic() {
    // AppUserManager::IsCanShowEvaluate gives two results a meaning: -1 is an unknown user type
    // and 0 an organic user, who gets no rate-for-reward prompt.
    return AndroidCall<int>(Helper(), JavaLogTag::Sdk, "getOrganicInstallStatic");
}

void AppUserAndroid::GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment) {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "gameServiceUnlockAchievements", {{"atype", atype}, {"achievementId", achievementId}, {"increment", increment}});
}

void AppUserAndroid::GameServiceShowAchievements() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "gameServiceShowAchievements");
}

bool AppUserAndroid::GameServiceIsShowAchievements() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "gameServiceIsShowAchievements");
}

void AppUserAndroid::GameShareDynamicLinks(const std::string& aJson) {
    // The whole link description travels as one JSON text; AppUserManager::FirebaseDynamicLinks
    // builds it with the keys title, content and urlparam.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "gameShareDynamicLinks", {{"aJson", aJson}});
}

std::string AppUserAndroid::GameGetCurDynamicLinks() {
    return AndroidCall<std::string>(Helper(), JavaLogTag::Sdk, "gameGetCurDynamicLinks");
}

bool AppUserAndroid::IsShowForeignPolicy() {
    return AndroidCall<bool>(Helper(), JavaLogTag::Sdk, "isShowForeignPolicy");
}

void AppUserAndroid::GotoPrivacyPolicyForeignStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "gotoPrivacyPolicyForeignStatic");
}

void AppUserAndroid::GotoTermsServiceForeignStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "gotoTermsServiceForeignStatic");
}

void AppUserAndroid::DoAccountLoginOffStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "doAccountLoginOffStatic");
}

void AppUserAndroid::DoAccountLoginOffSuccessStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "doAccountLoginOffSuccessStatic");
}

void AppUserAndroid::ServerLoginShowUserCenterStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginShowUserCenterStatic");
}

void AppUserAndroid::ServerLoginAppStatic() {
    // The call returns no login result. AppUserManager takes login results from its
    // serverLoginResultCallBack message and then reads the user through
    // ServerLoginGetUserInfoStatic.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginAppStatic");
}

void AppUserAndroid::ServerLoginAppOtherTypeStatic(int atype) {
    // atype is a number here but a text in ServerNoUiLoginAppStatic and
    // ServerLoginGetUnionCodeStatic, so the argument types are not interchangeable.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginAppOtherTypeStatic", {{"atype", atype}});
}

void AppUserAndroid::ServerLoginSupportItemInfoStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginSupportItemInfoStatic");
}

void AppUserAndroid::ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword) {
    // unionPassword carries an extra true that no other argument in this file has; keep it when
    // the list is edited.
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverNoUiLoginAppStatic", {{"atype", atype}, {"openId", openId}, {"unionPassword", unionPassword, true}});
}

void AppUserAndroid::ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber) {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginGetUnionCodeStatic", {{"atype", atype}, {"enumber", enumber}});
}

void AppUserAndroid::ServerLoginExitStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginExitStatic");
}

void AppUserAndroid::ServerLoginStateStatic() {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "serverLoginStateStatic");
}

void AppUserAndroid::SetUserPropertyStatic(const std::string& ekey, const std::string& evalue) {
    AndroidCall<void>(Helper(), JavaLogTag::Sdk, "setUserPropertyStatic", {{"ekey", ekey}, {"evalue", evalue}});
}

void AppUserAndroid::ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                              const std::vector<std::string>& Args, int count) {
    // Goes to ShareHelper instead of the helper class used by the other calls. Args is handed over
    // as a whole list, and count is a separate number that is not derived from its size.
    AndroidCall<void>(AndroidClass::ShareHelper(), JavaLogTag::Sdk, "shareApp",
                      {{"Sharetype", Sharetype}, {"title", title}, {"content", content}, {"imgFile", imgFile},
                       {"Args", Args}, {"count", count}});
}

std::string AppUserAndroid::ServerLoginGetUserInfoStatic() {
    // Called with the None tag because the answer holds the session token; the log entry is
    // written separately below from a parsed copy.
    std::string info = AndroidCall<std::string>(Helper(), JavaLogTag::None, "serverLoginGetUserInfoStatic");
    // The session token never reaches the log.
    auto shown = nlohmann::json::parse(info, nullptr, false);
    // Masks only a top-level "token" key: {"token":"abc","userId":"7"} is logged as
    // {"token":"***","userId":"7"}. The parse above was told not to throw, so unreadable text
    // gives a discarded value, which fails is_object and skips this step.
    if (shown.is_object() && shown.contains("token")) shown["token"] = "***";
    WriteJavaCallLog(JavaLogTag::Sdk, JavaCallLog::Format("serverLoginGetUserInfoStatic", {},
                                                          Platform::JavaValue{shown.is_discarded() ? info : shown.dump()}));
    // Returns the untouched text with the real token, since the masking changed only the parsed
    // copy.
    return info;
}

} // namespace ZelSDK
