/*
 * Binds each food button to its entry in FoodIds and hands the pick to GMControl before closing.
 * Button names count from 1 and choices from 0, so "btn3" stores 1003 as choice 2.
 */
#include "game/screens/ChooseUI.h"

#include "engine/ui/widgets/Button.h"
#include "game/features/GMControl.h"
#include "game/screens/ScreenArt.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

ChooseUI::ChooseUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void ChooseUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    for (int choice = 0; choice < static_cast<int>(FoodIds.size()); ++choice) {
        if (auto* button = Get<Kelvo::Button>("btn" + std::to_string(choice + 1)))
            Framework::UIExtension::AddClick(button, [this, choice] {
                // choice is captured by value, as the loop variable is gone by the time of the
                // press.
                GMControl::I().SetChooseItem(FoodIds[choice], choice);
                CloseSelf();
            });
    }
    if (auto* close = Get<Kelvo::Button>("btnClose")) Framework::UIExtension::AddClick(close, [this] { CloseSelf(); });
}

} // namespace Proj_vemt::UI::MainMenu
