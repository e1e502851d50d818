#pragma once
// BoardDemo — a self-running look at the board: builds the board scene,
// shows level 1's ready plates and places two of them, so their transfer
// plays. Started by the game's --board-demo option.
#include "engine/scene/Component.h"
#include "game/board/PlaneControl.h"
#include "game/board/RandomSource.h"

#include <memory>

namespace Proj_vemt {

class BoardDemo final : public Kelvo::Component {
public:
    // Builds the scene and an object carrying the demo.
    static void Build();

protected:
    void Update() override;

private:
    void Place(int readyIndex, Cell cell);

    SeededRandom random{1};
    std::unique_ptr<PlaneControl> control;
    int frame = 0;
};

} // namespace Proj_vemt
