/*
 * Carries a video button from its configuration row to the reward report. ReadVideoBtnData copies
 * the row and the report texts, ShowState and ShowForRow set the visible state, and ClickVideo
 * passes two cooldowns before it asks AdsManager for a video. The answer returns through
 * OnVideoFinished, which reports it and then tells the screen. Update releases the cooldowns: one
 * belongs to the button, the other comes from playCooldown() and is shared as the subclass
 * decides.
 */
#include "sdk/ads/VideoBtnBase.h"

#include "framework/log/CLog.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/report/ReportManager.h"

#include <cstdio>

namespace Framework::Tools {

using ZelSDK::SDKExtension;
using ZelSDK::SDKOpenFunction;

namespace {

// One player serves all buttons; until it is set, clicks are silent.
std::function<void(int)>& soundPlayer() {
    static std::function<void(int)> player;
    return player;
}

ZelSDK::ReportManager* Reports() { return ZelSDK::ReportManager::Instance(); }

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

} // namespace

void VideoBtnBase::SetClickSoundPlayer(std::function<void(int)> player) { soundPlayer() = std::move(player); }

// ---- for screens ----------------------------------------------------------------------------

void VideoBtnBase::AddVideoBtnEvent(std::function<void(bool)> listener) {
    if (!videoBtnEvent) videoBtnEvent.emplace();
    videoBtnEvent->AddListener(std::move(listener));
}

void VideoBtnBase::AddVideoPlayCallBack(std::function<void(bool)> listener) {
    if (!videoPlayEvent) videoPlayEvent.emplace();
    videoPlayEvent->AddListener(std::move(listener));
}

void VideoBtnBase::RemoveVideoBtnListeners() {
    if (videoBtnEvent) videoBtnEvent->RemoveAllListeners();
    if (videoPlayEvent) videoPlayEvent->RemoveAllListeners();
}

void VideoBtnBase::SetVideoBtnData(const std::string& name, const std::string& param1, const std::string& param2) {
    reportName = name;
    videoParam1 = param1;
    videoParam2 = param2;
    // From here on ReadVideoBtnData leaves the three texts alone, even when it reads another row.
    hasCustomReportData = true;
}

// ---- row and reports ----------------------------------------------------------------------------

void VideoBtnBase::ReadVideoBtnData() {
    // Read afresh: the platform's switch may have changed since another
    // button read it, with no status message to say so.
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true);
    // The row is read also when the screen set its own report texts: without
    // it the button would hide itself for good.
    const SDK::VideoBtnData* row = SDK::VideoBtnManager::GetVideoBtnData(videoID);
    // A copy is kept, so the button does not depend on how long the table's row lives. No row
    // means an empty value, and ClickVideo then does nothing.
    videoBtnData_ = row ? std::optional<SDK::VideoBtnData>(*row) : std::nullopt;
    if (videoBtnData_ && !hasCustomReportData) {
        reportName = videoBtnData_->ReportLable;
        videoParam1 = videoBtnData_->Video_param1;
        videoParam2 = videoBtnData_->Video_param2;
    }
}

void VideoBtnBase::ShowState(BtnState state) {
    SetState(state);
    switch (state) {
    case BtnState::Active:
        sceneObject()->SetActive(true);
        OnClickStateChanged(false);
        // Ready is counted only after a create that has not been answered yet, so repeated Active
        // states count once. A button that turns Active before its create is counted later by
        // ShowReportRoutine.
        if (btnReportState() == BtnReportState::Create) MarkReady();
        break;
    case BtnState::ActiveNotClick:
        sceneObject()->SetActive(true);
        OnClickStateChanged(true);
        break;
    case BtnState::Hide:
        sceneObject()->SetActive(false);
        break;
    }
}

// Rows other than Condition are only answered and left unchanged. For a Condition row each call
// counts a new create, then either shows the button and counts it ready, or hides it and returns
// false.
bool VideoBtnBase::ShowForRow() {
    if (!isAdsVideoOpen || !videoBtnData_) return false;
    if (videoBtnData_->showType != SDK::BtnShowType::Condition) return true;
    MarkCreate();
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true);
    sceneObject()->SetActive(ready);
    SetState(ready ? BtnState::Active : BtnState::ActiveNotClick);
    if (!ready) return false;
    MarkReady();
    return true;
}

// The report state moves on even without a report manager, so the steps that depend on it work the
// same.
void VideoBtnBase::MarkCreate() {
    if (auto* reports = Reports()) reports->TrackVideo(1);
    btnReportState_ = BtnReportState::Create;
}

void VideoBtnBase::MarkReady() {
    if (auto* reports = Reports()) reports->TrackVideo(2);
    btnReportState_ = BtnReportState::Ready;
}

void VideoBtnBase::StartShowReport(float seconds) { StartRoutine(ShowReportRoutine(seconds)); }

Kelvo::Routine VideoBtnBase::ShowReportRoutine(float seconds) {
    co_await Kelvo::WaitForSeconds(seconds);
    MarkCreate();
    // If no video is ready yet, the state stays at Create and a later ShowState with Active counts
    // the ready.
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false)) MarkReady();
}

