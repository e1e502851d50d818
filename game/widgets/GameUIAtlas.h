#pragma once
// GameUIAtlas — atlas names of the game screens.

namespace Proj_vemt {

struct GameUIAtlas {
    static constexpr const char* Cake = "Cake";
};

} // namespace Proj_vemt
