#pragma once
// TransitionUI — a full-screen tap-to-continue overlay. The game clock
// stops once it has faded in and runs at normal speed again on the tap.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Proj_vemt::UI::MainMenu {

class TransitionUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", TransitionUI)

    TransitionUI();

    // The tap on the background.
    void Continue();

protected:
    void SetUp() override;
    void OpenLater() override;
};

inline const bool kTransitionUIRegistered = Framework::UIScreenTable::Register<TransitionUI>();

} // namespace Proj_vemt::UI::MainMenu
