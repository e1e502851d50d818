/*
 * Builds foods, plates, links and the table out of primitive meshes, with no model files. Nearly
 * all visible pieces go through one helper that creates a lit, coloured child at a local position.
 * Foods are chosen by type id, and SlotPosition defines the ring on which a plate's slot holders
 * stand.
 */
#include "game/board/FoodArt.h"

#include "app/framework/log/CLog.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <string>

namespace Proj_vemt {

namespace {

using Kelvo::Color;
using Kelvo::Mesh;
using Kelvo::SceneObject;
using Kelvo::Transform;

// Position and angles are relative to the parent. Boxes and discs are centred on their position,
// so a piece of height h that rests on y = 0 is placed at h / 2.
SceneObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, Color color, glm::vec3 position,
                  glm::vec3 angles = glm::vec3(0)) {
    SceneObject* part = SceneObject::Create(name, parent);
    part->transform()->setLocalPosition(position);
    part->transform()->setLocalEulerAngles(angles);
    auto* renderer = part->AddComponent<Kelvo::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = Kelvo::Material::Lit(color);
    return part;
}

std::shared_ptr<Mesh> Disc(float radius, float height) { return Mesh::Cylinder(radius, height, 28); }

// Each builder stacks its parts from y = 0 up; the slot ring leaves each
// food about 0.2 across.
void StrawberryCake(Transform* food) {
    Part("Sponge", food, Disc(0.1f, 0.1f), {0.98f, 0.8f, 0.82f, 1}, {0, 0.05f, 0});
    // Slightly wider than the sponge and sunk a little into it (0.0975 to 0.1225 against a sponge
    // top of 0.1), so the cream shows as a rim without a seam.
    Part("Cream", food, Disc(0.104f, 0.025f), {1, 0.98f, 0.95f, 1}, {0, 0.11f, 0});
    Part("Strawberry", food, Mesh::Sphere(0.045f), {0.9f, 0.08f, 0.15f, 1}, {0, 0.15f, 0});
}

void ChocolateCake(Transform* food) {
    Part("Base", food, Mesh::Box({0.19f, 0.08f, 0.19f}), {0.36f, 0.2f, 0.1f, 1}, {0, 0.04f, 0});
    // Starts exactly at the base's top, 0.08, and overhangs it by 0.005 on each side.
    Part("Ganache", food, Mesh::Box({0.2f, 0.04f, 0.2f}), {0.22f, 0.11f, 0.05f, 1}, {0, 0.1f, 0});
    Part("Curl", food, Mesh::Box({0.05f, 0.05f, 0.12f}), {0.55f, 0.33f, 0.16f, 1}, {0, 0.145f, 0}, {0, 45, 0});
}

void LemonTart(Transform* food) {
    Part("Crust", food, Disc(0.11f, 0.06f), {0.86f, 0.66f, 0.36f, 1}, {0, 0.03f, 0});
    // The smaller radius leaves a border of crust, and the top at 0.0675 rises just above the
    // crust's 0.06, so the curd is visible from above.
    Part("Curd", food, Disc(0.088f, 0.065f), {1, 0.9f, 0.15f, 1}, {0, 0.035f, 0});
    Part("Zest", food, Mesh::Box({0.05f, 0.015f, 0.02f}), {0.55f, 0.8f, 0.2f, 1}, {0, 0.075f, 0}, {0, 30, 0});
}

// The quarter turn about z lays each disc's axis along x, so the radius now sets the height: a
// centre at 0.075 lets the sponge touch y = 0.
void MatchaRoll(Transform* food) {
    // A roll lying on its side, cream swirl showing at both ends.
    Part("Sponge", food, Disc(0.075f, 0.2f), {0.45f, 0.7f, 0.3f, 1}, {0, 0.075f, 0}, {0, 0, 90});
    // Longer than the sponge by 0.005, so it sticks out 0.0025 at each end; at equal length the
    // end faces would coincide.
    Part("Cream", food, Disc(0.04f, 0.205f), {0.98f, 0.97f, 0.9f, 1}, {0, 0.075f, 0}, {0, 0, 90});
}

void BlueberryMuffin(Transform* food) {
    Part("Case", food, Disc(0.075f, 0.1f), {0.93f, 0.9f, 0.85f, 1}, {0, 0.05f, 0});
    SceneObject* top = Part("Top", food, Mesh::Sphere(0.1f), {0.8f, 0.6f, 0.35f, 1}, {0, 0.11f, 0});
    // Flattens the sphere about its own centre, which stays at 0.11.
    top->transform()->setLocalScale({1, 0.8f, 1});
    const glm::vec3 berries[] = {{0.04f, 0.18f, 0.02f}, {-0.035f, 0.175f, 0.03f}, {0, 0.17f, -0.05f}};
    for (const glm::vec3& at : berries) Part("Berry", food, Mesh::Sphere(0.025f), {0.2f, 0.2f, 0.6f, 1}, at);
}

void CherryPie(Transform* food) {
    Part("Dish", food, Disc(0.11f, 0.05f), {0.78f, 0.52f, 0.28f, 1}, {0, 0.025f, 0});
    Part("Filling", food, Disc(0.09f, 0.055f), {0.62f, 0.04f, 0.12f, 1}, {0, 0.03f, 0});
    // Each pass lays one bar along z and one along x, at offsets -0.05, 0 and 0.05. The crossing
    // set sits 0.006 higher, so the top faces do not share a plane where bars meet.
    for (int bar = -1; bar <= 1; ++bar) {
        Part("Lattice", food, Mesh::Box({0.02f, 0.015f, 0.18f}), {0.9f, 0.7f, 0.42f, 1}, {bar * 0.05f, 0.062f, 0});
        Part("Lattice", food, Mesh::Box({0.18f, 0.015f, 0.02f}), {0.9f, 0.7f, 0.42f, 1}, {0, 0.068f, bar * 0.05f});
    }
    Part("Cherry", food, Mesh::Sphere(0.035f), {0.85f, 0.05f, 0.1f, 1}, {0, 0.1f, 0});
}

void OrangeChiffon(Transform* food) {
    // A tall ring cake: three tiers narrowing upward.
    Part("Tier0", food, Disc(0.1f, 0.07f), {1, 0.62f, 0.15f, 1}, {0, 0.035f, 0});
    // Reaches from 0.065 to 0.135, so it overlaps the tier below by 0.005 and meets the one above
    // exactly.
    Part("Tier1", food, Disc(0.085f, 0.07f), {1, 0.7f, 0.25f, 1}, {0, 0.1f, 0});
    Part("Tier2", food, Disc(0.065f, 0.05f), {1, 0.78f, 0.35f, 1}, {0, 0.16f, 0});
    Part("Slice", food, Mesh::Box({0.07f, 0.012f, 0.03f}), {1, 0.45f, 0.05f, 1}, {0, 0.19f, 0});
}

void TaroMousse(Transform* food) {
    Part("Base", food, Disc(0.095f, 0.04f), {0.35f, 0.25f, 0.2f, 1}, {0, 0.02f, 0});
    SceneObject* dome = Part("Dome", food, Mesh::Sphere(0.095f), {0.67f, 0.55f, 0.85f, 1}, {0, 0.045f, 0});
    // Stretches the sphere upward into a dome; its lower part sinks into the base.
    dome->transform()->setLocalScale({1, 1.3f, 1});
    Part("Pearl", food, Mesh::Sphere(0.022f), {0.97f, 0.95f, 1, 1}, {0, 0.17f, 0});
}

} // namespace

