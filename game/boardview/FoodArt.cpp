/*
 * Builds foods, plates and double-plate holders from scaled engine primitives. Shape helpers turn
 * real sizes into mesh scales, Part makes one coloured object from such a shape, and a small
 * builder per food puts its parts together. BuildFood picks the builder from a table by type
 * number. BuildPlate and BuildDoublePlate lay down the child order, names and tag that the plate
 * component and the drag code look up later.
 */
#include "game/boardview/FoodArt.h"

#include "framework/log/CLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GameDefine.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

namespace Proj_vemt {

namespace {

using Kelvo::Color;
using Kelvo::SceneObject;
using Kelvo::Transform;

// A primitive and the scale that gives it its size: the engine's default
// box is 1 on each side, its sphere 1 across, its cylinder 1 across and 2 tall.
struct Shape {
    const char* mesh;
    glm::vec3 scale;
};
Shape Block(glm::vec3 size) { return {"Box", size}; }
// `stretch` multiplies the diameter on each axis: radius 0.1 with {1, 0.8, 1} gives scale {0.2,
// 0.16, 0.2}.
Shape Ball(float radius, glm::vec3 stretch = glm::vec3(1)) { return {"Sphere", glm::vec3(2 * radius) * stretch}; }
// The cylinder mesh is 2 tall, so the height is halved: radius 0.1 and height 0.1 give scale {0.2,
// 0.05, 0.2}.
Shape Disc(float radius, float height) { return {"Cylinder", {2 * radius, height / 2, 2 * radius}}; }

// `position` is the centre of the part, so a part standing on y = 0 needs half its height as y.
// Position, angles and scale are all local to `parent`.
SceneObject* Part(const char* name, Transform* parent, Shape shape, Color color, glm::vec3 position,
                  glm::vec3 angles = glm::vec3(0)) {
    SceneObject* part = SceneObject::Create(name, parent);
    part->transform()->setLocalPosition(position);
    part->transform()->setLocalEulerAngles(angles);
    part->transform()->setLocalScale(shape.scale);
    auto* renderer = part->AddComponent<Kelvo::MeshRenderer>();
    renderer->mesh = Kelvo::Mesh::Find(shape.mesh);
    renderer->material = Kelvo::Material::Lit(color);
    return part;
}

// Each builder stacks its parts from y = 0 up; the slot ring leaves each
// food about 0.2 across.
void StrawberryCake(Transform* food) {
    Part("Sponge", food, Disc(0.1f, 0.1f), {0.98f, 0.8f, 0.82f, 1}, {0, 0.05f, 0});
    // The cream is a little wider than the sponge and spans 0.0975 to 0.1225, overlapping the
    // sponge's top at 0.1, so no gap shows between them.
    Part("Cream", food, Disc(0.104f, 0.025f), {1, 0.98f, 0.95f, 1}, {0, 0.11f, 0});
    Part("Strawberry", food, Ball(0.045f), {0.9f, 0.08f, 0.15f, 1}, {0, 0.15f, 0});
}

void ChocolateCake(Transform* food) {
    Part("Base", food, Block({0.19f, 0.08f, 0.19f}), {0.36f, 0.2f, 0.1f, 1}, {0, 0.04f, 0});
    Part("Ganache", food, Block({0.2f, 0.04f, 0.2f}), {0.22f, 0.11f, 0.05f, 1}, {0, 0.1f, 0});
    // The ganache ends at 0.12 and the curl is 0.05 high, so its centre at 0.145 rests it exactly
    // on top.
    Part("Curl", food, Block({0.05f, 0.05f, 0.12f}), {0.55f, 0.33f, 0.16f, 1}, {0, 0.145f, 0}, {0, 45, 0});
}

void LemonTart(Transform* food) {
    Part("Crust", food, Disc(0.11f, 0.06f), {0.86f, 0.66f, 0.36f, 1}, {0, 0.03f, 0});
    // Narrower than the crust but reaching 0.0675 against the crust's 0.06, so the curd shows
    // above it and leaves a rim of crust around.
    Part("Curd", food, Disc(0.088f, 0.065f), {1, 0.9f, 0.15f, 1}, {0, 0.035f, 0});
    Part("Zest", food, Block({0.05f, 0.015f, 0.02f}), {0.55f, 0.8f, 0.2f, 1}, {0, 0.075f, 0}, {0, 30, 0});
}

void MatchaRoll(Transform* food) {
    // A roll lying on its side, cream swirl showing at both ends.
    Part("Sponge", food, Disc(0.075f, 0.2f), {0.45f, 0.7f, 0.3f, 1}, {0, 0.075f, 0}, {0, 0, 90});
    // Turning by 90 about z lays the cylinder along x. At 0.205 long against the sponge's 0.2, the
    // cream sticks out 0.0025 at either end and stays visible.
    Part("Cream", food, Disc(0.04f, 0.205f), {0.98f, 0.97f, 0.9f, 1}, {0, 0.075f, 0}, {0, 0, 90});
}

void BlueberryMuffin(Transform* food) {
    Part("Case", food, Disc(0.075f, 0.1f), {0.93f, 0.9f, 0.85f, 1}, {0, 0.05f, 0});
    // The flattened ball spans 0.03 to 0.19, sinking into the case, whose top is at 0.1.
    Part("Top", food, Ball(0.1f, {1, 0.8f, 1}), {0.8f, 0.6f, 0.35f, 1}, {0, 0.11f, 0});
    const glm::vec3 berries[] = {{0.04f, 0.18f, 0.02f}, {-0.035f, 0.175f, 0.03f}, {0, 0.17f, -0.05f}};
    for (const glm::vec3& at : berries) Part("Berry", food, Ball(0.025f), {0.2f, 0.2f, 0.6f, 1}, at);
}

void CherryPie(Transform* food) {
    Part("Dish", food, Disc(0.11f, 0.05f), {0.78f, 0.52f, 0.28f, 1}, {0, 0.025f, 0});
    Part("Filling", food, Disc(0.09f, 0.055f), {0.62f, 0.04f, 0.12f, 1}, {0, 0.03f, 0});
    // Bars sit at -0.05, 0 and 0.05 in both directions. The crossing set lies 0.006 higher, so the
    // top faces don't share a plane where they cross.
    for (int bar = -1; bar <= 1; ++bar) {
        Part("Lattice", food, Block({0.02f, 0.015f, 0.18f}), {0.9f, 0.7f, 0.42f, 1}, {bar * 0.05f, 0.062f, 0});
        Part("Lattice", food, Block({0.18f, 0.015f, 0.02f}), {0.9f, 0.7f, 0.42f, 1}, {0, 0.068f, bar * 0.05f});
    }
    Part("Cherry", food, Ball(0.035f), {0.85f, 0.05f, 0.1f, 1}, {0, 0.1f, 0});
}

void OrangeChiffon(Transform* food) {
    // A tall ring cake: three tiers narrowing upward.
    Part("Tier0", food, Disc(0.1f, 0.07f), {1, 0.62f, 0.15f, 1}, {0, 0.035f, 0});
    // Spans 0.065 to 0.135, so it dips 0.005 into the tier below, and the next tier starts exactly
    // at its top.
    Part("Tier1", food, Disc(0.085f, 0.07f), {1, 0.7f, 0.25f, 1}, {0, 0.1f, 0});
    Part("Tier2", food, Disc(0.065f, 0.05f), {1, 0.78f, 0.35f, 1}, {0, 0.16f, 0});
    Part("Slice", food, Block({0.07f, 0.012f, 0.03f}), {1, 0.45f, 0.05f, 1}, {0, 0.19f, 0});
}

void TaroMousse(Transform* food) {
    Part("Base", food, Disc(0.095f, 0.04f), {0.35f, 0.25f, 0.2f, 1}, {0, 0.02f, 0});
    Part("Dome", food, Ball(0.095f, {1, 1.3f, 1}), {0.67f, 0.55f, 0.85f, 1}, {0, 0.045f, 0});
    // The dome's top is at 0.1685, so a pearl centred at 0.17 is about half sunk into it.
    Part("Pearl", food, Ball(0.022f), {0.97f, 0.95f, 1, 1}, {0, 0.17f, 0});
}

using Builder = void (*)(Transform*);
// Table order is type order: 1001 builds StrawberryCake and 1008 TaroMousse. A new food goes at
// the end, since inserting one earlier would shift the types after it.
constexpr int firstFood = 1001;
constexpr Builder builders[] = {StrawberryCake, ChocolateCake, LemonTart,     MatchaRoll,
                                BlueberryMuffin, CherryPie,    OrangeChiffon, TaroMousse};
// Taken from the table, so HasFood's upper limit grows along with it.
constexpr int foodCount = static_cast<int>(std::size(builders));

} // namespace

// This range is also the bounds check for the builder table: 1000 and 1009 are refused, 1008 is
// the last one accepted.
bool FoodArt::HasFood(int type) { return type >= firstFood && type < firstFood + foodCount; }

Kelvo::SceneObject* FoodArt::BuildFood(int type, Kelvo::Transform* parent) {
    SceneObject* food = SceneObject::Create("Food" + std::to_string(type), parent);
    // The parts hang under a scaled child: the food object itself keeps scale
    // one, as the move queue resets it on landing.
    SceneObject* model = SceneObject::Create("Model", food->transform());
    model->transform()->setLocalScale(glm::vec3(foodScale));
    Transform* at = model->transform();
    if (HasFood(type)) {
        builders[type - firstFood](at);
    } else {
        Framework::CLog::Error("FoodArt: no art for food type " + std::to_string(type));
        // An unknown type still gives an object, so the caller receives something to place and the
        // mistake is visible on the board.
        Part("Unknown", at, Block(glm::vec3(0.15f)), {0.5f, 0.5f, 0.5f, 1}, {0, 0.075f, 0});
    }
    return food;
}

glm::vec3 FoodArt::SlotPosition(int slot) {
    // Slot 0 is at 90 degrees, at about (0, 0.08, 0.27); slot 1 at 150 degrees, at about (-0.234,
    // 0.08, 0.135). Steps of 60 degrees put neighbouring slots 0.27 apart, the same as the ring's
    // radius.
    const float angle = glm::radians(90.0f + 60.0f * static_cast<float>(slot));
    return {slotRadius * std::cos(angle), plateTop, slotRadius * std::sin(angle)};
}

Kelvo::SceneObject* FoodArt::BuildPlate(Kelvo::Transform* parent) {
    SceneObject* plate = SceneObject::Create("Plate", parent);
    // The slots must be created before the dish parts, because ElementEntity finds a slot by its
    // child index; a part added first would be taken for slot 0.
    for (int slot = 0; slot < 6; ++slot) {
        SceneObject* holder = SceneObject::Create("Slot" + std::to_string(slot), plate->transform());
        holder->transform()->setLocalPosition(SlotPosition(slot));
    }
    Transform* at = plate->transform();
    // A blue rim around a white well, so the dish reads from above.
    Part("Rim", at, Disc(plateRadius, 0.07f), {0.36f, 0.58f, 0.86f, 1}, {0, 0.035f, 0});
    // The well spans 0.065 to 0.077, rising just above the rim's 0.07 and staying under plateTop
    // at 0.08, where the foods stand.
    Part("Well", at, Disc(plateRadius - 0.06f, 0.012f), {0.99f, 0.98f, 0.96f, 1}, {0, 0.071f, 0});
    Part("Foot", at, Disc(plateRadius - 0.12f, 0.02f), {0.28f, 0.45f, 0.7f, 1}, {0, 0.01f, 0});
    auto* collider = plate->AddComponent<Kelvo::BoxCollider>();
    collider->center = {0, 0.1f, 0};
    // The box is 0.2 high and reaches from y = 0 well above the dish, so it also covers the lower
    // part of the foods.
    collider->size = {2 * plateRadius, 0.2f, 2 * plateRadius};
    return plate;
}

Kelvo::SceneObject* FoodArt::BuildDoublePlate(Kelvo::Transform* parent) {
    SceneObject* holder = SceneObject::Create("DoublePlate", parent);
    // The bar runs along the link's z; LayLink stretches it between the halves.
    SceneObject* link = SceneObject::Create("Link", holder->transform());
    // OperationControl.PlateOf uses this tag to tell that a hit on the bar means a double plate.
    // The collider sits on this same object, so the hit object is the one tagged.
    link->setTag(GameDefine::LinkTag);
    // The bar is exactly 1 long in z, which lets LayLink use the distance itself as the z scale.
    Part("Bar", link->transform(), Block({0.16f, 0.05f, 1}), {0.95f, 0.72f, 0.28f, 1}, {0, 0.035f, 0});
    auto* collider = link->AddComponent<Kelvo::BoxCollider>();
    collider->center = {0, 0.035f, 0};
    collider->size = {0.16f, 0.07f, 1};
    return holder;
}

void FoodArt::LayLink(Kelvo::Transform* holder, glm::vec3 from, glm::vec3 to) {
    Transform* link = holder->Find("Link");
    if (!link) {
        Framework::CLog::Error("FoodArt.LayLink: the holder has no \"Link\"");
        return;
    }
    const glm::vec3 along = to - from;
    link->setLocalPosition((from + to) / 2.0f);
    // Yaw only, so both ends are expected at the same height. From (-0.5, 0, 0) to (0.5, 0, 0),
    // atan2(1, 0) gives 90 degrees, the middle is the origin and the length is 1.
    link->setLocalEulerAngles({0, glm::degrees(std::atan2(along.x, along.z)), 0});
    link->setLocalScale({1, 1, glm::length(along)});
}

} // namespace Proj_vemt
