#pragma once
// Framework::Tools::UIVideoBtn — the rewarded-video button of the screens.
// It binds itself to the AdsVideo switch, so the SDK manager sets its state
// from the platform's video state: Hide, ActiveNotClick (a click only shows
// the no-ad toast) or Active (a click starts a video).
#include "engine/io/Record.h"
#include "sdk/ads/VideoBtnBase.h"

namespace Framework::Tools {

class UIVideoBtn : public VideoBtnBase {
public:
    // A template names the row of "VideoBtnConfig" it plays for.
    KELVO_FIELDS(UIVideoBtn, videoID, AutoCallBtnShow)

    // The class-wide play cooldown back to off (a new run, tests).
    static void ResetPlayCooldown();

    void SetButtonState(BtnState state) override;
    bool CheckCanShowVideo() override;
    void ResetVideoBtnData(int id) override;
    void OnPointerClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    PlayCooldown& playCooldown() override;
    // No sound for the id -1.
    void PlayClickSound() override;

private:
    void BindToSwitch();

    double enableGuardEnd = 0; // real time
    bool bound_ = false;
};

} // namespace Framework::Tools
