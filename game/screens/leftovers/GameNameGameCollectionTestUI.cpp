/*
 * Binds the members of the screen and its row to template children by name, so a renamed child
 * needs its lookup string changed here.
 */
#include "game/screens/leftovers/GameNameGameCollectionTestUI.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace GameName::UI::MainMenu {

void GameCollectionTestUI::InitializeComponent() {
    Image = Get<Kelvo::Image>("Image");
    Text = Get<Kelvo::Text>("Text");
    GCTestItem = Get("GCTestItem");
}

void GCTestItem::InitializeComponent() { Image = Get<Kelvo::Image>("Image"); }

} // namespace GameName::UI::MainMenu
