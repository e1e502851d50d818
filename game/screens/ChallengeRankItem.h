#pragma once
// ChallengeRankItem — one place of the challenge day's top ten: rank, name,
// country and score. The player's row takes the player's name and the
// country the rank screen shows in its header, and its own colour.
#include "game/features/challenge/ChallengerData.h"
#include "ui/framework/BaseItem.h"

#include <functional>
#include <string>

namespace Kelvo {
class Text;
}

namespace Proj_vemt::UI::MainMenu {

class ChallengeRankItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ChallengeRankItem)

    // Fills the row from place index of the day's ten; playerArea is the
    // country shown for the player's own row.
    void SetData(int index, const std::string& playerArea);
    void Refresh() override {}
    void Dispose() override;

    std::function<void(ChallengeRankItem&)> onClick;
    ChallengerData rowData;

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void InitializeSkin() override {}

private:
    Kelvo::Text* txt_rank = nullptr;
    Kelvo::Text* txt_name = nullptr;
    Kelvo::Text* txt_area = nullptr;
    Kelvo::Text* txt_score = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
