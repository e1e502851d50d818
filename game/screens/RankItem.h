#pragma once
// RankItem — one place of the level rank list: rank, name, score and a
// country flag or a head with its frame (the rank control's flag mode). The
// player's row is highlighted, shows the player's head and follows head
// changes until the row is recycled.
#include "game/screens/RankItemData.h"
#include "ui/framework/BaseItem.h"

#include <optional>

namespace Kelvo {
class Image;
class Text;
class Transform;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class RankItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", RankItem)

    // ---- rows (in slot order) ------------------------------------------------------
    virtual void ShowData();
    void SetData(std::optional<RankItemData> entry, bool player);
    // Stops following head changes; a recycled row hears none.
    virtual void Recycle();
    void Dispose() override;
    void Refresh() override {}

    std::optional<RankItemData> Data;
    bool isPlayer = false;
    Kelvo::Transform* starTrans = nullptr;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void InitializeSkin() override {}
    void ShowPicture(const std::string& sprite);

    Kelvo::Text* texRank = nullptr;
    Kelvo::Text* texPlayerName = nullptr;
    Kelvo::Text* texValue = nullptr;
    Kelvo::Image* imgCountry = nullptr;
    Kelvo::Image* imgCountryFram = nullptr;

private:
    void ShowPlayerHead(const std::string& headName);
    int headActionId = 0;
};

} // namespace Proj_vemt::UI::MainMenu
