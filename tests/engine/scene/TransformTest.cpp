/*
 * Checks the geometry and the tree order of Transform: reparenting, world positions through a
 * chain of parents, Euler angles, LookAt and sibling indices. Expected values are worked out by
 * hand for simple turns of 90 degrees and compared with a small tolerance, since they pass through
 * float rotations. In these tests +Z is forward, +Y is up and a turn of 90 degrees about Y takes
 * +Z to +X.
 */
#include "SceneTestSupport.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace SceneTest;
using Kelvo::SceneObject;
using Kelvo::Transform;

namespace {

// Compares each component to within 1e-4 and prints both vectors on failure, which a bare true or
// false would not show.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

class TransformTest : public SceneFixture {};

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    struct Case {
        const char* name;
        bool worldPositionStays;
        glm::vec3 local, world, localScale, forward;
    };
    // Parent at (10, 0, 0), turned 90 degrees about Y (+Z maps to +X), scale 2.
    const Case cases[] = {
        {"world kept", true, {-1.5f, 1.0f, -4.5f}, {1, 2, 3}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}},
        {"local kept", false, {1, 2, 3}, {16, 4, -2}, {1, 1, 1}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = SceneObject::Create("Parent")->transform();
        parent->setPosition({10, 0, 0});
        parent->setEulerAngles({0, 90, 0});
        parent->setLocalScale({2, 2, 2});
        Transform* child = SceneObject::Create("Child")->transform();
        child->setPosition({1, 2, 3});
        // With the local place kept, (1, 2, 3) is scaled to (2, 4, 6), turned to (6, 4, -2) and
        // moved to (16, 4, -2). With the world place kept the way is reversed: (1, 2, 3) less the
        // parent's position is (-9, 2, 3), turned back (-3, 2, -9), and halved (-1.5, 1, -4.5).
        child->SetParent(parent, c.worldPositionStays);
        ExpectNear(child->localPosition(), c.local);
        ExpectNear(child->position(), c.world);
        ExpectNear(child->localScale(), c.localScale);
        ExpectNear(child->forward(), c.forward);

        // Back to the root keeping the world placement.
        child->SetParent(nullptr);
        ExpectNear(child->position(), c.world);
        ExpectNear(child->forward(), c.forward);
        EXPECT_EQ(child->parent(), nullptr);
    }
}

TEST_F(TransformTest, WorldCacheFollowsChangesUpTheTree) {
    Transform* a = SceneObject::Create("A")->transform();
    Transform* b = SceneObject::Create("B", a)->transform();
    Transform* c = SceneObject::Create("C", b)->transform();
    c->setLocalPosition({0, 0, 1});
    // Positions are read between the changes on purpose: a world position kept from this read
    // would be stale after an ancestor moves, and the next check would catch it.
    ExpectNear(c->position(), {0, 0, 1});
    a->setPosition({5, 0, 0});
    ExpectNear(c->position(), {5, 0, 1});
    // The turn of b swings c's offset from (0, 0, 1) to (1, 0, 0), so c lands at 5 + 1 = 6 on X.
    b->setLocalEulerAngles({0, 90, 0});
    ExpectNear(c->position(), {6, 0, 0});
    ExpectNear(c->InverseTransformPoint({6, 0, 0}), {0, 0, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{30, 45, 60}, {0, 90, 0}, {350, 10, 0}, {0, 0, 270}, {90, 30, 0}, {270, 0, 45}};
    for (const auto& degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
        glm::quat q = Kelvo::EulerToQuat(degrees);
        glm::quat back = Kelvo::EulerToQuat(Kelvo::QuatToEuler(q));
        // Same rotation (angles may differ at the poles).
        ExpectNear(back * glm::vec3(0, 0, 1), q * glm::vec3(0, 0, 1));
        // Forward alone would miss a turn about the forward axis; forward and up together fix the
        // whole rotation.
        ExpectNear(back * glm::vec3(0, 1, 0), q * glm::vec3(0, 1, 0));
        glm::vec3 euler = Kelvo::QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            // Angles come back from 0 up to but not including 360, so -10 is reported as 350.
            EXPECT_GE(euler[i], 0.0f);
            EXPECT_LT(euler[i], 360.0f);
        }
    }
    ExpectNear(Kelvo::QuatToEuler(Kelvo::EulerToQuat({30, 45, 60})), {30, 45, 60});
    ExpectNear(Kelvo::QuatToEuler(Kelvo::EulerToQuat({-10, 0, 0})), {350, 0, 0});
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    const glm::vec3 targets[] = {{0, 0, 5}, {3, 0, 0}, {0, -4, 4}, {0, 10, 0}};
    for (const auto& target : targets) {
        Transform* t = SceneObject::Create("Eye")->transform();
        t->setPosition({0, 0, 0});
        t->LookAt(target);
        // The eye stands at the origin, so the normalized target is itself the expected direction.
        ExpectNear(t->forward(), glm::normalize(target));
        // The right axis must stay level. This also has to hold for the target straight overhead,
        // where forward runs along the up axis and gives no sideways direction by itself.
        EXPECT_NEAR(glm::dot(t->right(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f) << "no roll";
    }
}

TEST_F(TransformTest, SiblingOrderAndRefusedCycles) {
    Transform* root = SceneObject::Create("Root")->transform();
    for (const char* name : {"A", "B", "C"}) SceneObject::Create(name, root);
    // Reads the children afresh on each call, so one string shows the whole order after a move.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < root->childCount(); ++i) names += root->GetChild(i)->sceneObject()->name();
        return names;
    };
    // Moving C to the front shifts the others back by one and keeps their order, hence CAB.
    root->Find("C")->SetSiblingIndex(0);
    EXPECT_EQ(order(), "CAB");
    root->Find("C")->SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(root->Find("B")->GetSiblingIndex(), 1);

    Kelvo::Log::SetEcho(false);
    root->SetParent(root->Find("A")); // would make a loop
    Kelvo::Log::SetEcho(true);
    // The refused call must leave the tree untouched: the root still has no parent and all three
    // children.
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->childCount(), 3);
}

} // namespace
