#pragma once
// RankItem_gs — the settle screen's rank row: filled from an entry text
// ("rank;sprite;name;score"), and for the player the places climbed and the
// score added in two badges. The player's row never shows a better rank
// than the one the climb ends on. Recycling stops its head action as a
// plain row's does.
#include "data/numbers/BigInteger.h"
#include "game/screens/RankItem.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

class RankItem_gs : public RankItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", RankItem_gs)

    void SetData(const Framework::BigInteger& scoreAdded, bool player, int finalRank, int placesClimbed);
    void RefreshDataShow(const std::string& entryText);
    void SetRank(int rank);
    // Texts come only from RefreshDataShow.
    void ShowData() override {}

    int rankIndex = 0;
    int finalRank = 0;

private:
    void SetBadge(const char* group, const char* text, const std::string& caption, bool shown);
};

} // namespace Proj_vemt::UI::MainMenu
