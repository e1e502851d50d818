#pragma once
// ElementEntity — the scene component on a plate's object: links the object
// to its Element, reaches the six slot objects and the food in each, and
// plays the plate's removal (a three-quarter spin while it grows, then gone).
#include "engine/scene/Component.h"
#include "game/board/Element.h"
#include "game/boardview/BoardAssets.h"

#include <functional>
#include <glm/vec3.hpp>

namespace Kelvo {
class SceneObject;
}

namespace Proj_vemt {

class ElementEntity final : public Kelvo::Component {
public:
    static constexpr float cleanSeconds = 0.6f;

    ElementPtr element;
    glm::vec3 pos{0};
    // The other half of a double plate, by its board uid (0: none). Kept by
    // the view because the model drops the link before the view sees a removal.
    int partnerUid = 0;

    // The food object in the slot, or none when the slot is empty.
    Kelvo::SceneObject* GetChildByIndex(int slot) const;
    // The slot object when it holds no food, else none.
    Kelvo::SceneObject* GetEmptyParByIndex(int slot) const;
    void SetPos();
    // One food object per filled slot of `element`, replacing any shown;
    // each is parented into its slot when `spawnFood` hands it over.
    void SetItem(const std::function<void(int foodType, BoardAssets::Done)>& spawnFood);
    // Parents a food into the slot at local position zero, angles zero, scale one.
    static void AttachFood(Kelvo::SceneObject* food, Kelvo::SceneObject* slot);
    // Plays the removal and destroys the object with its foods. `onRemoved`
    // runs with the parent (the cell) just before, unless the object went
    // away first; `isEmptyClean` tells a removal without counting (revive,
    // reset) from a cleared plate.
    void Clean(bool isEmptyClean, std::function<void(bool isEmptyClean, Kelvo::SceneObject* cell)> onRemoved = {});

protected:
    void OnDestroy() override;

private:
    Kelvo::SceneObject* Slot(int slot) const;
};

} // namespace Proj_vemt
