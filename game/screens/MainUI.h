#pragma once
// MainUI — the level HUD: level number, gold, the level's target rows, the
// progress bar with its reward milestones, the prop buttons, restart, and
// the entries to settings, sign-in, challenge and GM. Opened once by the
// loading screen and kept open; it rebuilds itself whenever a level starts
// ("LevelChange"). Its play group "objGame" shows once the home screen closes.
#include "engine/tween/TweenTypes.h"
#include "game/screens/ProgressMilestones.h"
#include "game/screens/ScreenListeners.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvo {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Kelvo

namespace Proj_vemt {
struct LevelConfig;
}

namespace Proj_vemt::UI::MainMenu {

class TargetItem;

class MainUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", MainUI)

    static constexpr float propPressedScale = 1.2f;
    // Distance between the centres of two target rows.
    static constexpr float targetSpacing = 122;

    MainUI();
    ~MainUI() override;

    // Whether a sign-in reward waits; the sign-in feature installs it.
    static void SetSignInWaiting(std::function<bool()> source);

    void Refresh() override {}
    void Dispose() override;
    void DestroySelf() {}

    float progressLength = 448;
    std::vector<std::unique_ptr<TargetItem>> targetItems;
    // Milestones handed out in the running level (lastRewardIndex inside).
    ProgressMilestones milestones;

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    using Handler = ScreenListeners<MainUI>::Handler;

    // The level row whose milestones the bar shows.
    static const LevelConfig* ProgressRow();

    void WriteLevel();
    // The target panel waits for the end of level 1's tutorial.
    void ShowTargets();
    void WriteGold();
    void Build();
    void ClearTargets();
    // Shows the progress bar when the level has milestones; their number.
    int ShowProgressBar();
    void BuildMarkers();
    void RefreshProgress();
    void RefreshSignIn();
    void Listen(const char* name, Handler handler);

    void OnRefreshTarget(const Framework::EventArgs*);
    void OnLevelChange(const Framework::EventArgs*);
    void OnEndHint(const Framework::EventArgs*);
    void OnEndMove(const Framework::EventArgs*);
    void OnRefreshUserItem(const Framework::EventArgs*);
    void OnCloseHomeUI(const Framework::EventArgs*);
    void OnRefreshSignIn(const Framework::EventArgs*);
    // The debugger turned on (a release build's test gesture allowed): the GM entry shows.
    void OnGMWindowShow(const Framework::EventArgs*);
    void OnEndGuide(const Framework::EventArgs*);

    Kelvo::Button* btnSet = nullptr;
    Kelvo::Text* txtLevel = nullptr;
    Kelvo::Text* txtGold = nullptr;
    Kelvo::Button* btnSign = nullptr;
    Kelvo::Button* btnChallenge = nullptr;
    Kelvo::Button* btnRestart = nullptr;
    Kelvo::Image* imgProgress = nullptr;
    Kelvo::Button* btnMove = nullptr;
    Kelvo::Button* btnHint = nullptr;
    Kelvo::Button* btnRefresh = nullptr;
    Kelvo::RectTransform* objContent = nullptr;
    Kelvo::SceneObject* targetTemplate = nullptr;
    Kelvo::SceneObject* point = nullptr;
    Kelvo::RectTransform* progressDi = nullptr;
    Kelvo::SceneObject* objGame = nullptr;
    Kelvo::Button* btnGM = nullptr;
    Kelvo::SceneObject* signeffect = nullptr;
    Kelvo::SceneObject* imgTarget = nullptr;
    Kelvo::SceneObject* objProgress = nullptr;
    Kelvo::Image* imgLight = nullptr;
    Kelvo::TweenPtr signPulse;
    ScreenListeners<MainUI> listening;
};

inline const bool kMainUIRegistered = Framework::UIScreenTable::Register<MainUI>();

} // namespace Proj_vemt::UI::MainMenu
