/*
 * Links six slot buttons to GMControl, which holds the slot being edited and the plate. A click
 * stores the slot and opens ChooseUI; the choice returns through onChooseItem to SetColor, which
 * repaints that slot's button. SetUp installs the callback and CloseBefore takes it away.
 */
#include "game/screens/GMUI.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "game/features/GMControl.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ChooseUI.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

GMUI::GMUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void GMUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    // A tool: no click sounds.
    for (int slot = 0; slot < 6; ++slot) {
        if (auto* button = Get<Kelvo::Button>("btn" + std::to_string(slot + 1)))
            Framework::UIExtension::AddClick(button, [slot] {
                // Stored before ChooseUI opens, because SetColor later reads ChooseIndex to find
                // the button to paint.
                GMControl::I().SetChooseIndex(slot);
                if (auto* ui = Framework::GameFrameEntry::HaveModule<Framework::UIModule>()) ui->Show<ChooseUI>();
            });
    }
    if (auto* ok = Get<Kelvo::Button>("btnOK"))
        Framework::UIExtension::AddClick(ok, [this] {
            // gmControl is read at the click, by which time SetUp has assigned it below.
            gmControl->CreateGMPlane();
            CloseSelf();
        });
    if (auto* close = Get<Kelvo::Button>("btnClose")) Framework::UIExtension::AddClick(close, [this] { CloseSelf(); });
    gmControl = &GMControl::I();
    gmControl->onChooseItem = [this](int colorIndex) { SetColor(colorIndex); };
    gmControl->Clean();
}

void GMUI::CloseBefore() {
    BaseUI::CloseBefore();
    // The callback captures this screen, so it must not stay in the shared GMControl after
    // closing.
    if (gmControl) gmControl->onChooseItem = nullptr;
}

void GMUI::SetColor(int colorIndex) {
    if (!gmControl || gmControl->ChooseIndex < 0 || gmControl->ChooseIndex > 5) return;
    auto* button = Get<Kelvo::Button>("btn" + std::to_string(gmControl->ChooseIndex + 1));
    if (!button) return;
    Kelvo::Transform* slot = button->transform();
    // Index 2 shows the third child and hides the others; an index with no child hides them all.
    for (int i = 0; i < slot->childCount(); ++i) slot->GetChild(i)->sceneObject()->SetActive(i == colorIndex);
}

} // namespace Proj_vemt::UI::MainMenu
