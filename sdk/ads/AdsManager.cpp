/*
 * Decides when banners, interstitials and rewarded videos may show, and carries the platform's
 * answers back to the game. Requests pass the checks in the upper methods and leave through the
 * dispatched operations at the end, which go either to an ISDK or to AdsAndroid. Answers return as
 * the named messages registered in Awake. A rewarded video lives in pending_, one at a time, from
 * ShowVide until an answer, the timeout or a shortcut ends it in FinishVideo. Ad removal has two
 * sources, the SDK's state and a saved one, and either is enough to keep banners and interstitials
 * off.
 */
#include "sdk/ads/AdsManager.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "data/userdata/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "sdk/ads/AdsAndroid.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/bridge/CashDataUtility.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "sdk/report/ReportManager.h"

namespace ZelSDK {

using Framework::AppSetting;
using Framework::CLog;
using Framework::GlobalData;
using Framework::MsgDispatcher;

namespace {

// Spells the value for the log lines below only; nothing is decided by this text.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

// The callbacks look the manager up when they run instead of capturing it, so they can be set
// before the component exists and do nothing while there is none.
void AdsManager::RegisterWithSdk() {
    ZelSDKManager::SetExternalManager(
        ZelSDKManager::ExternalManager::AdsManager,
        [](Kelvo::SceneObject& host) {
            // The video-button table is read again after every start of the SDK layer.
            Framework::SDK::VideoBtnManager::ResetVideoBtnTable();
            ZelSDKManager::AddSdkTarnComponent<AdsManager>(host, "AdsManager");
        },
        [] {
            Framework::SDK::VideoBtnManager::ResetVideoBtnTable();
            // With this off, afterVideo no longer reports watched videos until the flag is set
            // again.
            if (AdsManager* ads = Instance()) ads->IsOpenAdsRepory = false;
        });
    ZelSDKManager::SetScreenSizeChanged([] {
        if (AdsManager* ads = Instance()) ads->NotifyScreenSizeChanged();
    });
    ReportManager::SetGameModelStarted([](const std::string& model) {
        // GameName joins both parts with a comma, so model "M" gives the game's name followed by
        // ",M". The interstitial calls send this text, which therefore changes when a new game
        // model starts.
        if (AdsManager* ads = Instance()) ads->GameName = AppSetting::DodeZazuName() + "," + model;
    });
}

void AdsManager::Awake() {
    instance_ = this;
    RegisterMessage("afterVideo", [this](const std::string& data) { afterVideo(data); });
    RegisterMessage("setVideoButtonStatus", [this](const std::string& data) { setVideoButtonStatus(data); });
    RegisterMessage("showInterstitialResult", [this](const std::string& data) { showInterstitialResult(data); });
    // The data of the close message is dropped: its handlers take no argument.
    RegisterMessage("showInterstitialClose", [this](const std::string&) { showInterstitialClose(); });
    RegisterMessage("requestGameOverBigAdsCallback",
                    [this](const std::string& data) { informationFlow_.requestGameOverBigAdsCallback(data); });
    RegisterFunctions();
}

// The switches of videos and the draw video read this manager.
void AdsManager::RegisterFunctions() {
    ZelSDKManager* host = ZelSDKManager::Existing();
    // Without a host nothing is registered, and this method does not try again by itself.
    if (!host) return;
    host->SetFunctionSource(SDKOpenFunction::AdsVideo, ZelSDKManager::ManagerSource(&AdsManager::IsCanShowVideo));
    host->SetFunctionSource(SDKOpenFunction::VideoIsReady, ZelSDKManager::ManagerSource(&AdsManager::isVideoReady));
    host->SetFunctionSource(SDKOpenFunction::DrawVideo, [] {
        AdsManager* ads = Instance();
        // A missing manager reads as closed, and so does any status other than 1.
        return ads && ads->GetDrawVideoButtonStatusStatic() == 1;
    });
    host->SetFunctionAction(SDKOpenFunction::DrawVideo, [] {
        if (AdsManager* ads = Instance()) ads->ShowDrawVideoStatic();
    });
}

void AdsManager::OnDestroy() {
    // A newer manager may have taken the place in its own Awake; clearing without the test would
    // remove that one.
    if (instance_.get() == this) instance_.reset();
}

// ---- banner ----------------------------------------------------------------------------------

void AdsManager::ShowBanner(int Pos, bool filterHighMemorySDK) {
    // Removal blocks only the showing. HideBanner below has no such test, so a banner already up
    // when ads are removed can still be taken down.
    if (GetRemoveAdsState_Override() != 1) ShowBannerStatic(Pos, filterHighMemorySDK);
}

void AdsManager::HideBanner() { HideBannerStatic(); }

// ---- interstitials -----------------------------------------------------------------------------

bool AdsManager::CheckCanShowInterst() {
    if (GetRemoveAdsState_Override() == 1) return false;
    SDKToolManager* tools = SDKToolManager::Instance();
    const float runningTime = tools ? static_cast<float>(tools->GetDurationTimeStatic()) : 0.0f;
    if (FirstInterstTimes <= runningTime) {
        // Goes out on every passing check, before any ad is asked for, so listeners also hear it
        // when the check comes from IsCanShowInters.
        MsgDispatcher::SendMessage(Framework::GlobalEventType::ShowInterst);
        return true;
    }
    CLog::AdsLog("Ads:App运行时长为[" + std::to_string(runningTime) + "],设置的插屏第一次显示时间为[" +
                 std::to_string(FirstInterstTimes) + "] 是否显示插屏[False]");
    return false;
}

void AdsManager::ShowInterst(bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    // No interstitial to show: nothing pauses.
    const bool ready = IsInterstitialReadyStatic(GameName, "0");
    ShowInterstitialStatic(GameName);
    if (IsPauseGame && ready) StartPause();
}

void AdsManager::ShowInterstNew(const std::string& interName, bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    ShowInterstitialResult(GameName, interName, "0");
    if (IsPauseGame && IsInterstitialReadyStatic(GameName, "0")) StartPause();
}

// Takes the same path as ShowInterstNew with mtype "1" in place of "0"; the show call and the
// readiness call must name the same mtype to speak of the same kind of ad.
void AdsManager::ShowTimerInterst(const std::string& interName, bool IsPauseGame) {
    if (!CheckCanShowInterst()) return;
    ShowInterstitialResult(GameName, interName, "1");
    if (IsPauseGame && IsInterstitialReadyStatic(GameName, "1")) StartPause();
}

bool AdsManager::IsCanShowInters(const std::string& mtype) {
    // The platform is asked only after the check has passed, so a refusal costs no readiness call.
    return CheckCanShowInterst() && IsInterstitialReadyStatic(GameName, mtype);
}

bool AdsManager::IsCanShowInters() { return IsCanShowInters("0"); }
bool AdsManager::IsCanShowTimerInters() { return IsCanShowInters("1"); }

int AdsManager::AddInterstPlayCallBack(std::function<void(bool)> handler) {
    // One counter serves both handler lists: if it stands at 4, this handler gets 5 and a close
    // handler added next gets 6, so the two lists do not share an id.
    m_InterstPlayCallBack[++nextHandlerId_] = std::move(handler);
    return nextHandlerId_;
}

int AdsManager::AddInterstCloseCallBack(std::function<void()> handler) {
    m_InterstCloseCallBack[++nextHandlerId_] = std::move(handler);
    return nextHandlerId_;
}

void AdsManager::StartPause() {
    // A pause already under way restores the state it found; a second one
    // would find time stopped and restore that.
    if (pauseRunning_) return;
    StartRoutine(Wait05());
}

// Stops game time and UI input for half a second of real time around an interstitial, then gives
// back what it changed. It does not wait for the ad to close.
Kelvo::Routine AdsManager::Wait05() {
    pauseRunning_ = true;
    Kelvo::Log::Info("暂停游戏---开始");
    // The pause switches the current event system's component off, not its
    // object: the object's active flag stays the game's own, so input the
    // game turns off while the ad shows stays off. With input off before the
    // ad there is no current event system, and nothing to give back.
    Kelvo::ObjectRef<Kelvo::EventSystem> paused = Kelvo::EventSystem::current();
    if (paused) {
        eventSystem = paused->sceneObject();
        paused->setEnabled(false);
    }
    // Kept as found, not assumed to be 1: a game running at 1.5 goes to 0 and back to 1.5, while
    // one that sets 0.5 during the wait keeps 0.5.
    const float previousScale = Kelvo::Time::timeScale();
    Kelvo::Time::setTimeScale(0);
    // The wait must count real time, because a scaled one would never end with the time scale at
    // 0.
    co_await Kelvo::WaitForSecondsRealtime(0.5);
    // Only what the pause itself changed goes back: a time scale the game
    // set meanwhile stays.
    if (Kelvo::Time::timeScale() == 0.0f) Kelvo::Time::setTimeScale(previousScale);
    // Both references are tested again, since the scene may have changed during the wait.
    if (paused && eventSystem) paused->setEnabled(true);
    Kelvo::Log::Info("激活游戏---开始 ");
    // Cleared last, so that the next pause reads the restored time scale and not the 0 of this
    // one.
    pauseRunning_ = false;
}

// ---- rewarded video -----------------------------------------------------------------------------

bool AdsManager::IsCanShowVideo() { return AppSetting::IsVersionPackage || IsShowVideoStatic(); }

bool AdsManager::isVideoReady() {
    // A version package is ready without asking the platform; the routine that shows the video
    // ends it as a success in the same case.
    if (AppSetting::IsVersionPackage) return true;
    const bool open = SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
    // The Android branch of this question answers false, so there a closed DesignMode makes the
    // whole method return false. With an ISDK that says true, the platform's readiness decides
    // even though the switch is closed.
    const bool byDefault = IsVideoDefaultShowStatic();
    if (open) return IsVideoReadyStatic();
    if (byDefault) {
        CLog::Log("审核开，平台通知开启激励视频");
        return IsVideoReadyStatic();
    }
    return false;
}

// Accepts one video at a time. Every call with a callback gets an answer: a refused one at once
// with false, an accepted one later through FinishVideo.
void AdsManager::ShowVide(VideFlag videFlag, VideoCallBack CallBack) {
    // Unscaled time keeps the interval running while the game is paused with a time scale of 0.
    const double now = Kelvo::Time::unscaledTime();
    if (now < ShowVideoInterval || pending_) {
        // Refused: the request in flight keeps its own callback.
        CLog::AdsLog("Ads:激励视频请求过于频繁，已拒绝");
        if (CallBack) CallBack(ToText(videFlag), false);
        return;
    }
    // Holds the earliest time of the next request, not a length: a video accepted at 10.0 blocks
    // requests until 14.0, even if it ends at 12.0.
    ShowVideoInterval = now + 4.0;
    // Stored before the routine starts, so a second tap during its short delay is already refused.
    // The last member is awaitingPlatform, which stays false until the platform is about to be
    // asked.
    pending_ = PendingVideo{++nextRequestId_, videFlag, std::move(CallBack), false};
    StartRoutine(ShowVideRoutine(pending_->id));
}

Kelvo::Routine AdsManager::ShowVideRoutine(int requestId) {
    co_await Kelvo::WaitForSecondsRealtime(0.2);
    // The id is compared because the request may have ended during the wait and another one may
    // have taken its place.
    if (!pending_ || pending_->id != requestId) co_return;
    MsgDispatcher::SendMessage(Framework::GlobalEventType::ShowAdsVideo);
    const int flag = static_cast<int>(pending_->flag);
    if (AppSetting::IsVersionPackage) {
        // No ad plays, so the hold ends early, and it must end before the callback runs. A request
        // accepted at 10.0 was held until 14.0; set to 10.2 here, it lets the callback ask for the
        // next video at once, since 10.2 < 10.2 is false.
        ShowVideoInterval = Kelvo::Time::unscaledTime();
        FinishVideo(true);
    } else if (GlobalData::IsReleaseVersion() || !GlobalData::JumpVideo()) {
        // A release version goes this way whatever JumpVideo says; the shortcut below needs both a
        // non-release version and JumpVideo.
        GlobalData::IsLookVideo = true;
        // The mark and the timer come before the platform call: an answer arriving during that
        // call would otherwise be ignored by afterVideo as unexpected.
        pending_->awaitingPlatform = true;
        StartRoutine(VideoTimeout(requestId));
        ShowVideoStatic(flag);
    } else {
        // The skipped video counts as watched, but the four-second hold set by ShowVide stays in
        // force here.
        FinishVideo(true);
    }
}

Kelvo::Routine AdsManager::VideoTimeout(int requestId) {
    co_await Kelvo::WaitForSecondsRealtime(VideoAnswerTimeout);
    // The timer is not cancelled when an answer comes, so it must recognise its own request: if
    // request 7 was answered and 8 is in flight, the timer of 7 finds id 8 and leaves it alone.
    if (!pending_ || pending_->id != requestId) co_return;
    CLog::AdsLog("Ads:激励视频回调超时，按失败处理");
    GlobalData::IsLookVideo = false;
    // Listeners get the same message as for a failed answer, and in the same order, before the
    // request's own callback.
    MsgDispatcher::SendMessage(Framework::GlobalEventType::AdsPlayCallBack, Framework::EventArgs{false});
    FinishVideo(false);
}

// The one place where a request ends. A second call finds pending_ empty and does nothing, so a
// callback runs at most once.
void AdsManager::FinishVideo(bool success) {
    if (!pending_) return;
    // Moved out and cleared before the callback runs, so a callback that asks for another video is
    // not refused because of the one just finished.
    PendingVideo finished = std::move(*pending_);
    pending_.reset();
    if (finished.callBack) finished.callBack(ToText(finished.flag), success);
}

void AdsManager::afterVideo(const std::string& data) {
    const KeyTable table = Util::DataParseOrEmpty(data);
    const std::string videoFlag = table.Get("videoFlag");
    const std::string result = table.Get("result");
    Kelvo::Log::Info("Ads:解析视频回调：videoFlag[" + videoFlag + "] result[" + result + "] ");
    // Without a request id, only the kind and the one request in flight tell
    // a real answer from a duplicate or a late one.
    if (!pending_ || !pending_->awaitingPlatform || videoFlag != ToText(pending_->flag)) {
        CLog::AdsLog("Ads:没有等待中的视频请求，忽略回调 videoFlag[" + videoFlag + "]");
        return;
    }
    GlobalData::IsLookVideo = false;
    // Here "0" means success, whereas the interstitial result further down uses "1" for opened.
    const bool success = result == "0";
    // Only videos the platform confirmed are reported; the shortcuts and the timeout end in
    // FinishVideo without passing here.
    if (success && IsOpenAdsRepory) {
        if (ReportManager* report = ReportManager::Instance()) report->ReportVideo(videoFlag);
    }
    MsgDispatcher::SendMessage(Framework::GlobalEventType::AdsPlayCallBack, Framework::EventArgs{success});
    FinishVideo(success);
}

void AdsManager::setVideoButtonStatus(const std::string& data) {
    const std::string status = Util::DataParseOrEmpty(data).Get("status");
    Kelvo::Log::Info("Ads:收到插件视频按钮状态：status[" + status + "]");
    ZelSDKManager* sdk = ZelSDKManager::Existing();
    if (!sdk || !sdk->IsInstance) return;
    // The status reaches the game only while DesignMode is open and the build is not a version
    // package.
    if (AppSetting::IsVersionPackage || !SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false)) return;
    Kelvo::Log::Info("发送按钮状态到业务层：status[" + status + "]");
    // The button state is a plain yes or no, and only "2" is a yes; listeners of the message below
    // still get the text itself, so "1" and "0" remain distinct for them.
    sdk->ChangeVideoBtnState(status == "2");
    MsgDispatcher::SendMessage(Framework::GlobalEventType::VideoButtonStatus, Framework::EventArgs{status});
}

void AdsManager::showInterstitialResult(const std::string& data) {
    CLog::AdsLog("Ads:收到插屏打开结果回调：" + data);
    const bool opened = Util::DataParseOrEmpty(data).Get("result") == "1";
    // The loop runs over a copy, so a handler may add or drop handlers meanwhile; such a change
    // counts from the next result.
    const auto handlers = m_InterstPlayCallBack;
    for (const auto& [id, handler] : handlers) handler(opened);
}

void AdsManager::showInterstitialClose() {
    CLog::AdsLog("Ads:收到插屏关闭回调");
    const auto handlers = m_InterstCloseCallBack;
    for (const auto& [id, handler] : handlers) handler();
}

// ---- ad removal -----------------------------------------------------------------------------------

int AdsManager::GetRemoveAdsState_Override() {
    if (GetRemoveAdsState() == 1) {
        Kelvo::Log::Info("SDK去广告值为1");
        return 1;
    }
    if (CashDataUtility::SDKCashData().RemoveAdsState == 1) {
        Kelvo::Log::Info("框架去广告值为1");
        return 1;
    }
    return 0;
}

void AdsManager::SetRemoveAds_M() {
    // The saved state is written first and only when it changes, so ads stay off even if the SDK
    // still reports another value afterwards.
    if (CashDataUtility::SDKCashData().RemoveAdsState != 1) {
        CashDataUtility::SDKCashData().RemoveAdsState = 1;
        CashDataUtility::SaveCashData();
    }
    if (GetRemoveAdsState() != 1) SetRemoveAdsStatic();
    else CLog::AdsLog("Ads:已经处于去广告状态了");
}

void AdsManager::SetRestoreAdsStatic_Override() {
    // Both sources have to be reset, as a 1 left in either would keep the ads off.
    SetRestoreAdsStatic();
    CashDataUtility::SDKCashData().RemoveAdsState = 0;
    CashDataUtility::SaveCashData();
}

// ---- dispatched operations ---------------------------------------------------------------------------

void AdsManager::ShowBannerStatic(int pos) {
    // Dispatch gets two ways to do the same thing, one through an ISDK and one through AdsAndroid.
    // An operation added here needs both, with the same arguments.
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.ShowBannerStatic(pos); }, [&] { AdsAndroid::ShowBannerStatic(pos); });
}

