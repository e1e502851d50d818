#pragma once
// BoardScene — builds the game scene's board by code: the table, the 20
// cells with their colliders, the drag surface, the three ready holders, a
// perspective camera looking down at the board and a directional light.
namespace Kelvo {
class Transform;
}

namespace Proj_vemt {

class BoardScene {
public:
    // Collision layers: the surface a dragged plate follows, and the cells.
    static constexpr int dragLayer = 24;
    static constexpr int cellLayer = 25;

    struct Parts {
        Kelvo::Transform* Table = nullptr;      // parent of the 20 cells
        Kelvo::Transform* refreshPar = nullptr; // parent of the three ready holders
    };

    static Parts Build();
};

} // namespace Proj_vemt
