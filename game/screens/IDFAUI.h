#pragma once
// IDFAUI — the offer of gold for allowing ad tracking, opened from the home
// screen's entry. Its panel carries the IDFATarn component, which shows the
// button that asks (through the phone's own prompt), the button that takes
// the reward or the note that it was taken; this screen grants the gold.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Button;
class SceneObject;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class IDFAUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", IDFAUI)

    // Gold paid once per install for allowing tracking.
    static constexpr int rewardGold = 200;

    IDFAUI();
    void Refresh() override {}

protected:
    void InitializeComponent() override;
    void SetUp() override;

private:
    void OnClose();

    Kelvo::Button* btn_close = nullptr;
    Kelvo::SceneObject* root = nullptr;
    bool closing_ = false;
};

inline const bool kIDFAUIRegistered = Framework::UIScreenTable::Register<IDFAUI>();

} // namespace Proj_vemt::UI::MainMenu