void AdsManager::ShowBannerStatic(int pos, bool filterHighMemorySDK) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.ShowBannerStatic(pos, filterHighMemorySDK); },
                                  [&] { AdsAndroid::ShowBannerStatic(pos, filterHighMemorySDK); });
}

void AdsManager::HideBannerStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.HideBannerStatic(); }, [] { AdsAndroid::HideBannerStatic(); });
}

void AdsManager::ShowInterstitialStatic(const std::string& game) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.ShowInterstitialStatic(game); },
                                  [&] { AdsAndroid::ShowInterstitialStatic(game); });
}

bool AdsManager::ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype) {
    // The answer is held in a local so that the log line can show it before it is returned; the
    // other logged queries below work the same way.
    const bool result = ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.ShowInterstitialResult(game, interName, mtype); },
                                                      [&] { return AdsAndroid::ShowInterstitialResult(game, interName, mtype); });
    CLog::AdsLog("调用代理层showInterstitialResult:game[" + game + "]interName[" + interName + "]mtype[" + mtype +
                 "] 结果为:[" + TrueFalse(result) + "]");
    return result;
}

bool AdsManager::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
    const bool result = ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsInterstitialReadyStatic(game, mtype); },
                                                      [&] { return AdsAndroid::IsInterstitialReadyStatic(game, mtype); });
    CLog::AdsLog("调用代理层isInterstitialReadyStatic:game[" + game + "]mtype[" + mtype + "] 结果为:[" + TrueFalse(result) + "]");
    return result;
}

