#pragma once
// ChooseUI — the GM tool's food chooser: "btn1".."btn6" store the foods
// 1001..1006 (choice 0..5) in the slot GMUI is editing and close; "btnClose"
// closes without choosing.
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <array>

namespace Proj_vemt::UI::MainMenu {

class ChooseUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ChooseUI)
    ChooseUI();

    static constexpr std::array<int, 6> FoodIds = {1001, 1002, 1003, 1004, 1005, 1006};

protected:
    void SetUp() override;
};

inline const bool kChooseUIRegistered = Framework::UIScreenTable::Register<ChooseUI>();

} // namespace Proj_vemt::UI::MainMenu
