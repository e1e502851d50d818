#pragma once
// HomeUI — the home screen: a short path of level buttons around the
// player's current level and the begin button, which starts that level and
// hands the board to the HUD. Closing it shows the board again and tells
// the HUD ("CloseHomeUI") to show its play group. While the reward for
// allowing ad tracking can be earned, its entry opens IDFAUI.
#include "game/screens/ScreenListeners.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <array>
#include <memory>

namespace Kelvo {
class Button;
class RectTransform;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class LevelItem;

class HomeUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", HomeUI)

    static constexpr int maxLevelItems = 18;
    // The current level stands this many buttons up the path once past it.
    static constexpr int levelsBeforeCurrent = 6;

    HomeUI();
    ~HomeUI() override;

    // The level of the path's first button.
    static int FirstPathLevel(int curLevel);

    void Refresh() override {}
    void Dispose() override;

    // The buttons made at the last open, in child order; empty slots are null.
    const std::array<std::unique_ptr<LevelItem>, maxLevelItems>& LevelItems() const { return levelItems; }

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void OpenLater() override;

private:
    void OnBegin();
    void BuildLevelPath();
    void ClearLevelPath();
    void RefreshIDFAEntry();
    void OnScreenClosed(const Framework::EventArgs* args);

    Kelvo::Button* btn_begin = nullptr;
    Kelvo::Button* btn_idfa = nullptr;
    ScreenListeners<HomeUI> listening;
    Kelvo::RectTransform* levels = nullptr;
    std::array<std::unique_ptr<LevelItem>, maxLevelItems> levelItems;
};

inline const bool kHomeUIRegistered = Framework::UIScreenTable::Register<HomeUI>();

} // namespace Proj_vemt::UI::MainMenu
