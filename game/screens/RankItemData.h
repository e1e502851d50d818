#pragma once
// RankItemData — one entry of the level rank list as a row shows it.
#include <string>

namespace Proj_vemt::UI::MainMenu {

struct RankItemData {
    int rankIndex = 0;
    std::string countryN; // sprite of the flag or head ("HeadAndFrame" atlas)
    std::string name;
    std::string score;
};

} // namespace Proj_vemt::UI::MainMenu
