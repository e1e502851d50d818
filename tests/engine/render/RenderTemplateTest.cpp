/*
 * Parses one JSON template with a camera, a light, renderers and colliders, instantiates it, and
 * checks that the values in the text arrive in the live components. Plain fields are read back
 * directly, while the colliders are checked through raycasts, so their sizes have to reach the
 * physics queries too. The live tree is then captured and instantiated again, which tests the way
 * back from components to data. Scene state is global, so the test resets it before and after.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

using Kelvo::SceneObject;

// Templates (and so scenes) name the render and physics components and set
// their fields by name.
constexpr const char* kBoard = R"({
  "name": "Board",
  "children": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -6],
      "components": [ { "type": "Camera", "fields": {
          "orthographic": true, "orthographicSize": 7, "clearFlags": "SolidColor",
          "backgroundColor": [0.1, 0.2, 0.3, 1], "depth": 2, "cullingMask": 16777215,
          "rect": { "x": 0, "y": 0.5, "width": 1, "height": 0.5 } } } ] },
    { "name": "Sun", "rotation": [50, 0, 0],
      "components": [ { "type": "Light", "fields": { "color": [1, 0.5, 0.5, 1], "intensity": 0.8 } } ] },
    { "name": "Cell", "layer": 25, "position": [1, 0, 2],
      "components": [
        { "type": "MeshRenderer", "fields": { "mesh": "Cylinder", "color": [0, 1, 0, 1] } },
        { "type": "BoxCollider", "fields": { "center": [0, 0.1, 0], "size": [1, 0.2, 1] } } ] },
    { "name": "Ball", "components": [ { "type": "SphereCollider", "fields": { "radius": 2 } } ] },
    { "name": "Surface", "layer": 24,
      "components": [ { "type": "PlaneCollider", "fields": { "size": [20, 30] } } ] },
    { "name": "Tag", "components": [ { "type": "SpriteRenderer", "fields": { "sortingOrder": 7, "flipX": true } } ] }
  ]
})";

TEST(RenderTemplate, FieldsAreReadByNameAndCapturedBack) {
    Kelvo::SceneManager::Reset();
    auto board = Kelvo::Template::Parse(kBoard, "Board");
    ASSERT_NE(board, nullptr);
    SceneObject* root = Kelvo::Object::Instantiate(*board);
    ASSERT_NE(root, nullptr);

    auto* camera = Kelvo::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 7);
    EXPECT_EQ(camera->clearFlags, Kelvo::CameraClearFlags::SolidColor);
    // 16777215 is 2^24 - 1, the lowest 24 bits, so the mask covers layers 0 to 23 and leaves out
    // Surface on 24 and Cell on 25.
    EXPECT_EQ(camera->cullingMask, 16777215u);
    EXPECT_EQ(camera->rect, (Kelvo::Rect{0, 0.5f, 1, 0.5f}));
    EXPECT_EQ(Kelvo::Light::main()->intensity, 0.8f);

    auto* cell = root->transform()->Find("Cell")->sceneObject();
    auto* renderer = cell->GetComponent<Kelvo::MeshRenderer>();
    ASSERT_NE(renderer->mesh, nullptr);
    EXPECT_EQ(renderer->mesh, Kelvo::Mesh::Find("Cylinder"));
    EXPECT_EQ(renderer->material->color(), Kelvo::Color(0, 1, 0, 1));
    EXPECT_EQ(root->transform()->Find("Tag")->sceneObject()->GetComponent<Kelvo::SpriteRenderer>()->sortingOrder, 7);

    // The colliders answer queries on their layers with their read sizes.
    Kelvo::RaycastHit hit;
    // The box centre is 0.1 above Cell, which stands at height 0, and the box is 0.2 high. Its top
    // is therefore at 0.2, and a ray from height 5 travels 4.8.
    ASSERT_TRUE(Kelvo::Physics::Raycast(Kelvo::Ray({1, 5, 2}, {0, -1, 0}), hit, 100, Kelvo::Physics::LayerBit(25)));
    EXPECT_NEAR(hit.distance, 4.8f, 1e-4f);
    // This ray falls near a corner of the plane: a size of 20 by 30 reaches 10 and 15 from the
    // centre, so the hit at 9, 14 depends on both numbers.
    ASSERT_TRUE(Kelvo::Physics::Raycast(Kelvo::Ray({9, 5, 14}, {0, -1, 0}), hit, 100, Kelvo::Physics::LayerBit(24)));
    EXPECT_EQ(hit.collider->name(), "Surface");
    // Ball names no layer and is found on layer 0. Its radius of 2 puts the near side at z = -2,
    // which is 3 from the start at -5.
    ASSERT_TRUE(Kelvo::Physics::Raycast(Kelvo::Ray({0, 0, -5}, {0, 0, 1}), hit, 100, Kelvo::Physics::LayerBit(0)));
    EXPECT_NEAR(hit.distance, 3, 1e-4f);

    // A live copy keeps every field.
    SceneObject* copy = Kelvo::Object::Instantiate(*Kelvo::Template::Capture(*root));
    auto* copiedCamera = copy->transform()->Find("Main Camera")->sceneObject()->GetComponent<Kelvo::Camera>();
    EXPECT_EQ(copiedCamera->rect, camera->rect);
    EXPECT_EQ(copiedCamera->backgroundColor, camera->backgroundColor);
    auto* copiedRenderer = copy->transform()->Find("Cell")->sceneObject()->GetComponent<Kelvo::MeshRenderer>();
    EXPECT_EQ(copiedRenderer->mesh, renderer->mesh);
    EXPECT_EQ(copiedRenderer->material->color(), renderer->material->color());
    // Equal colours in different materials show that the copy has a material of its own, so
    // recolouring one cell leaves the other alone.
    EXPECT_NE(copiedRenderer->material, renderer->material);
    Kelvo::SceneManager::Reset();
}

} // namespace
