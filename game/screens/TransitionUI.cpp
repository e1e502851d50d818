/*
 * Stops the game clock in OpenLater and releases it in Continue, which SetUp ties to the
 * background button.
 */
#include "game/screens/TransitionUI.h"

#include "framework/module/GameFrameEntry.h"
#include "engine/ui/widgets/Button.h"
#include "game/screens/ScreenArt.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;

TransitionUI::TransitionUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::FadeIn;
    CloseAnim = Framework::EUIAnim::None;
}

void TransitionUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    // This tap is what the screen wires to restart the clock, so the template needs an img_bg
    // button.
    if (auto* background = Get<Kelvo::Button>("img_bg"))
        Framework::UIExtension::AddClick(background, [this] { Continue(); });
}

void TransitionUI::OpenLater() {
    BaseUI::OpenLater();
    GameFrameEntry::PauseGame(true, true);
}

void TransitionUI::Continue() {
    // Normal speed, whatever had slowed the clock before.
    GameFrameEntry::PauseGame(false, true);
    // Closing comes last, so the clock has already been released when it begins.
    CloseSelf();
}

} // namespace Proj_vemt::UI::MainMenu
