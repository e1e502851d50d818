#pragma once
// Framework::Tools::VideoBtnBase — what the two rewarded-video buttons share:
// their row of the video-button table, the show reports (Create, then Ready),
// the click with its 1 s click cooldown and the class-wide 5 s play cooldown,
// the video request and the reward reports. UIVideoBtn and ModelVideoBtn add
// how they are clicked and how they follow the platform's video state.
// Cooldowns run on real time, so a paused game (time scale 0) still lets
// the player click.
#include "sdk/ads/VideoBtnData.h"
#include "sdk/ads/VideoBtnEvent.h"
#include "sdk/bridge/FunctionButton.h"
#include "sdk/bridge/IZelVideoBtn.h"

#include <functional>
#include <optional>
#include <string>

namespace Framework::Tools {

using SDK::BtnState;
enum class BtnReportState { None = 0, Create = 1, Ready = 2 };

class VideoBtnBase : public ZelSDK::FunctionButton, public SDK::IZelVideoBtn {
public:
    // The play cooldown shared by every button of one class.
    struct PlayCooldown {
        bool isPlayCooldown = false;
        double playCooldownEnd = 0;
    };

    // Plays a click sound by audio id; the audio layer plugs in here.
    static void SetClickSoundPlayer(std::function<void(int audioId)> player);

    // ---- for screens --------------------------------------------------------------
    void AddVideoBtnEvent(std::function<void(bool)> listener);
    void AddVideoPlayCallBack(std::function<void(bool)> listener);
    void RemoveVideoBtnListeners();
    void SetVideoBtnData(const std::string& reportName, const std::string& param1, const std::string& param2);
    virtual bool CheckCanShowVideo() = 0;
    virtual void ResetVideoBtnData(int id) = 0;

    // ---- IZelVideoBtn ----------------------------------------------------------------
    void VideoBtnShow(bool shown) override;

    // ---- state --------------------------------------------------------------------------
    int videoID = 0;
    bool AutoCallBtnShow = true;
    BtnState ButtonState() const { return buttonState_; }
    BtnReportState btnReportState() const { return btnReportState_; }
    const std::optional<SDK::VideoBtnData>& videoBtnData() const { return videoBtnData_; }

protected:
    virtual PlayCooldown& playCooldown() = 0;

    virtual void OnClickStateChanged(bool notClickable) {}
    virtual void OnReportLabelEmpty() {}
    // Plays the row's sound, whatever its id.
    virtual void PlayClickSound();
    // Whether a finished video may restart the show reports on this button.
    virtual bool CanRestartShowReports() const;

    void ReadVideoBtnData();
    void SetState(BtnState state) { buttonState_ = state; }
    // Records the state and shows, hides or greys the button to match.
    void ShowState(BtnState state);
    // Whether the row lets a video be offered now; a row shown only while a
    // video is ready follows the platform's readiness.
    bool ShowForRow();
    void MarkCreate();
    void MarkReady();
    void StartShowReport(float seconds);
    // The click, up to and without the button's own listeners (runListeners
    // runs them at their place in the order).
    void ClickVideo(const std::function<void()>& runListeners);
    void Update() override;
    void OnDestroy() override;

    bool isAdsVideoOpen = true;
    std::optional<SDK::VideoBtnData> videoBtnData_;
    std::string reportName, videoParam1, videoParam2;
    bool hasCustomReportData = false;
    bool isDestroyed = false;

private:
    Kelvo::Routine ShowReportRoutine(float seconds);
    void OnVideoFinished(const std::string& videoFlag, bool success);
    void ReportVideoReward();

    std::optional<SDK::VideoBtnEvent> videoBtnEvent;
    std::optional<SDK::VideoBtnEvent> videoPlayEvent;
    BtnState buttonState_ = BtnState::Hide;
    BtnReportState btnReportState_ = BtnReportState::None;
    bool isClickCooldown = false;
    double clickCooldownEnd = 0;
};

} // namespace Framework::Tools
