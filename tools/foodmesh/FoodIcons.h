#pragma once
// FoodIcons — renders the food icons of the atlas "Cake" from the board's own
// food meshes (FoodArt), so the screens show exactly what lies on the plates.
//
// Every icon is drawn at twice its size and averaged down, over black and
// then over white: the difference between the two gives each pixel's
// coverage, so edges come out smooth on a transparent background.
#include <cstdint>
#include <string>
#include <vector>

namespace FoodMesh {

struct Icon {
    std::string name;
    // A food type, or 0 for the plate of mixed foods that stands for "any food".
    int foodType = 0;
};

struct IconSheet {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // bottom row first
    // Lower-left corner of each icon, in texture pixels from the bottom row.
    std::vector<std::pair<int, int>> corners;
};

class FoodIcons {
public:
    static constexpr int iconSize = 128;
    static constexpr int columns = 2;

    // Needs a current GL context the size of the engine's screen. Empty
    // (logged) when the icons do not fit on it.
    static IconSheet Render(const std::vector<Icon>& icons);
};

} // namespace FoodMesh
