#pragma once
// FoodArt — the board's art, built from the engine's primitive meshes: one
// recognisable shape and colour per food type, the round dish with its six
// slots, the bar between the halves of a double plate, and the table.
// Every piece sits with its base on y = 0 of the object it returns.
#include <glm/vec3.hpp>

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class FoodArt {
public:
    static constexpr int firstFood = 1001;
    static constexpr int lastFood = 1008;
    static constexpr float plateRadius = 0.5f;
    static constexpr float slotRadius = 0.27f;
    static constexpr float plateTop = 0.08f;
    static constexpr float foodScale = 1.25f;

    // A food object for `type`; an unknown type gets a grey lump and a log line.
    static Kelvo::SceneObject* BuildFood(int type, Kelvo::Transform* parent);
    // "Plate": children 0 to 5 are the slots, then the dish itself.
    static Kelvo::SceneObject* BuildPlate(Kelvo::Transform* parent);
    // The "Link" bar of a double plate, from the origin along `offset`.
    static Kelvo::SceneObject* BuildLink(Kelvo::Transform* parent, glm::vec3 offset);
    // The table top under the board, `size` wide and deep.
    static Kelvo::SceneObject* BuildTable(Kelvo::Transform* parent, float width, float depth);
    // Where slot k sits on a plate: a ring of six around the centre.
    static glm::vec3 SlotPosition(int slot);
};

} // namespace Proj_vemt