// Returns the unscaled outer object, which is the one to move or animate. The parts are sized for
// foodScale and would change size if attached to it directly.
Kelvo::SceneObject* FoodArt::BuildFood(int type, Kelvo::Transform* parent) {
    SceneObject* food = SceneObject::Create("Food" + std::to_string(type), parent);
    // The parts hang under a scaled child: the food object itself keeps scale
    // one, as the move queue resets it on landing.
    SceneObject* model = SceneObject::Create("Model", food->transform());
    model->transform()->setLocalScale(glm::vec3(foodScale));
    Transform* at = model->transform();
    switch (type) {
    case 1001: StrawberryCake(at); break;
    case 1002: ChocolateCake(at); break;
    case 1003: LemonTart(at); break;
    case 1004: MatchaRoll(at); break;
    case 1005: BlueberryMuffin(at); break;
    case 1006: CherryPie(at); break;
    case 1007: OrangeChiffon(at); break;
    case 1008: TaroMousse(at); break;
    // An unknown type still yields a usable object, a grey box, so the caller gets a food to place
    // and the log names the missing id.
    default:
        Framework::CLog::Error("FoodArt: no art for food type " + std::to_string(type));
        Part("Unknown", at, Mesh::Box(glm::vec3(0.15f)), {0.5f, 0.5f, 0.5f, 1}, {0, 0.075f, 0});
    }
    return food;
}

