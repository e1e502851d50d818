/*
 * Checks that a camera's conversions between world, screen, viewport and rays agree with each
 * other, and that the camera registry reports the right cameras. The conversion tests run once per
 * projection, with the fixture's parameter choosing orthographic or perspective. They send points
 * to the screen and back, and compare picking rays with physics hits. The registry test manages
 * the scene itself, since it has no fixture.
 */
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using Kelvo::Camera;
using Kelvo::SceneObject;

// The board's view: a camera up and behind, looking down at the origin.
class CameraConversionTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Kelvo::SceneManager::Reset();
        // The screen size is static and fixes the expected pixels: its centre is at 360, 640.
        Kelvo::Screen::SetSize(720, 1280);
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->setTag("MainCamera");
        eye->transform()->setPosition({1, 9, -7});
        eye->transform()->LookAt({0, 0, 0});
        camera_ = eye->AddComponent<Camera>();
        camera_->orthographic = GetParam();
        camera_->orthographicSize = 6;
    }
    void TearDown() override {
        Kelvo::SceneManager::Reset();
        Kelvo::Screen::Reset();
    }

    Camera* camera_ = nullptr;
};

// Points on both sides of the view's centre and at different heights, so a swapped or flipped axis
// cannot go unnoticed.
const glm::vec3 kPoints[] = {{0, 0, 0}, {2, 0, 3}, {-2.5f, 1, -1}, {1.5f, -0.5f, 4}, {0, 3, 0}};

TEST_P(CameraConversionTest, WorldToScreenToRayHitsThePoint) {
    for (const glm::vec3& point : kPoints) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << "," << point.z);
        const glm::vec3 screen = camera_->WorldToScreenPoint(point);
        // The z of the screen point carries the depth, without which the way back to a single
        // world point would be undefined.
        EXPECT_NEAR(glm::distance(camera_->ScreenToWorldPoint(screen), point), 0, 1e-3f);

        // A small box at the point is what the ray through its screen point hits.
        SceneObject* target = SceneObject::Create("Target");
        target->transform()->setPosition(point);
        target->transform()->setLocalScale(glm::vec3(0.05f));
        target->AddComponent<Kelvo::BoxCollider>();
        const Kelvo::Ray ray = camera_->ScreenPointToRay(screen);
        Kelvo::RaycastHit hit;
        ASSERT_TRUE(Kelvo::Physics::Raycast(ray, hit));
        EXPECT_EQ(hit.transform(), target->transform());
        // The ray stops at the box's surface, not its centre. With half a side of 0.025 the
        // farthest surface point is a corner, about 0.043 away, which is within the tolerance.
        EXPECT_NEAR(glm::distance(hit.point, point), 0, 0.05f);
        // Removed at once so that the next point's ray cannot meet this box first.
        Kelvo::Object::DestroyImmediate(target);

        // The screen depth is the distance in front of the camera.
        const glm::vec3 forward = camera_->transform()->forward();
        EXPECT_NEAR(screen.z, glm::dot(point - camera_->transform()->position(), forward), 1e-3f);
    }
}

TEST_P(CameraConversionTest, ScreenCentreLooksAlongForward) {
    // Ten units straight ahead must land on the screen centre with a depth of 10, whichever
    // projection is used.
    const glm::vec3 ahead = camera_->transform()->position() + camera_->transform()->forward() * 10.0f;
    const glm::vec3 screen = camera_->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 360, 1e-2f);
    EXPECT_NEAR(screen.y, 640, 1e-2f);
    EXPECT_NEAR(screen.z, 10, 1e-3f);
    // Not mirrored: the camera's right and up are the screen's.
    EXPECT_GT(camera_->WorldToScreenPoint(ahead + camera_->transform()->right()).x, 361);
    // A step along the camera's up axis must raise y by more than a pixel; a flipped image would
    // lower it.
    EXPECT_GT(camera_->WorldToScreenPoint(ahead + camera_->transform()->up()).y, 641);

    // Screen points at depth 0 and 1 give the touch ray the board casts.
    const glm::vec3 near = camera_->ScreenToWorldPoint({100, 200, 0});
    const glm::vec3 far = camera_->ScreenToWorldPoint({100, 200, 1});
    const Kelvo::Ray ray = camera_->ScreenPointToRay({100, 200, 0});
    EXPECT_NEAR(glm::distance(glm::normalize(far - near), ray.direction), 0, 1e-4f);
    // At depth 0 a perspective view shrinks to the eye itself. An orthographic view keeps its
    // width there, so the check does not apply to it.
    if (!camera_->orthographic) {
        EXPECT_NEAR(glm::distance(near, camera_->transform()->position()), 0, 1e-4f);
    }
}

TEST_P(CameraConversionTest, ViewportRectShiftsScreenPoints) {
    const glm::vec3 point{2, 0, 3};
    // Taken before the rectangle changes, as the reference position within the view from 0 to 1.
    const glm::vec3 full = camera_->WorldToViewportPoint(point);
    camera_->rect = {0.5f, 0.25f, 0.5f, 0.5f}; // right half, middle; aspect 360x640 like the full screen
    const glm::vec3 screen = camera_->WorldToScreenPoint(point);
    // The rectangle starts at 0.5 * 720 = 360 and 0.25 * 1280 = 320 and measures 360 by 640, so a
    // viewport point of 0.5, 0.5 would land on 540, 640.
    EXPECT_NEAR(screen.x, 360 + full.x * 360, 1e-2f);
    EXPECT_NEAR(screen.y, 320 + full.y * 640, 1e-2f);
    EXPECT_NEAR(glm::distance(camera_->ScreenToWorldPoint(screen), point), 0, 1e-3f);
}

// Bool supplies false and true; the lambda turns them into readable test name suffixes.
INSTANTIATE_TEST_SUITE_P(Projections, CameraConversionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(CameraRegistry, MainIsTheTaggedCameraAndAllAreInDepthOrder) {
    Kelvo::SceneManager::Reset();
    auto make = [](const char* name, const char* tag, float depth) {
        SceneObject* object = SceneObject::Create(name);
        object->setTag(tag);
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    };
    // Created in falling depth order, so a list in creation order would fail the comparison below.
    Camera* ui = make("UI", "Untagged", 5);
    Camera* world = make("World", "MainCamera", 0);
    Camera* back = make("Back", "Untagged", -1);
    EXPECT_EQ(Camera::main(), world);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, world, ui}));
    world->sceneObject()->SetActive(false);
    // With the tagged camera's object inactive there is no main camera; the other two are not used
    // in its place.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, ui}));
    Kelvo::SceneManager::Reset();
    EXPECT_TRUE(Camera::allCameras().empty());
}

} // namespace
