#pragma once
// GanmeName::UI::MainMenu::GameCollectionTestUI — the second test screen of
// a game collection: a window without animations and without content.
// Nothing opens it. Its row GCTestItem tells onClick when it is tapped.
#include "ui/framework/BaseItem.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <functional>

namespace GanmeName::UI::MainMenu {

class GameCollectionTestUI : public Framework::BaseUI {
    VEMT_UI_CLASS("GanmeName.UI.MainMenu", GameCollectionTestUI)

    GameCollectionTestUI();
};

class GCTestItem : public Framework::BaseItem {
    VEMT_UI_CLASS("GanmeName.UI.MainMenu", GCTestItem)

    void Dispose() override;

    std::function<void(GCTestItem&)> onClick;

protected:
    void SetUp() override;
};

inline const bool kGameCollectionTestUIRegistered = Framework::UIScreenTable::Register<GameCollectionTestUI>();

} // namespace GanmeName::UI::MainMenu
