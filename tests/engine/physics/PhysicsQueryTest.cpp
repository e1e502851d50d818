/*
 * Checks ray and sphere casts against a small fixed scene whose hit distances can be worked out by
 * hand. The fixture builds the scene afresh for a test, and the tables feed casts through
 * ExpectCast, which compares collider name, distance, point and normal. Further tests cover the
 * ordering of casts that return several hits, and how colliders react when their object is moved,
 * scaled, hidden, given another layer or destroyed.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

namespace {

using Kelvo::Physics;
using Kelvo::Ray;
using Kelvo::RaycastHit;
using Kelvo::SceneObject;

constexpr float kEps = 1e-4f;

// A small course of shapes along +Z, each on its own layer:
//   Box    unit box at (0,0,5), layer 0
//   Ball   sphere r 0.5 scaled 2 at (3,0,5), layer 8
//   Far    unit box at (0,0,10), layer 9
//   Tilted box scaled (2,1,1), turned 45 degrees about Y, at (-3,0,5), layer 10
//   Floor  10x10 plane at y = -2, layer 24
class PhysicsQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is shared static state, and objects are looked up by name, so leftovers from
        // another test could be hit or found instead.
        Kelvo::SceneManager::Reset();
        Place<Kelvo::BoxCollider>("Box", {0, 0, 5}, 0);
        // Scaling 0.5 by 2 gives a world radius of 1, so the ball spans z from 4 to 6.
        Place<Kelvo::SphereCollider>("Ball", {3, 0, 5}, 8)->transform()->setLocalScale(glm::vec3(2));
        Place<Kelvo::BoxCollider>("Far", {0, 0, 10}, 9);
        SceneObject* tilted = Place<Kelvo::BoxCollider>("Tilted", {-3, 0, 5}, 10);
        tilted->transform()->setLocalScale({2, 1, 1});
        tilted->transform()->setLocalEulerAngles({0, 45, 0});
        Place<Kelvo::PlaneCollider>("Floor", {0, -2, 0}, 24);
    }
    void TearDown() override { Kelvo::SceneManager::Reset(); }

    // Creates an object with one collider at its default size; shape changes come afterwards
    // through the returned object's transform.
    template <class C> SceneObject* Place(const std::string& name, glm::vec3 position, int layer) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->setPosition(position);
        object->setLayer(layer);
        object->AddComponent<C>();
        return object;
    }

    // The face turned towards the rays looks against the object's forward axis. Reading it from
    // the transform keeps the expected normal right whichever way a positive angle turns.
    static glm::vec3 TiltedFront() { return -SceneObject::Find("Tilted")->transform()->forward(); }
};

// One row of a cast table. For a miss, distance, point and normal are never compared and stay
// zero.
struct CastCase {
    const char* label;
    glm::vec3 origin;
    glm::vec3 direction;
    float radius; // 0: a raycast
    float maxDistance;
    std::uint32_t mask;
    const char* expected; // null: a miss
    float distance;
    glm::vec3 point;
    glm::vec3 normal;
};

void ExpectCast(const CastCase& c, bool found, const RaycastHit& hit) {
    SCOPED_TRACE(c.label);
    // A failed assertion leaves this helper only, so the calling loop still goes on to its next
    // row.
    ASSERT_EQ(found, c.expected != nullptr);
    if (!c.expected) return;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, kEps);
    EXPECT_NEAR(glm::distance(hit.point, c.point), 0, kEps);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, kEps);
}

constexpr float kInf = Physics::Infinity;
constexpr std::uint32_t kAll = Physics::AllLayers;

TEST_F(PhysicsQueryTest, RaycastTable) {
    const float c = glm::root_two<float>() / 2; // cos 45
    // The box's near face is at 5 - 0.5 = 4.5. Distance is in world units, so a direction of
    // length 7 still gives 4.5, while a limit of 4.4 falls short. The floor reaches 5 units from
    // its centre, so a ray at x = 6 misses it, and its normal turns towards the side the ray comes
    // from. A ray starting inside the box ignores it and meets Far at 9.5 - 5 = 4.5.
    const CastCase cases[] = {
        {"straight at the box", {0, 0, 0}, {0, 0, 1}, 0, kInf, kAll, "Box", 4.5f, {0, 0, 4.5f}, {0, 0, -1}},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, 0, kInf, kAll, "Box", 4.5f, {0, 0, 4.5f}, {0, 0, -1}},
        {"passes beside everything", {0, 5, 0}, {1, 0, 0}, 0, kInf, kAll, nullptr, 0, {}, {}},
        {"too short to reach", {0, 0, 0}, {0, 0, 1}, 0, 4.4f, kAll, nullptr, 0, {}, {}},
        {"mask skips the box's layer", {0, 0, 0}, {0, 0, 1}, 0, kInf, ~Physics::LayerBit(0), "Far", 9.5f,
         {0, 0, 9.5f}, {0, 0, -1}},
        {"mask of an empty layer", {0, 0, 0}, {0, 0, 1}, 0, kInf, Physics::LayerBit(11), nullptr, 0, {}, {}},
        {"scaled sphere", {3, 0, 0}, {0, 0, 1}, 0, kInf, kAll, "Ball", 4, {3, 0, 4}, {0, 0, -1}},
        {"plane from above", {1, 5, 1}, {0, -1, 0}, 0, kInf, kAll, "Floor", 7, {1, -2, 1}, {0, 1, 0}},
        {"plane from below", {0, -5, 0}, {0, 1, 0}, 0, kInf, Physics::LayerBit(24), "Floor", 3, {0, -2, 0},
         {0, -1, 0}},
        {"plane is finite", {6, 5, 0}, {0, -1, 0}, 0, kInf, kAll, nullptr, 0, {}, {}},
        {"starting inside the box", {0, 0, 5}, {0, 0, 1}, 0, kInf, kAll, "Far", 4.5f, {0, 0, 9.5f}, {0, 0, -1}},
        {"pointing away", {0, 0, 4}, {0, 0, -1}, 0, kInf, ~Physics::LayerBit(24), nullptr, 0, {}, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 0, kInf, kAll, nullptr, 0, {}, {}},
    };
    for (const CastCase& c0 : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray(c0.origin, c0.direction), hit, c0.maxDistance, c0.mask);
        ExpectCast(c0, found, hit);
    }

    // Rotation and scale both count: the ray meets the turned box's front face.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({-3, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->name(), "Tilted");
    // Along the face normal the centre is 5c away and the face half a unit nearer; dividing by c
    // converts that to length along the ray. This gives 5 - 0.707, about 4.293.
    EXPECT_NEAR(hit.distance, (5 * c - 0.5f) / c, kEps);
    EXPECT_NEAR(glm::distance(hit.normal, TiltedFront()), 0, kEps);
}

TEST_F(PhysicsQueryTest, SphereCastTable) {
    // Distance is how far the sphere's centre travels, while the point is the contact on the
    // collider. In the edge row the centre passes 0.4 beside the edge, so contact comes sqrt(0.25
    // - 0.16) = 0.3 before it, at 4.2, with normal (0.4, 0, -0.3) / 0.5. In the corner row both
    // offsets are 0.3, leaving 0.25 - 0.18 = 0.07 under the root. The overlap row starts at 4.2
    // and already reaches 4.7, past the box face at 4.5, so Far is hit instead.
    const CastCase cases[] = {
        {"face", {0, 0, 0}, {0, 0, 1}, 0.5f, kInf, kAll, "Box", 4, {0, 0, 4.5f}, {0, 0, -1}},
        {"edge a ray would miss", {0.9f, 0, 0}, {0, 0, 1}, 0.5f, kInf, kAll, "Box", 4.2f, {0.5f, 0, 4.5f},
         {0.8f, 0, -0.6f}},
        {"corner", {0.8f, 0.8f, 0}, {0, 0, 1}, 0.5f, kInf, kAll, "Box", 4.5f - std::sqrt(0.07f),
         {0.5f, 0.5f, 4.5f}, glm::normalize(glm::vec3(0.3f, 0.3f, -std::sqrt(0.07f)))},
        {"just too wide apart", {1.1f, 0, 0}, {0, 0, 1}, 0.5f, kInf, kAll, nullptr, 0, {}, {}},
        {"sphere on sphere", {3, 0, 0}, {0, 0, 1}, 0.5f, kInf, kAll, "Ball", 3.5f, {3, 0, 4}, {0, 0, -1}},
        {"onto the plane", {0, 5, 0}, {0, -1, 0}, 0.5f, kInf, Physics::LayerBit(24), "Floor", 6.5f, {0, -2, 0},
         {0, 1, 0}},
        {"starting overlap is ignored", {0, 0, 4.2f}, {0, 0, 1}, 0.5f, kInf, kAll, "Far", 4.8f, {0, 0, 9.5f},
         {0, 0, -1}},
        {"mask", {0, 0, 0}, {0, 0, 1}, 0.5f, kInf, Physics::LayerBit(9), "Far", 9, {0, 0, 9.5f}, {0, 0, -1}},
        {"too short to reach", {0, 0, 0}, {0, 0, 1}, 0.5f, 3.9f, kAll, nullptr, 0, {}, {}},
    };
    for (const CastCase& c : cases) {
        RaycastHit hit;
        const bool found = Physics::SphereCast(Ray(c.origin, c.direction), c.radius, hit, c.maxDistance, c.mask);
        ExpectCast(c, found, hit);
    }
}

TEST_F(PhysicsQueryTest, CastAllListsEveryHitNearestFirst) {
    struct Case {
        const char* label;
        glm::vec3 origin;
        float radius;
        std::uint32_t mask;
        std::vector<std::string> names;
    };
    // The wide sphere passes 0.5 beside the box edge: 4.5 - sqrt(1.44 - 0.25) is about 3.41. The
    // ball's centre is 2 to the side and the radii add up to 2.2: 5 - sqrt(4.84 - 4) is about
    // 4.08.
    const Case cases[] = {
        {"ray, all layers", {0, 0, 0}, 0, kAll, {"Box", "Far"}},
        {"ray, box layer masked", {0, 0, 0}, 0, ~Physics::LayerBit(0), {"Far"}},
        // Box edge at 3.41, ball at 4.08, far box edge at 8.41.
        {"wide sphere between box and ball", {1, 0, 0}, 1.2f, kAll, {"Box", "Ball", "Far"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Ray ray(c.origin, {0, 0, 1});
        // A radius of 0 selects the ray version.
        const auto hits = c.radius > 0 ? Physics::SphereCastAll(ray, c.radius, kInf, c.mask)
                                       : Physics::RaycastAll(ray, kInf, c.mask);
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
        EXPECT_EQ(names, c.names);
        // Starting at 1 makes this a no-op for fewer than two hits; equal distances are accepted.
        for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
}

TEST_F(PhysicsQueryTest, CollidersFollowTheirObject) {
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    SceneObject* box = SceneObject::Find("Box");

    // Through a moved parent.
    SceneObject* holder = SceneObject::Create("Holder");
    // The holder is still at the origin, so the box stays at z = 5 for now.
    box->transform()->SetParent(holder->transform(), true);
    holder->transform()->setPosition({0, 0, -2});
    ASSERT_TRUE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(0)));
    // The parent's move takes the box centre to 3 and its near face to 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, kEps);

    box->transform()->setLocalScale({1, 1, 3}); // front face now at 3 - 1.5
    ASSERT_TRUE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(0)));
    EXPECT_NEAR(hit.distance, 1.5f, kEps);

    // Deactivating the parent must hide the child's collider although the box itself was not
    // touched.
    holder->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(0)));
    holder->SetActive(true);
    // The holder is active again, so this miss comes from the collider's own switch.
    box->GetComponent<Kelvo::BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(0)));
    box->GetComponent<Kelvo::BoxCollider>()->setEnabled(true);
    box->setLayer(3); // layers are read at query time
    EXPECT_FALSE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(0)));
    ASSERT_TRUE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(3)));
    EXPECT_EQ(hit.transform(), box->transform());

    // Destroying the parent takes the box with it; the box pointer must not be used after this.
    // The mask is the box's new layer, so the miss is not due to filtering.
    Kelvo::Object::DestroyImmediate(holder);
    EXPECT_FALSE(Physics::Raycast(ray, hit, kInf, Physics::LayerBit(3)));
}

} // namespace
