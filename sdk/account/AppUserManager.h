#pragma once
// ZelSDK::AppUserManager — the account component of the SDK layer: it
// forwards the platform's account, sharing and rating functions (dispatch
// rule of ZelSDKManager), hands the platform's login answers to the game's
// login procedure, decides whether data managers use the server, owns the
// anti-addiction notice, and decides when the store-rating prompt opens.
//
// The answers that wipe the local data (a sign-out, a cancelled account)
// are taken only when the phone in this process sent them.
//
// Contents: lifetime | login | server state | anti-addiction | rating |
//           sharing and pages | platform answers.
#include "framework/core/AnyValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "sdk/account/IAntiAddiction.h"
#include "sdk/account/IDriveEvaluateProcedure.h"
#include "sdk/account/ILoginProcedure.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo {
class Template;
}

namespace ZelSDK {

class AppUserManager : public Kelvo::Component {
public:
    static AppUserManager* Instance() { return instance_.get(); }
    // Enters the manager into the SDK host's start-up order.
    static void RegisterWithSdk();

    // ---- lifetime hooks the game supplies ----------------------------------------------
    // Makes the anti-addiction notice under the host object.
    using AntiAddictionFactory = std::function<IAntiAddiction*(Kelvo::SceneObject& host)>;
    static void SetAntiAddictionFactory(AntiAddictionFactory factory);
    // Where the notice goes: the UI's message layer and the UI root's rectangle.
    using UIPlace = std::function<std::pair<Kelvo::Transform*, UIRectangle>()>;
    static void SetAntiAddictionPlace(UIPlace place);
    // Opens the rating prompt with the online value, on a new instance of
    // window when one is given (else its own); false when it could not open.
    using EvaluateWindow = std::function<bool(const std::string& value, std::shared_ptr<const Kelvo::Template> window,
                                              std::function<void()> onClosed)>;
    static void SetEvaluateWindow(EvaluateWindow window);

    // ---- login ----------------------------------------------------------------------------
    ILoginProcedure* LoginProcedure = nullptr;
    std::function<void(int, const std::string&)> LoginCallBack;

    void Login(int inOrOut) { LoginComStatic(inOrOut); }
    void LoginComStatic(int inOrOut);
    void LoginComStatic_Override(int inOrOut, std::function<void(int, const std::string&)> callBack);
    bool ShowLogin();
    bool ShowLogin_Override();
    int LoginServerStateStatic();
    void LoginAppServerStatic();
    void LoginUploadUserDataStatic(const std::string& keyInfo, const std::string& valueInfo);
    void LoginGetUserDataStatic(const std::string& keyInfo);
    std::string LoginGetCurrentUserInfo();
    void LoginDismissDialog();
    void ServerLoginShowUserCenterStatic();
    void ServerLoginAppStatic();
    void ServerLoginAppOtherTypeStatic(int atype);
    void ServerLoginSupportItemInfoStatic();
    void ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword);
    void ServerLoginGetUnionCodeStatic(const std::string& atype, const std::string& enumber);
    void ServerLoginExitStatic();
    void ServerLoginStateStatic();
    std::string ServerLoginGetUserInfoStatic();
    void DoAccountLoginOffStatic();
    void DoAccountLoginOffSuccessStatic();
    int GetUnderAgeLimitLevelStatic();
    void ShowEligibleAgeAlertStatic();
    void CheckNeedCertification();
    void ShowCertification();
    int GetOrganicInstallStatic();
    // Handlers of a cancelled account.
    int AddSDKLoginOutUserOver(std::function<void()> handler);
    void RemoveSDKLoginOutUserOver(int id);

    // ---- server state -------------------------------------------------------------------------
    // Server accounts are in use and the server has not declared the login invalid.
    bool IsUseServer() const;
    void HttpServerErrorCode(const Framework::EventArgs* args);

    // ---- anti-addiction -------------------------------------------------------------------------
    void ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor, const std::string& txtContent);
    void CloseAntiAddiction();

    // ---- rating -----------------------------------------------------------------------------------
    static constexpr int MaxShowEvaluateCount = 3;
    float FirstEvaluateTimes = 0;
    bool ShowEvaluate_M(std::function<void()> onClose = {});
    bool IsCanShowEvaluate();
    void SetFirstEvaluateTimes(float seconds) { FirstEvaluateTimes = seconds; }
    void SetDriveEvaluateProcedure(std::shared_ptr<IDriveEvaluateProcedure> procedure) { driveEvaluate = std::move(procedure); }
    void DriveEvaluateUserChoise(int StarNum);
    bool IsShowEvaluate();
    int GetEvaluateMode();
    void ShowEvaluate();

    // ---- sharing and pages ------------------------------------------------------------------------
    bool IsShowShare();
    bool IsShowShare_Override();
    int GetShareMode();
    std::string GetShareUrl();
    void ShareText(const std::string& title, const std::string& content, const std::string& url);
    void ShareImage(const std::string& title, const std::string& content, const std::string& url, const std::string& imgFile);
    void ShareApp(int Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                  const std::vector<std::string>& Args, int count);
    void ShowShare(const std::string& DefaultTitle, const std::string& Url);
    void ShowShareApp(int ShareType, const std::string& Title, const std::string& DefaulContent,
                      const std::string& ShareImg = {}, const std::vector<std::string>& Args = {});
    void WXShareAppMessage(const std::string& title, const std::string& imgURL);
    void FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent, const std::string& urlparam);
    void GameShareDynamicLinks(const std::string& aJson);
    std::string FirebaseGetDynamicLinks() { return GameGetCurDynamicLinks(); }
    std::string GameGetCurDynamicLinks();
    bool IsRequestLocationInEeaOrUnknownStatic();
    void ShowGDPRDialogStatic();
    bool IsShowForeignPolicy();
    void GotoPrivacyPolicyForeignStatic();
    void GotoTermsServiceForeignStatic();
    void GameServiceUnlockAchievements(int atype, const std::string& achievementId, int increment);
    void GameServiceShowAchievements();
    bool GameServiceIsShowAchievements();
    void SetUserPropertyStatic(const std::string& ekey, const std::string& evalue);
    void SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value);
    void ShowUpdateDalogStatic();
    bool IsShowFeedback();
    void ShowFeedback();
    bool IsShowGameCollection();

    // ---- platform answers ---------------------------------------------------------------------------
    void loginCallback(const std::string& data);
    void serverLoginResultCallBack(const std::string& data);
    void serverLoginStateExitCallBack();
    void serverLoginUserOverCallBack();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The rating window the ResourceCollection asset names for its group, if any.
    static std::shared_ptr<const Kelvo::Template> CollectionEvaluateWindow();
    void RegisterFunctions();

    static inline Kelvo::ObjectRef<AppUserManager> instance_;
    IAntiAddiction* antiAddiction = nullptr;
    std::shared_ptr<IDriveEvaluateProcedure> driveEvaluate;
    bool driveStarted_ = false; // the last check began the rate-for-reward flow
    std::map<int, std::function<void()>> m_serverLoginUserOver;
    int nextUserOverId_ = 0;
};

} // namespace ZelSDK
