#pragma once
// GMUI — the GM tool's plate panel: six slot buttons (slots 0..5 of a
// plate) and OK. A slot button opens ChooseUI for its slot; the chosen food's
// picture then shows on it. OK puts a plate of the chosen foods into the
// first ready holder (GMControl::CreateGMPlane) and closes the panel. Every
// opening starts from an empty plate.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Proj_vemt {
class GMControl;
}

namespace Proj_vemt::UI::MainMenu {

class GMUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", GMUI)
    GMUI();

    // Shows choice `colorIndex` on the slot button being edited; a slot out
    // of 0..5 changes nothing.
    void SetColor(int colorIndex);

protected:
    void SetUp() override;
    void CloseBefore() override;

private:
    GMControl* gmControl = nullptr;
};

inline const bool kGMUIRegistered = Framework::UIScreenTable::Register<GMUI>();

} // namespace Proj_vemt::UI::MainMenu
