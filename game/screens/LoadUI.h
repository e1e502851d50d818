#pragma once
// LoadUI — the loading screen: shown once its art is on (not a frame of
// blank images before), it fills its bar for two seconds while the game
// scene loads, then hides the board, opens the home screen and the level
// HUD (each once the one before it exists), closes itself and starts the
// music. A screen that fails to open ends the sequence there.
//
// Given the scene load to follow (FollowLoad), the bar never runs ahead of
// it: it shows the lesser of the two seconds' fill and the load's progress,
// and the home screen opens only once both are done, so a slow load neither
// shows a full bar nor leaves the board to appear behind the home screen.
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

#include "engine/tween/TweenTypes.h"
#include "resources/loader/LoadProgress.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Image;
}

namespace Proj_vemt::UI::MainMenu {

class LoadUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", LoadUI)

    static constexpr float fillTime = 2.0f;

    LoadUI();

    void Refresh() override {}
    void Dispose() override;

    // The load the bar follows; without one the bar only takes its time.
    void FollowLoad(std::shared_ptr<const Framework::LoadProgress> load) { load_ = std::move(load); }
    // Runs `next` once the screen shows its art (at once when it does), so
    // nothing loaded behind it shows through first.
    void WhenShown(std::function<void()> next);

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    // The bar's fill as the tween made it, held back to the load's progress.
    void HoldToLoad();
    static Kelvo::Routine WaitForLoad(std::weak_ptr<Framework::BaseUI> self);
    void StartEntry();
    void ArtIsOn();

    Kelvo::Image* progress = nullptr;
    Kelvo::TweenPtr fillTween;
    std::shared_ptr<const Framework::LoadProgress> load_;
    bool artOn_ = false;
    std::vector<std::function<void()>> whenShown_;
};

inline const bool kLoadUIRegistered = Framework::UIScreenTable::Register<LoadUI>();

} // namespace Proj_vemt::UI::MainMenu
