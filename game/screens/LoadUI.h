#pragma once
// LoadUI — the loading screen: fills its bar for two seconds while the game
// scene loads, then hides the board, opens the home screen and the level
// HUD (each once the one before it exists), closes itself and starts the
// music. A screen that fails to open ends the sequence there.
#include "engine/tween/TweenTypes.h"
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

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    void StartEntry();

    Kelvo::Image* progress = nullptr;
    Kelvo::TweenPtr fillTween;
};

inline const bool kLoadUIRegistered = Framework::UIScreenTable::Register<LoadUI>();

} // namespace Proj_vemt::UI::MainMenu
