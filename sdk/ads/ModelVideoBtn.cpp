/*
 * Drives a scene-object button from platform messages and hands its clicks to the base class.
 * Awake reads the row and hides the object if there is none or its show type is Condition. For the
 * other rows Start subscribes to the status messages and sets a first state, while a Condition row
 * waits for CheckCanShowVideo. OnDestroy must end the subscription before the base tears down.
 */
#include "sdk/ads/ModelVideoBtn.h"

#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "sdk/ads/VideoBtnManager.h"
#include "sdk/bridge/SDKExtension.h"

namespace Framework::Tools {

using ZelSDK::SDKExtension;
using ZelSDK::SDKOpenFunction;

namespace {

VideoBtnBase::PlayCooldown& ClassCooldown() {
    static VideoBtnBase::PlayCooldown cooldown; // its own, apart from the UI buttons'
    return cooldown;
}

} // namespace

// The base class reads and releases the cooldown through this override, so one started video
// blocks every button of this class.
VideoBtnBase::PlayCooldown& ModelVideoBtn::playCooldown() { return ClassCooldown(); }

void ModelVideoBtn::ResetPlayCooldown() { ClassCooldown() = {}; }

void ModelVideoBtn::Awake() {
    ReadVideoBtnData();
    if (!videoBtnData_ || videoBtnData_->showType == SDK::BtnShowType::Condition) sceneObject()->SetActive(false);
}

void ModelVideoBtn::Start() {
    if (!isAdsVideoOpen || !videoBtnData_ || videoBtnData_->showType == SDK::BtnShowType::Condition) return;
    MsgDispatcher::AddEventListener(Framework::GlobalEventType::VideoButtonStatus, {this, &ModelVideoBtn::OnVideoButtonStatus});
    listening_ = true;
    // The first state is asked for directly, since a status sent before the subscription would not
    // have reached this button.
    SetButtonState(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true) ? BtnState::Active
                                                                             : BtnState::ActiveNotClick);
}

void ModelVideoBtn::OnDestroy() {
    StopListening();
    VideoBtnBase::OnDestroy();
}

// The flag is set only once Start has subscribed, so this does nothing for a button whose Start
// returned early, and a second call is harmless. A listener left behind would be called on a
// destroyed button.
void ModelVideoBtn::StopListening() {
    if (!listening_) return;
    listening_ = false;
    MsgDispatcher::RemoveEventListener(Framework::GlobalEventType::VideoButtonStatus, {this, &ModelVideoBtn::OnVideoButtonStatus});
}

// A status other than the three known texts leaves the button in its present state.
void ModelVideoBtn::OnVideoButtonStatus(const EventArgs* args) {
    if (!args || args->empty()) return;
    const std::string status = (*args)[0].ToString();
    if (status == "0") {
        SetButtonState(BtnState::Hide);
    } else if (status == "1") {
        SetButtonState(BtnState::ActiveNotClick);
    } else if (status == "2") {
        SetButtonState(BtnState::Active);
    }
}

void ModelVideoBtn::SetButtonState(BtnState state) {
    ShowState(state);
}

bool ModelVideoBtn::CheckCanShowVideo() {
    return ShowForRow();
}

void ModelVideoBtn::ResetVideoBtnData(int id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    isAdsVideoOpen = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true);
    const SDK::VideoBtnData* row = SDK::VideoBtnManager::GetVideoBtnData(id);
    videoBtnData_ = row ? std::optional<SDK::VideoBtnData>(*row) : std::nullopt;
    if (!isAdsVideoOpen || !videoBtnData_) sceneObject()->SetActive(false);
}

void ModelVideoBtn::OnMouseUpAsButton() {
    // The flag turns off the collider's click only; a direct call of ClickVideoBtn still works.
    if (!UseThisMousDwon) return;
    Kelvo::Log::Info("点击OnMouseDown");
    ClickVideoBtn();
}

// There are no click listeners of its own to run, and ClickVideo skips an empty function.
void ModelVideoBtn::ClickVideoBtn() { ClickVideo({}); }

} // namespace Framework::Tools
