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
namespace Framework {
class NormalPool;
}

namespace Proj_vemt {

struct BoardAssets {
    using Done = std::function<void(Kelvo::SceneObject*)>;

    std::function<void(const std::string& templateName, Done done)> loadTemplate;
    std::function<void(int foodType, Done done)> spawnFood;

    // Templates by name from the "Prefabs/" bundles; foods by the `ResPath`
    // of their row in the food table, handed out by foodPool when one is
    // given (not owned; it must outlive the board).
    static BoardAssets FromBundles(Framework::NormalPool* foodPool = nullptr);
};

} // namespace Proj_vemt
