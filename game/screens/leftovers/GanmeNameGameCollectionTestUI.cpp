/*
 * Gives the bare window its layer and lets a row pass itself to onClick.
 */
#include "game/screens/leftovers/GanmeNameGameCollectionTestUI.h"

#include "ui/widgets/UIExtension.h"

namespace GanmeName::UI::MainMenu {

GameCollectionTestUI::GameCollectionTestUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void GCTestItem::SetUp() {
    Framework::UIExtension::AddClick(gameObject.get(), [this] {
        // Tested at the tap, so a row with no handler, or one already disposed, ignores it.
        if (onClick) onClick(*this);
    });
}

void GCTestItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
}

} // namespace GanmeName::UI::MainMenu
