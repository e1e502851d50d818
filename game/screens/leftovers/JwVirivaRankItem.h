#pragma once
// JwViriva::UI::MainMenu::RankItem — an empty rank row of the template,
// apart from the game's own RankItem.
#include "ui/framework/BaseItem.h"
#include "ui/framework/UIScreenTable.h"

namespace JwViriva::UI::MainMenu {

class RankItem : public Framework::BaseItem {
    VEMT_UI_CLASS("JwViriva.UI.MainMenu", RankItem)
};

} // namespace JwViriva::UI::MainMenu
