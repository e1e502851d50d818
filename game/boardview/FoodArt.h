#pragma once
// FoodArt — the board's art, built from the engine's primitive meshes: one
// recognisable shape and colour per food type, the round dish with its six
// slots and the double plate's holder with its "Link" bar. Every piece sits
// with its base on y = 0 of the object it returns.
//
// Parts use the primitives in their default sizes, shaped by their scale,
// so a captured object saves as a template and loads back the same:
// tools/foodmesh writes the board's templates and the food icons from here.
#include <glm/vec3.hpp>

namespace Kelvo {
class SceneObject;
class Transform;
} // namespace Kelvo

namespace Proj_vemt {

class FoodArt {
public:
    static constexpr float plateRadius = 0.5f;
    static constexpr float slotRadius = 0.27f;
    static constexpr float plateTop = 0.08f;
    static constexpr float foodScale = 1.25f;

    // The food types that have art, in id order.
    static bool HasFood(int type);
    // A food object "Food<type>"; an unknown type gets a grey lump and a log line.
    static Kelvo::SceneObject* BuildFood(int type, Kelvo::Transform* parent);
    // "Plate": children 0 to 5 are the slots, then the dish; its collider
    // takes the touches that pick it up.
    static Kelvo::SceneObject* BuildPlate(Kelvo::Transform* parent);
    // "DoublePlate": the holder of a double plate, with its "Link" bar.
    static Kelvo::SceneObject* BuildDoublePlate(Kelvo::Transform* parent);
    // Lays the holder's "Link" bar from one half's local position to the other's.
    static void LayLink(Kelvo::Transform* holder, glm::vec3 from, glm::vec3 to);
    // Where slot k sits on a plate: a ring of six around the centre.
    static glm::vec3 SlotPosition(int slot);
};

} // namespace Proj_vemt
