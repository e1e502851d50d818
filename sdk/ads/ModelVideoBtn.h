#pragma once
// Framework::Tools::ModelVideoBtn — a rewarded-video button on a clickable
// scene object. It follows the platform's "VideoButtonStatus" messages
// itself ("0" hidden, "1" shown but not clickable, "2" ready), also after
// it was hidden.
#include "framework/core/AnyValue.h"
#include "sdk/ads/VideoBtnBase.h"

namespace Framework::Tools {

class ModelVideoBtn : public VideoBtnBase {
public:
    bool UseThisMousDwon = true;

    // The class-wide play cooldown back to off (a new run, tests).
    static void ResetPlayCooldown();

    void SetButtonState(BtnState state) override;
    bool CheckCanShowVideo() override;
    void ResetVideoBtnData(int id) override;
    // The engine's mouse-up-as-button on the object's collider.
    void OnMouseUpAsButton();
    void ClickVideoBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    PlayCooldown& playCooldown() override;

private:
    void OnVideoButtonStatus(const EventArgs* args);
    void StopListening();

    bool listening_ = false;
};

} // namespace Framework::Tools
