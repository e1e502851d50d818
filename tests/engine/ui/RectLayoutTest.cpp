/*
 * Checks the arithmetic that turns anchors, pivots, offsets and scale factors into rectangles, and
 * the way back from screen points to local points. The placement tests read a rectangle straight
 * after setting it, with no canvas update in between, while the scaler and camera tests need
 * ForceUpdateCanvases before the canvas has its scale and position. Corner 0 of a rectangle is its
 * lower left and corner 2 its upper right. Expected values are written out in tables, so a new
 * case is mostly a new row.
 */
#include "UITestScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/core/CanvasScaler.h"

#include <gtest/gtest.h>

namespace {

using Kelvo::RectTransform;

class RectLayoutTest : public UITest::UIScene {};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 400 x 300 parent with its pivot at the centre; every child placed by one row.
TEST_F(RectLayoutTest, AnchorsPivotsAndStretchPlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        glm::vec2 size, localPosition; // expected: rect size and pivot position in the parent
        glm::vec2 lowerLeft;           // expected: lower-left corner in the parent
    };
    // The size is the parent's size times the anchor span, plus sizeDelta: a full span with -20
    // gives 400 - 20 = 380. The pivot is placed from the anchor point: the parent's top-left
    // corner is (-200, 150), and moving by (5, -5) gives (-195, 145). The lower-left corner is the
    // pivot position less pivot times size; with pivot (0, 1) and height 40 that is (-195, 105).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {100, 50}, {0, 0}, {-50, -25}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {100, 50}, {10, -20}, {-40, -45}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {5, -5}, {80, 40}, {-195, 145}, {-195, 105}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {0, 0}, {80, 40}, {200, -150}, {120, -150}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 300}, {0, 0}, {-200, -150}},
        {"stretch with inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 280}, {0, 0}, {-190, -140}},
        {"horizontal stretch at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {400, 60}, {0, 150}, {-200, 90}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 300}, {-200, -150}, {-200, -150}},
    };
    Kelvo::Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeRect(canvas->transform(), "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeRect(parent->transform(), c.name, c.anchorMin, c.anchorMax, c.sizeDelta, c.position,
                                       c.pivot);
        ExpectVec(rect->rect().size(), c.size);
        ExpectVec(glm::vec2(rect->transform()->localPosition()), c.localPosition);
        const glm::vec3 corner = parent->transform()->InverseTransformPoint(rect->GetWorldCorners()[0]);
        ExpectVec(glm::vec2(corner), c.lowerLeft);
    }
}

