/*
 * Fits the shared video button to a UI screen: it takes taps from the object's Button, reports its
 * showing when enabled and binds itself to the ad switch. Awake reads the row, and OnEnable, Start
 * and ResetVideoBtnData act on it, hiding the object when the switch is off or the row is missing.
 * A Condition row is never bound here; its visibility comes from CheckCanShowVideo.
 */
#include "sdk/ads/UIVideoBtn.h"

#include "framework/log/CLog.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/bridge/SDKExtension.h"
#include "sdk/bridge/ZelSDKManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace Framework::Tools {

KELVO_REGISTER_COMPONENT_AS(UIVideoBtn, "UIVideoBtn")

using ZelSDK::SDKExtension;
using ZelSDK::SDKOpenFunction;

namespace {

VideoBtnBase::PlayCooldown& ClassCooldown() {
    static VideoBtnBase::PlayCooldown cooldown;
    return cooldown;
}

} // namespace

VideoBtnBase::PlayCooldown& UIVideoBtn::playCooldown() { return ClassCooldown(); }

void UIVideoBtn::ResetPlayCooldown() { ClassCooldown() = {}; }

void UIVideoBtn::Awake() {
    ReadVideoBtnData();
    // A tap reaches the object's Button, not this component: the Button's
    // click plays the video.
    if (auto* button = GetComponent<Kelvo::Button>())
        button->onClick.AddListener([self = Kelvo::ObjectRef<UIVideoBtn>(this)] {
            // The Button may still hold this listener after the component is gone, so it goes
            // through a handle.
            if (UIVideoBtn* live = self.get()) live->OnPointerClick();
        });
    if (!videoBtnData_ || videoBtnData_->showType == SDK::BtnShowType::Condition) sceneObject()->SetActive(false);
}

void UIVideoBtn::OnEnable() {
    // Real time: at time scale 0 a game-time guard would never open again.
    const double now = Kelvo::Time::unscaledTime();
    // Keeps quick toggling from repeating the show reports: enabled at 10.0 the guard ends at
    // 10.5, so enabling again at 10.3 does nothing.
    if (now < enableGuardEnd) {
        CLog::Log("激励视频多次激活，CD未好");
        return;
    }
    enableGuardEnd = now + 0.5;
    if (isAdsVideoOpen && videoBtnData_) {
        if (AutoCallBtnShow) VideoBtnShow(true);
        // A Condition row is left out because ShowForRow counts its showing itself.
        if (videoBtnData_->showType != SDK::BtnShowType::Condition) StartShowReport(1.0f);
    } else {
        sceneObject()->SetActive(false);
    }
}

void UIVideoBtn::Start() {
    if (isAdsVideoOpen && videoBtnData_ && videoBtnData_->showType != SDK::BtnShowType::Condition) BindToSwitch();
    else sceneObject()->SetActive(false);
}

void UIVideoBtn::BindToSwitch() {
    // Start and ResetVideoBtnData both come here, so the flag keeps the button from being bound
    // twice. The readiness check runs each time, as a new row needs the current state.
    if (!bound_) {
        bound_ = true;
        SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, this);
    }
    ZelSDK::ZelSDKManager::Instance()->CheckVideoIsReady();
}

void UIVideoBtn::SetButtonState(BtnState state) {
    // Without a row a state from outside is ignored, so it cannot bring back a button that was
    // hidden for lacking one.
    if (!videoBtnData_) return;
    ShowState(state);
}

bool UIVideoBtn::CheckCanShowVideo() {
    ReadVideoBtnData();
    return ShowForRow();
}

void UIVideoBtn::ResetVideoBtnData(int id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    // The id has to be set first, because the lookup uses videoID.
    ReadVideoBtnData();
    if (!isAdsVideoOpen || !videoBtnData_) {
        sceneObject()->SetActive(false);
        return;
    }
    // A valid row brings the button back, following the platform's state.
    if (videoBtnData_->showType != SDK::BtnShowType::Condition) {
        sceneObject()->SetActive(true);
        BindToSwitch();
    }
}

void UIVideoBtn::PlayClickSound() {
    if (videoBtnData_ && videoBtnData_->AudioId != -1) VideoBtnBase::PlayClickSound();
}

void UIVideoBtn::OnPointerClick() {
    // The listeners are passed in rather than called here, so a tap rejected by a cooldown does
    // not reach them.
    ClickVideo([this] { InvokeClickListeners(); });
}

} // namespace Framework::Tools
