#pragma once
// HomeMenuUI — a second home screen that no flow of the game opens (the
// start-game procedure does its work itself). Opened, it loads the game
// scene and then hooks the board's touch handlers to the input manager; its
// start operation closes it and starts the current level.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Image;
}

namespace Proj_vemt::UI::MainMenu {

class HomeMenuUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", HomeMenuUI)

    static constexpr const char* GameSceneName = "GameScene";

    HomeMenuUI();

    void Refresh() override {}
    void Dispose() override;
    // Closes the screen and starts the current level.
    void StartGame();

    bool SceneLoaded() const { return sceneLoaded; }

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    Kelvo::Image* img_fill = nullptr;
    bool sceneLoaded = false;
};

inline const bool kHomeMenuUIRegistered = Framework::UIScreenTable::Register<HomeMenuUI>();

} // namespace Proj_vemt::UI::MainMenu
