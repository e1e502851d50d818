#pragma once
// GameName::UI::MainMenu::GameCollectionTestUI — the first test screen of a
// game collection: an image, a caption and a row template. Nothing opens it.
// GCTestItem is its row, an image.
#include "ui/framework/BaseItem.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace GameName::UI::MainMenu {

class GameCollectionTestUI : public Framework::BaseUI {
    VEMT_UI_CLASS("GameName.UI.MainMenu", GameCollectionTestUI)

protected:
    void InitializeComponent() override;

private:
    Kelvo::Image* Image = nullptr;
    Kelvo::Text* Text = nullptr;
    Kelvo::SceneObject* GCTestItem = nullptr;
};

class GCTestItem : public Framework::BaseItem {
    VEMT_UI_CLASS("GameName.UI.MainMenu", GCTestItem)

protected:
    void InitializeComponent() override;

private:
    Kelvo::Image* Image = nullptr;
};

inline const bool kGameCollectionTestUIRegistered = Framework::UIScreenTable::Register<GameCollectionTestUI>();

} // namespace GameName::UI::MainMenu