bool AdsManager::IsShowVideoStatic() {
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.IsShowVideoStatic(); },
                                         [] { return AdsAndroid::IsShowVideoStatic(); });
}

bool AdsManager::IsVideoReadyStatic() {
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.IsVideoReadyStatic(); },
                                         [] { return AdsAndroid::IsVideoReadyStatic(); });
}

bool AdsManager::IsVideoDefaultShowStatic() {
    // AdsAndroid has no counterpart for this question, so the Android branch answers false
    // directly.
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.IsVideoDefaultShowStatic(); }, [] { return false; });
}

void AdsManager::ShowVideoStatic(int flag) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.ShowVideoStatic(flag); }, [&] { AdsAndroid::ShowVideoStatic(flag); });
}

void AdsManager::RequestVideoStatic(int flag) {
    ZelSDKManager::Dispatch<void>([&](ISDK& sdk) { sdk.RequestVideoStatic(flag); },
                                  [&] { AdsAndroid::RequestVideoStatic(flag); });
    CLog::AdsLog("调用代理层requestVideoStatic:flag[" + std::to_string(flag) + "]");
}

bool AdsManager::IsCustomVideoReadyStatic(int flag) {
    const bool result = ZelSDKManager::Dispatch<bool>([&](ISDK& sdk) { return sdk.IsCustomVideoReadyStatic(flag); },
                                                      [&] { return AdsAndroid::IsCustomVideoReadyStatic(flag); });
    CLog::AdsLog("调用代理层isCustomVideoReadyStatic:flag[" + std::to_string(flag) + "] 结果为:[" + TrueFalse(result) + "]");
    return result;
}

