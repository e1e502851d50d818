#pragma once
// BoardAssets — where the board's objects come from: the templates "Plate"
// and "DoublePlate", and one food object per food type. Either may answer in
// a later frame, or with none when the load failed. The game loads them from
// the asset bundles; the level may hand foods out of its pool instead.
#include <functional>
#include <string>

namespace Kelvo {
class SceneObject;
}

namespace Proj_vemt {

struct BoardAssets {
    using Done = std::function<void(Kelvo::SceneObject*)>;

    std::function<void(const std::string& templateName, Done done)> loadTemplate;
    std::function<void(int foodType, Done done)> spawnFood;

    // Templates by name from the "Prefabs/" bundles; foods by the `ResPath`
    // of their row in the food table.
    static BoardAssets FromBundles();
};

} // namespace Proj_vemt
