#pragma once
// GameMainUI — the combo level HUD: level number, stars won in the level, a
// level countdown, a combo bar with its caption, the match and resort prop
// buttons with their stocks (a rewarded video in place of an empty one),
// settings and GM. No level flow opens it; a test build opens it with F9
// (DevScreens).
//
// Countdown: idle (timerId -1) or running. StartTiming runs it only once the
// player has made an operation in the level; AddReviveTime always does. The
// combo bar pauses and resumes with the countdown.
#include "engine/tween/TweenTypes.h"
#include "game/screens/ScreenListeners.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"


namespace Kelvo {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class GameMainUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", GameMainUI)

    GameMainUI();
    ~GameMainUI() override;

    void Refresh() override {}
    void RefreshUI();
    void RecycleUI();
    void RefreshFingerAni() {}

    bool IsTiming() const { return isTiming; }
    int CurCombo() const { return curCombo; }
    int RemainSeconds() const { return remainSeconds; }
    bool HasComboTween() const { return comboTween != nullptr; }

    void StartTiming();
    void StopTiming();
    void AddReviveTime();

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    using Handler = ScreenListeners<GameMainUI>::Handler;

    void RegistClickEvent();
    void BindVideo(Kelvo::SceneObject* button, int prop);
    void UseProp(int prop);
    void WriteLevel();
    void RefreshPropCount();
    void ComboStep();
    void ResetCombo();
    void KillComboTween();
    void RunCountdown();
    void WriteTime();
    void Listen(const char* name, Handler handler) { listening.Listen(this, name, handler); }

    void OnCleanMatchFood(const Framework::EventArgs*);
    void OnLevelStateChange(const Framework::EventArgs*);
    void OnPropChanged(const Framework::EventArgs*);
    void OnFirstOperate(const Framework::EventArgs*) {}
    void OnGamePause(const Framework::EventArgs*);

    int curCombo = 0;
    Kelvo::TweenPtr comboTween;
    int remainSeconds = 0;
    bool isTiming = false;
    int timerId = -1;
    ScreenListeners<GameMainUI> listening;

    Kelvo::Text* txt_level = nullptr;
    Kelvo::Text* txt_star_num = nullptr;
    Kelvo::Text* txt_time_count = nullptr;
    Kelvo::Button* btn_setting = nullptr;
    Kelvo::Button* btn_matchProp = nullptr;
    Kelvo::Button* btn_resortProp = nullptr;
    Kelvo::Text* txt_matchPropCount = nullptr;
    Kelvo::Text* txt_rezePropCount = nullptr;
    Kelvo::Image* img_combo_fill = nullptr;
    Kelvo::SceneObject* objAdMatchProp = nullptr;
    Kelvo::SceneObject* btn_matchPropAD = nullptr;
    Kelvo::SceneObject* objAdResortProp = nullptr;
    Kelvo::SceneObject* btn_resortPropAd = nullptr;
    Kelvo::Text* txt_combo = nullptr;
    Kelvo::RectTransform* finger = nullptr;
    Kelvo::Button* GMButton = nullptr;
};

inline const bool kGameMainUIRegistered = Framework::UIScreenTable::Register<GameMainUI>();

} // namespace Proj_vemt::UI::MainMenu
