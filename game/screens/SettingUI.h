#pragma once
// SettingUI — the settings panel: switches for sound effects, music and
// vibration, the player's name with a button that draws a new one (free the
// first time, then for gold), the country code, and the platform SDK's
// function buttons (share, privacy consent, feedback, privacy policy, user
// agreement), each shown only while the SDK reports it open.
//
// The switches write the saved settings at once (GlobalData) and tell the
// sounds playing through "GlobalVolumeChange"; the screen keeps no state of
// its own. A volume set elsewhere to a value between off and on is left as
// it is by its switch.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Button;
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class SettingUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", SettingUI)

    SettingUI();

    // The value a switch gives a volume: on (above 0.99) goes to 0, off
    // (below 0.01) to 1, anything between stays.
    static float ToggledVolume(float volume);
    // A mark pair: which of off and on shows for a volume (exactly 0.01 shows neither).
    static bool ShowsOff(float volume) { return volume < 0.01f; }
    static bool ShowsOn(float volume) { return volume > 0.01f; }

    void Refresh() override {}
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void OnSound();
    void OnMusic();
    void OnVibrate();
    void OnRandomName();
    void OnClose();
    void ShowMarks();
    void ShowName();
    void ShowSkins();
    void BindSdkButtons();
    void OnUserNameChange(const Framework::EventArgs*);

    Kelvo::Button* btn_sound = nullptr;
    Kelvo::Button* btn_vibrate = nullptr;
    Kelvo::Button* btn_music = nullptr;
    Kelvo::Button* btn_exit = nullptr;
    Kelvo::Button* btn_randomName = nullptr;
    Kelvo::Button* btn_share = nullptr;
    Kelvo::Button* btn_gdpr = nullptr;
    Kelvo::Button* btn_feedback = nullptr;
    Kelvo::Button* btn_privacy = nullptr;
    Kelvo::Button* btn_agreement = nullptr;
    Kelvo::SceneObject* img_MuteState = nullptr;
    Kelvo::SceneObject* img_UnmuteState = nullptr;
    Kelvo::SceneObject* img_VibrateState = nullptr;
    Kelvo::SceneObject* img_UnVibrateState = nullptr;
    Kelvo::SceneObject* img_noMusic = nullptr;
    Kelvo::SceneObject* img_music = nullptr;
    Kelvo::Text* txt_playerName = nullptr;
    Kelvo::Text* txt_randomCost = nullptr;
    Kelvo::Text* txt_area = nullptr;
    Kelvo::Image* img_head = nullptr;
    Kelvo::Image* img_headFrame = nullptr;
    Kelvo::SceneObject* root = nullptr;
    Kelvo::Image* img_mask = nullptr;
    bool closing_ = false;
};

inline const bool kSettingUIRegistered = Framework::UIScreenTable::Register<SettingUI>();

} // namespace Proj_vemt::UI::MainMenu
