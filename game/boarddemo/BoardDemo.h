#pragma once
// BoardDemo — a self-running look at the board as the game loads it: starts
// the bundle road (bundle list, manifest, resources module, "data/config"),
// loads the scene "GameScene", shows level 1's ready plates and drags two of
// them onto the board through injected pointer input, so their transfer
// plays. Started by the game's --board-demo option.
#include "engine/scene/Component.h"
#include "game/board/Cell.h"
#include "game/board/RandomSource.h"
#include "game/boardview/PlaneControl.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Proj_vemt {

class BoardDemo final : public Kelvo::Component {
public:
    // Builds an object carrying the demo.
    static void Build();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { Version, Manifest, Config, Scene, Playing };

    void OnSceneLoaded();
    // A drag of ready plate `readyIndex` onto `cell`, one pointer step per frame.
    void Drag(int step, int readyIndex, Cell cell);
    glm::vec2 ScreenOf(glm::vec3 world) const;

    Phase phase = Phase::Version;
    bool versionDone = false;
    bool configDone = false;
    bool sceneDone = false;
    SeededRandom random{1};
    std::unique_ptr<PlaneControl> control;
    int frame = 0;
};

} // namespace Proj_vemt