int AdsManager::GetVideoStatus() {
    return ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.GetVideoStatus(); }, [] { return AdsAndroid::GetVideoStatus(); });
}

int AdsManager::GetRemoveAdsState() {
    // The SDK's own state, without the saved one.
    return ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.GetRemoveAdsState(); },
                                        [] { return AdsAndroid::GetRemoveAdsState(); });
}

void AdsManager::SetRemoveAdsStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.SetRemoveAdsStatic(); }, [] { AdsAndroid::SetRemoveAdsStatic(); });
}

void AdsManager::SetRestoreAdsStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.SetRestoreAdsStatic(); }, [] { AdsAndroid::SetRestoreAdsStatic(); });
}

bool AdsManager::IsOpenRemoveAds() {
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.IsOpenRemoveAds(); }, [] { return AdsAndroid::IsOpenRemoveAds(); });
}

void AdsManager::SetRemoveVideoAdsStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.SetRemoveVideoAdsStatic(); },
                                  [] { AdsAndroid::SetRemoveVideoAdsStatic(); });
    CLog::AdsLog("调用代理层setRemoveVideoAdsStatic:");
}

// Kept apart from the general removal state: a 1 here does not stop banners or interstitials.
int AdsManager::GetRemoveVideoAdsState() {
    const int state = ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.GetRemoveVideoAdsState(); },
                                                   [] { return AdsAndroid::GetRemoveVideoAdsState(); });
    CLog::AdsLog("调用代理层getRemoveVideoAdsState: 结果为:[" + std::to_string(state) + "]");
    return state;
}

void AdsManager::SetRestoreVideoAdsStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.SetRestoreVideoAdsStatic(); },
                                  [] { AdsAndroid::SetRestoreVideoAdsStatic(); });
    CLog::AdsLog("调用代理层setRestoreVideoAdsStatic:");
}

float AdsManager::GetBannerSizeScale(int pos) {
    return ZelSDKManager::Dispatch<float>([&](ISDK& sdk) { return sdk.GetBannerSizeScale(pos); },
                                          [&] { return AdsAndroid::GetBannerSizeScale(pos); });
}

bool AdsManager::DelayShowBigAdsStatic() {
    return ZelSDKManager::Dispatch<bool>([](ISDK& sdk) { return sdk.DelayShowBigAdsStatic(); },
                                         [] { return AdsAndroid::DelayShowBigAdsStatic(); });
}

void AdsManager::RequestGameOverBigAdsStatic() {
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.RequestGameOverBigAdsStatic(); },
                                  [] { AdsAndroid::RequestGameOverBigAdsStatic(); });
}

// Also the source of the DrawVideo switch set in RegisterFunctions, so each look at that switch
// asks the platform again and writes a log line.
int AdsManager::GetDrawVideoButtonStatusStatic() {
    const int status = ZelSDKManager::Dispatch<int>([](ISDK& sdk) { return sdk.GetDrawVideoButtonStatusStatic(); },
                                                    [] { return AdsAndroid::GetDrawVideoButtonStatusStatic(); });
    CLog::AdsLog("调用代理层getDrawVideoButtonStatusStatic: 结果为:[" + std::to_string(status) + "]");
    return status;
}

void AdsManager::ShowDrawVideoStatic() {
    // Runs as the DrawVideo action without testing the status itself; that is left to the switch's
    // source.
    ZelSDKManager::Dispatch<void>([](ISDK& sdk) { sdk.ShowDrawVideoStatic(); }, [] { AdsAndroid::ShowDrawVideoStatic(); });
    CLog::AdsLog("调用代理层showDrawVideoStatic:");
}

} // namespace ZelSDK