TEST_F(RectLayoutTest, OffsetsMoveEdgesAndFollowTheParentsSize) {
    Kelvo::Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeRect(canvas->transform(), "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
    RectTransform* child = MakeRect(parent->transform(), "Child", {0, 0}, {1, 1}, {0, 0});
    // Each offset runs from an anchor corner to the matching corner of the rectangle, so insets
    // are positive at the lower left and negative at the upper right. The size is 400 - 10 - 30 =
    // 360 by 300 - 20 - 40 = 240.
    child->setOffsetMin({10, 20});
    child->setOffsetMax({-30, -40});
    ExpectVec(child->rect().size(), {360, 240});
    ExpectVec(child->offsetMin(), {10, 20});
    ExpectVec(child->offsetMax(), {-30, -40});
    // The parent grows; the child keeps its edge offsets.
    parent->setSizeDelta({500, 400});
    ExpectVec(child->rect().size(), {460, 340});
    const glm::vec3 corner = parent->transform()->InverseTransformPoint(child->GetWorldCorners()[0]);
    // The parent's lower-left corner is now (-250, -200), and the unchanged offset (10, 20) is
    // added to it.
    ExpectVec(glm::vec2(corner), {-240, -180});

    // The argument is the final width, not a delta. The anchors still span the parent's 500, so
    // the call has to allow for that stretch to arrive at 100.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->width(), 100, 1e-3f);
}

TEST_F(RectLayoutTest, ScalerMatchesWidthOrHeightOnThreeScreenShapes) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        float scale;
        glm::vec2 canvasSize;
    };
    // A match of 0 takes the width ratio and 1 the height ratio: 1080 / 720 = 1.5 or 2340 / 1280 =
    // 1.828. Halfway is their geometric mean, about 1.656, not the plain average of 1.664. The
    // canvas size is the screen size divided by the scale, such as 2340 / 1.5 = 1560.
    const Case cases[] = {
        {"reference screen, width", 720, 1280, 0, 1, {720, 1280}},
        {"reference screen, height", 720, 1280, 1, 1, {720, 1280}},
        {"tall phone, width", 1080, 2340, 0, 1.5f, {720, 1560}},
        {"tall phone, height", 1080, 2340, 1, 2340.0f / 1280, {1080 / (2340.0f / 1280), 1280}},
        {"landscape, width", 1920, 1080, 0, 1920.0f / 720, {720, 1080 / (1920.0f / 720)}},
        {"landscape, height", 1920, 1080, 1, 1080.0f / 1280, {1920 / (1080.0f / 1280), 1280}},
        {"tall phone, halfway", 1080, 2340, 0.5f, std::sqrt(1.5f * 2340.0f / 1280), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kelvo::Screen::SetSize(c.width, c.height);
        Kelvo::Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->sceneObject()->AddComponent<Kelvo::CanvasScaler>();
        scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {720, 1280};
        scaler->matchWidthOrHeight = c.match;
        Kelvo::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // A size of {0, 0} in the table means that the size is not checked for that row.
        if (c.canvasSize.x > 0) ExpectVec(canvas->rectTransform()->rect().size(), c.canvasSize);
        // The canvas always covers the screen exactly.
        const auto corners = canvas->rectTransform()->GetWorldCorners();
        ExpectVec(glm::vec2(corners[0]), {0, 0});
        ExpectVec(glm::vec2(corners[2]), {c.width, c.height});
        // Each case ends by removing its canvas, so the next screen size is applied to a single
        // new one.
        Kelvo::Object::DestroyImmediate(canvas->sceneObject());
    }
}

TEST_F(RectLayoutTest, ScreenPointsMapToLocalPointsInOverlayAndCameraCanvases) {
    Kelvo::Canvas* overlay = MakeCanvas("Overlay");
    Kelvo::Canvas::ForceUpdateCanvases();
    RectTransform* button = MakeRect(overlay->transform(), "Button", {0, 0}, {0, 0}, {200, 100}, {150, 250});
    glm::vec2 local;
    // The local point is measured from the pivot, here the centre at (150, 250). ASSERT is used
    // because local has no value to compare if the call fails.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*button, {160, 270}, nullptr, local));
    ExpectVec(local, {10, 20});
    // The button covers x 50 to 250 and y 200 to 300, so x 60 is just inside and x 40 just
    // outside.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*button, {60, 210}, nullptr));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*button, {40, 210}, nullptr));

    // The same layout on a canvas in front of an orthographic camera.
    Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("UICamera");
    // The camera stands away from the origin, so a conversion that ignored its position would give
    // wrong points below.
    eye->transform()->setPosition({3, 4, -20});
    auto* camera = eye->AddComponent<Kelvo::Camera>();
    camera->orthographic = true;
    // This is half the visible height, which makes the view 12.8 units tall.
    camera->orthographicSize = 6.4f;
    Kelvo::Canvas* world = MakeCanvas("CameraCanvas");
    world->renderMode = Kelvo::RenderMode::ScreenSpaceCamera;
    world->worldCamera = camera;
    world->planeDistance = 10;
    Kelvo::Canvas::ForceUpdateCanvases();
    // The canvas lies planeDistance in front of the camera: -20 + 10 = -10.
    EXPECT_NEAR(world->transform()->position().z, -10, 1e-4f);
    EXPECT_NEAR(world->transform()->localScale().x, 0.01f, 1e-6f); // 12.8 world units over 1280 pixels
    RectTransform* panel = MakeRect(world->transform(), "Panel", {0, 0}, {0, 0}, {200, 100}, {150, 250});
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*panel, {160, 270}, camera, local));
    ExpectVec(local, {10, 20});
    // The way back from world to screen. The panel's centre is 390 pixels below the middle of the
    // 1280-pixel screen, which is 3.9 units below the camera's y of 4, and it must map to y 250
    // again.
    ExpectVec(RectTransform::WorldToScreenPoint(camera, panel->transform()->position()), {150, 250});
}

} // namespace
