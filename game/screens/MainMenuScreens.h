#pragma once
// MainMenuScreens — the screens of the game's screen namespace
// ("Proj_vemt.UI.MainMenu") that code opens by name (UIModule::Open, the
// level flow's UILevelScreens). A screen enters the by-name table from its
// own header; this one place includes them all, so calling Register once
// at start-up makes every one of them known however the program is linked.
namespace Proj_vemt::UI::MainMenu {

class MainMenuScreens {
public:
    // The number of screens in the table afterwards.
    static int Register();
};

} // namespace Proj_vemt::UI::MainMenu