// Slots are 60 degrees apart, starting on the +z side: slot 0 is at 90 degrees, (0, plateTop,
// slotRadius), slot 1 at 150 degrees has negative x, and slot 3 lies opposite slot 0. The range is
// not checked; slot 6 would land on slot 0 again.
glm::vec3 FoodArt::SlotPosition(int slot) {
    const float angle = glm::radians(90.0f + 60.0f * static_cast<float>(slot));
    return {slotRadius * std::cos(angle), plateTop, slotRadius * std::sin(angle)};
}

Kelvo::SceneObject* FoodArt::BuildPlate(Kelvo::Transform* parent) {
    SceneObject* plate = SceneObject::Create("Plate", parent);
    for (int slot = 0; slot < 6; ++slot) {
        // An empty holder marks each slot in the plate's own space, so foods parented to it move
        // along with the plate.
        SceneObject* holder = SceneObject::Create("Slot" + std::to_string(slot), plate->transform());
        holder->transform()->setLocalPosition(SlotPosition(slot));
    }
    Transform* at = plate->transform();
    // A blue rim around a white well, so the dish reads from above.
    Part("Rim", at, Disc(plateRadius, 0.07f), {0.36f, 0.58f, 0.86f, 1}, {0, 0.035f, 0});
    // Its top at 0.077 stands above the rim's 0.07, and the radius, 0.06 smaller, leaves the blue
    // ring visible around it.
    Part("Well", at, Disc(plateRadius - 0.06f, 0.012f), {0.99f, 0.98f, 0.96f, 1}, {0, 0.071f, 0});
    Part("Foot", at, Disc(plateRadius - 0.12f, 0.02f), {0.28f, 0.45f, 0.7f, 1}, {0, 0.01f, 0});
    return plate;
}

// Spans from the parent's origin to the given offset: the box is as long as the offset, centred
// halfway and turned about y. An offset of (1.5, 0, 0) gives a yaw of 90 degrees, which swings the
// box's long z side onto x. The offset should be horizontal, since its y adds to the length but
// does not tilt or raise the bar.
Kelvo::SceneObject* FoodArt::BuildLink(Kelvo::Transform* parent, glm::vec3 offset) {
    const float length = glm::length(offset);
    const float yaw = glm::degrees(std::atan2(offset.x, offset.z));
    return Part("Link", parent, Mesh::Box({0.16f, 0.05f, length}), {0.95f, 0.72f, 0.28f, 1},
                {offset.x / 2, 0.035f, offset.z / 2}, {0, yaw, 0});
}

// The slab's top lies at the parent's y = 0 until the caller moves it. Both sizes must exceed 0.4,
// the amount taken off for the cloth.
Kelvo::SceneObject* FoodArt::BuildTable(Kelvo::Transform* parent, float width, float depth) {
    SceneObject* table = Part("TableTop", parent, Mesh::Box({width, 0.2f, depth}), {0.62f, 0.43f, 0.27f, 1},
                              {0, -0.1f, 0});
    // Placed relative to the slab's centre, so 0.105 rests the thin cloth on the top face at 0.1.
    // A border of 0.2 stays bare on each side.
    Part("Cloth", table->transform(), Mesh::Box({width - 0.4f, 0.01f, depth - 0.4f}), {0.42f, 0.66f, 0.55f, 1},
         {0, 0.105f, 0});
    return table;
}

} // namespace Proj_vemt