void VideoBtnBase::VideoBtnShow(bool shown) {
    // Without an ads manager the button counts as having no ad, so a shown button reports no-ads
    // instead of show.
    ZelSDK::AdsManager* ads = ZelSDK::AdsManager::Instance();
    const bool ready = ads && ads->isVideoReady();
    auto* reports = Reports();
    if (!reports) return;
    if (!shown) reports->NewReportVideoUnable(reportName);
    else if (ready) reports->NewReportVideoShow(reportName, videoParam1, videoParam2);
    else reports->NewReportVideoNoAds(reportName);
}

// ---- click -------------------------------------------------------------------------------------------

void VideoBtnBase::PlayClickSound() {
    if (videoBtnData_ && soundPlayer()) soundPlayer()(videoBtnData_->AudioId);
}

void VideoBtnBase::ClickVideo(const std::function<void()>& runListeners) {
    if (!videoBtnData_) return;
    PlayClickSound();
    const double now = Kelvo::Time::unscaledTime();
    PlayCooldown& play = playCooldown();
    if (play.isPlayCooldown) {
        CLog::Log("目前正处于视频播放CD中:" + Seconds(play.playCooldownEnd - now));
        return;
    }
    if (isClickCooldown) {
        CLog::Log("目前正处于视频点击CD中" + Seconds(clickCooldownEnd - now));
        return;
    }
    isClickCooldown = true;
    clickCooldownEnd = now + 1.0;
    if (auto* reports = Reports()) {
        reports->TrackVideo(3);
        reports->NewReportVideoClick(reportName, videoParam1, videoParam2);
    }
    // Taken before the listeners run, as they may change the state: they are told the same value
    // that decides below whether a video starts.
    const bool active = buttonState_ == BtnState::Active;
    if (videoBtnEvent) videoBtnEvent->Invoke(active);
    if (runListeners) runListeners();
    if (!active) return;
    // Set before the request, because AdsManager may answer at once. A refused request therefore
    // costs the full 5 seconds too.
    play.isPlayCooldown = true;
    play.playCooldownEnd = now + 5.0;
    if (auto* reports = Reports()) reports->NewReportVideoPlay(reportName, videoParam1, videoParam2);
    ZelSDK::AdsManager* ads = ZelSDK::AdsManager::Instance();
    if (!ads) return;
    // The button may be gone when the answer comes: reach it through a handle.
    Kelvo::ObjectRef<VideoBtnBase> self(this);
    ads->ShowVide(videoBtnData_->videFlag(), [self](const std::string& videoFlag, bool success) {
        if (VideoBtnBase* button = self.get()) button->OnVideoFinished(videoFlag, success);
    });
}

// The answer can arrive while the button is being destroyed or is hidden; a report routine must
// not be started then.
bool VideoBtnBase::CanRestartShowReports() const {
    return !isDestroyed && !destroyRequested() && sceneObject()->activeInHierarchy();
}

void VideoBtnBase::OnVideoFinished(const std::string&, bool success) {
    if (videoBtnData_ && videoBtnData_->showType == SDK::BtnShowType::MultipleShow) {
        // A MultipleShow row begins a new round of create and ready after each video, won or
        // failed. Other rows keep their report state.
        btnReportState_ = BtnReportState::None;
        if (CanRestartShowReports()) StartShowReport(1.0f);
    }
    if (success) ReportVideoReward();
    else if (auto* reports = Reports()) reports->NewReportVideoFail(reportName, videoParam1, videoParam2);
    // The screen is told last, so the reports are already sent whatever its listener does with the
    // button.
    if (videoPlayEvent) videoPlayEvent->Invoke(success);
}

// Sends the success report and then two events built from the flag. With flag 1 and a game named
// "abc" they are "videoalive" with "abc", and "videoalive_abc" with the row's label. The label is
// the row's own, even when the screen set another report name; if it is empty, OnReportLabelEmpty
// replaces the second event.
void VideoBtnBase::ReportVideoReward() {
    auto* reports = Reports();
    if (!reports || !videoBtnData_) return;
    reports->NewReportVideoSuccess(reportName, videoParam1, videoParam2);
    const std::string& game = AppSetting::DodeZazuName();
    std::string key, second;
    switch (static_cast<int>(videoBtnData_->videFlag())) {
    case 2: key = "videounlock"; break;
    case 1: key = "videoalive"; break;
    case 0: key = "videoreward"; break;
    default: break;
    }
    if (!key.empty()) second = key + "_" + game;
    reports->ReportEvent(key, game, 1);
    if (videoBtnData_->ReportLable.empty()) OnReportLabelEmpty();
    else reports->ReportEvent(second, videoBtnData_->ReportLable, 1);
}

// ---- frame and teardown ---------------------------------------------------------------------------------

void VideoBtnBase::Update() {
    // The time must be past the end, so a click at exactly the end is still rejected. The shared
    // cooldown is released by whichever of its buttons updates first after that.
    const double now = Kelvo::Time::unscaledTime();
    if (isClickCooldown && now > clickCooldownEnd) isClickCooldown = false;
    PlayCooldown& play = playCooldown();
    if (play.isPlayCooldown && now > play.playCooldownEnd) play.isPlayCooldown = false;
}

void VideoBtnBase::OnDestroy() {
    // Marks the button for CanRestartShowReports before the events are dropped along with whatever
    // their listeners hold.
    isDestroyed = true;
    videoBtnEvent.reset();
    videoPlayEvent.reset();
}

} // namespace Framework::Tools
