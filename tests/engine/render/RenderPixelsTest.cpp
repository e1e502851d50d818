/*
 * Renders small scenes in a headless window and compares pixels read back with colours worked out
 * from material, ambient and light, along with the pipeline's draw and triangle counts. The suite
 * shares one window, while each test gets a fresh scene, changes it, renders and probes it. Many
 * tests rest on one sequence: a still scene is drawn to the screen in its first frame, into a kept
 * picture in the second, and copied without triangles from the third on. The counts describe the
 * latest frame, so they are read before anything renders again, and a test that resizes the window
 * restores its size.
 */
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include "tests/support/TempFolder.h"

namespace {

using Kelvo::Camera;
using Kelvo::Color;
using Kelvo::SceneObject;

struct Rgb {
    int r, g, b;
};

Rgb ToRgb(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// Allows 3 levels of 255 per channel for rounding on the way through the GPU. Tests that need
// equality to the byte compare whole screens instead.
void ExpectRgb(Rgb actual, Rgb expected, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.r, expected.r, 3);
    EXPECT_NEAR(actual.g, expected.g, 3);
    EXPECT_NEAR(actual.b, expected.b, 3);
}

constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};
constexpr Color kBoxColor{0.8f, 0.2f, 0.2f, 1};
constexpr Color kFarColor{0.2f, 0.7f, 0.3f, 1};
// A face turned straight to the light shows its colour times kAmbient + 1, which is 1.2, and one
// turned away from it times 0.2. The strongest channel of the box, 0.8, stays below 1 even when
// lit, so it isn't clamped.
constexpr float kAmbient = 0.2f;

// A 96x128 headless window shared by the suite; each test builds a scene of
// a camera at (0,0,-10) looking along +Z, a light shining the same way, and
// a 2-unit box at the origin whose front face is fully lit.
class RenderPixelsTest : public ::testing::Test {
public: // the case table arranges scenes through these
    static void SetUpTestSuite() {
        Kelvo::WindowSettings settings;
        settings.width = 96;
        settings.height = 128;
        settings.headless = true;
        // The suite owns the window through this raw pointer until TearDownTestSuite deletes it.
        // If creation failed it is null: SetUp then fails each test, and the delete does nothing.
        window_ = Kelvo::Window::Create(settings).release();
    }
    static void TearDownTestSuite() {
        // The scene is reset while the window still exists, and the screen's state after it is
        // gone.
        Kelvo::SceneManager::Reset();
        delete window_;
        window_ = nullptr;
        Kelvo::Screen::Reset();
    }

    // Also called by hand in SceneTable, so it has to work on a scene that is already filled: the
    // reset comes first, and the three pointers are set anew.
    void SetUp() override {
        ASSERT_NE(window_, nullptr) << "no headless GL context";
        Kelvo::SceneManager::Reset();
        Kelvo::RenderSettings::setAmbientLight({kAmbient, kAmbient, kAmbient, 1});
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->transform()->setPosition({0, 0, -10});
        camera_ = eye->AddComponent<Camera>();
        camera_->clearFlags = Kelvo::CameraClearFlags::SolidColor;
        camera_->backgroundColor = kClear;
        light_ = SceneObject::Create("Light");
        light_->AddComponent<Kelvo::Light>();
        box_ = SceneObject::Create("Box");
        // The box spans -1 to 1 on each axis, which puts its front face at z = -1, where the
        // probes look for it.
        box_->transform()->setLocalScale(glm::vec3(2));
        auto* renderer = box_->AddComponent<Kelvo::MeshRenderer>();
        renderer->mesh = Kelvo::Mesh::Box();
        renderer->material = Kelvo::Material::Lit(kBoxColor);
    }
    void TearDown() override {
        Kelvo::SceneManager::Reset();
        // Sorting layers are not part of the scene, so the ones a sprite test defines are taken
        // back here.
        Kelvo::SortingLayer::Define({});
    }

    // A box of `size` on layer 6 behind the box, which only a camera at the
    // same eye of `depth` that clears nothing draws.
    void AddFarBoxForALaterCamera(float depth, float size) {
        SceneObject* last = SceneObject::Create("Last");
        last->transform()->setPosition({0, 0, -10});
        auto* behind = last->AddComponent<Camera>();
        behind->depth = depth;
        // Colour and depth left by the earlier cameras stay, so what this camera draws is tested
        // against their depth.
        behind->clearFlags = Kelvo::CameraClearFlags::Nothing;
        // The mask has one bit per layer, and bit 6 alone lets this camera see just the far box.
        // Tests that want the main camera to miss that box take the same bit out of its mask.
        behind->cullingMask = 1u << 6;
        SceneObject* far = SceneObject::Create("Far box");
        far->setLayer(6);
        // Centred at z = 3, a box of size 2 spans z from 2 to 4, and one of size 4 from 1 to 5.
        // Both lie behind the near box, which ends at z = 1.
        far->transform()->setPosition({0, 0, 3});
        far->transform()->setLocalScale(glm::vec3(size));
        auto* renderer = far->AddComponent<Kelvo::MeshRenderer>();
        renderer->mesh = Kelvo::Mesh::Box();
        renderer->material = Kelvo::Material::Lit(kFarColor);
    }

    // A box of the fixture's mesh, so that it shares the box's batch.
    SceneObject* AddBox(glm::vec3 at, float size, Color color) {
        SceneObject* box = SceneObject::Create("Another box");
        box->transform()->setPosition(at);
        box->transform()->setLocalScale(glm::vec3(size));
        auto* renderer = box->AddComponent<Kelvo::MeshRenderer>();
        renderer->mesh = box_->GetComponent<Kelvo::MeshRenderer>()->mesh;
        renderer->material = Kelvo::Material::Lit(color);
        return box;
    }

    static std::vector<std::uint8_t> Screenful() {
        return Kelvo::ScreenCapture::ReadPixels(0, 0, Kelvo::Screen::width(), Kelvo::Screen::height());
    }

    // The scene as drawing every copy shows it: a frame whose camera stands
    // elsewhere leaves no copy still, and so does the frame back after it.
    std::vector<std::uint8_t> FullDraw() {
        const glm::vec3 eye = camera_->transform()->position();
        // One unit back is enough to make the view differ from the frame before. The screen then
        // holds the second frame, drawn from the restored eye. Both frames replace the pipeline's
        // counts and the screen, so callers read those first.
        camera_->transform()->setPosition(eye + glm::vec3(0, 0, -1));
        Kelvo::RenderPipeline::Render();
        camera_->transform()->setPosition(eye);
        Kelvo::RenderPipeline::Render();
        return Screenful();
    }

    // The pixel at a fraction of the screen, read back after rendering.
    static Rgb Pixel(float fx, float fy) {
        // Fractions keep a probe in place when the window changes size: 0.5 is column 48 of 96 and
        // column 80 of 160. They must stay below 1, since 1 would name the column after the last.
        const int x = static_cast<int>(fx * static_cast<float>(Kelvo::Screen::width()));
        const int y = static_cast<int>(fy * static_cast<float>(Kelvo::Screen::height()));
        const auto rgba = Kelvo::ScreenCapture::ReadPixels(x, y, 1, 1);
        return {rgba[0], rgba[1], rgba[2]};
    }

    // The pixel the main camera shows a world point at.
    Rgb PixelOf(glm::vec3 world) const {
        // Goes through the main camera even if another one drew the pixel, which works for the
        // later cameras that stand at the same eye.
        const glm::vec3 at = camera_->WorldToScreenPoint(world);
        return Pixel(at.x / static_cast<float>(Kelvo::Screen::width()),
                     at.y / static_cast<float>(Kelvo::Screen::height()));
    }

    static inline Kelvo::Window* window_ = nullptr;
    Camera* camera_ = nullptr;
    SceneObject* light_ = nullptr;
    SceneObject* box_ = nullptr;
};

TEST_F(RenderPixelsTest, SceneTable) {
    // In bytes the lit front face is 245, 61, 61 and the unlit one 41, 10, 10, far enough apart
    // for the tolerance of 3.
    const Color lit = kBoxColor * (kAmbient + 1.0f);
    const Color unlit = kBoxColor * kAmbient;
    const Rgb green{0, 255, 0};
    struct Probe {
        float x, y;
        Rgb expected;
    };
    struct Case {
        const char* label;
        std::function<void(RenderPixelsTest&)> arrange;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"lit box over the clear colour", [](RenderPixelsTest&) {},
         {{0.5f, 0.5f, ToRgb(lit)}, {0.05f, 0.05f, ToRgb(kClear)}, {0.95f, 0.95f, ToRgb(kClear)}}},
        {"light from above leaves the front face ambient",
         [](RenderPixelsTest& t) { t.light_->transform()->setEulerAngles({90, 0, 0}); },
         {{0.5f, 0.5f, ToRgb(unlit)}}},
        {"no light at all is ambient only",
         [](RenderPixelsTest& t) { t.light_->SetActive(false); }, {{0.5f, 0.5f, ToRgb(unlit)}}},
        {"a texture tints the material colour",
         [](RenderPixelsTest& t) {
             // One texel colours the whole face, so the place of the probe on it doesn't matter.
             // Green comes to 0.24 * 128 / 255, about 0.12 or 31 in bytes, and blue to 0.
             auto texture = std::make_shared<Kelvo::Texture>("tint", 1, 1, std::vector<std::uint8_t>{255, 128, 0, 255});
             t.box_->GetComponent<Kelvo::MeshRenderer>()->material->setMainTexture(texture);
         },
         {{0.5f, 0.5f, ToRgb(lit * Color(1, 128 / 255.0f, 0, 1))}}},
        {"culling mask hides the box's layer",
         [](RenderPixelsTest& t) {
             t.box_->setLayer(5);
             // All bits but the fifth, so the main camera sees every layer except the box's.
             t.camera_->cullingMask = ~(1u << 5);
         },
         {{0.5f, 0.5f, ToRgb(kClear)}}},
        {"a deeper camera draws over the right half",
         [](RenderPixelsTest& t) {
             auto* overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
             overlay->depth = 1;
             // The rectangle is in fractions of the screen: x from 0.5, half the width, full
             // height. The probes at 0.45 and 0.55 both fall on the box in the main view, so the
             // green one shows that the overlay covered it.
             overlay->rect = {0.5f, 0, 0.5f, 1};
             overlay->clearFlags = Kelvo::CameraClearFlags::SolidColor;
             overlay->backgroundColor = Kelvo::Colors::Green;
             // With no layer to draw, the camera's clear is its whole effect.
             overlay->cullingMask = 0;
         },
         {{0.45f, 0.5f, ToRgb(lit)}, {0.55f, 0.5f, green}, {0.05f, 0.5f, ToRgb(kClear)}}},
        {"a shallower camera is drawn over",
         [](RenderPixelsTest& t) {
             // This camera is drawn first and fills the screen with green. The main camera's own
             // clear then covers that, which the probe at 0.95, beside the box, shows.
             auto* under = SceneObject::Create("Under")->AddComponent<Camera>();
             under->depth = -1;
             under->clearFlags = Kelvo::CameraClearFlags::SolidColor;
             under->backgroundColor = Kelvo::Colors::Green;
         },
         {{0.5f, 0.5f, ToRgb(lit)}, {0.95f, 0.5f, ToRgb(kClear)}}},
        {"a depth-only camera keeps what is below",
         [](RenderPixelsTest& t) {
             auto* over = SceneObject::Create("Over")->AddComponent<Camera>();
             over->depth = 1;
             over->clearFlags = Kelvo::CameraClearFlags::Depth;
             over->cullingMask = 0;
         },
         {{0.5f, 0.5f, ToRgb(lit)}, {0.05f, 0.5f, ToRgb(kClear)}}},
        {"a depth-only camera's clear holds for a later camera that clears nothing",
         [](RenderPixelsTest& t) {
             // The far box lies behind the near one, so it can show at the centre only if the
             // camera of depth 1 cleared the depth and the one of depth 2 found it cleared. The
             // main camera must not draw the far box itself.
             t.camera_->cullingMask = ~(1u << 6);
             auto* over = SceneObject::Create("Over")->AddComponent<Camera>();
             over->depth = 1;
             over->clearFlags = Kelvo::CameraClearFlags::Depth;
             over->cullingMask = 0;
             t.AddFarBoxForALaterCamera(2, 2);
         },
         {{0.5f, 0.5f, ToRgb(kFarColor * (kAmbient + 1.0f))}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture is set up once for the whole test, so each row rebuilds the scene by hand.
        // Without this a light switched off or a camera added in one row would still be there in
        // the next.
        TearDown();
        SetUp();
        c.arrange(*this);
        Kelvo::RenderPipeline::Render();
        for (const Probe& probe : c.probes) ExpectRgb(Pixel(probe.x, probe.y), probe.expected, "probe");
    }
}

// Plain-colour copies of one mesh go in one instanced draw per winding; each
// keeps its own colour and placement, and a textured copy draws on its own.
TEST_F(RenderPixelsTest, PlainColourCopiesOfAMeshShareOneDraw) {
    const auto mesh = box_->GetComponent<Kelvo::MeshRenderer>()->mesh;
    auto copy = [&](const char* name, glm::vec3 position, glm::vec3 scale, std::shared_ptr<Kelvo::Material> material) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->setPosition(position);
        object->transform()->setLocalScale(scale);
        auto* renderer = object->AddComponent<Kelvo::MeshRenderer>();
        // The same mesh object as the fixture's box, since copies share a draw by mesh.
        renderer->mesh = mesh;
        renderer->material = std::move(material);
    };
    const Color green{0.2f, 0.7f, 0.3f, 1}, blue{0.2f, 0.3f, 0.8f, 1};
    copy("Green", {-2.5f, 0, 0}, glm::vec3(1.2f), Kelvo::Material::Lit(green));
    // The negative x scale mirrors the box and turns its winding round, so it can't go in the same
    // draw as the unmirrored copies.
    copy("Mirrored blue", {2.5f, 0, 0}, {-1.2f, 1.2f, 1.2f}, Kelvo::Material::Lit(blue));
    auto textured = Kelvo::Material::Lit();
    textured->setMainTexture(
        std::make_shared<Kelvo::Texture>("yellow", 1, 1, std::vector<std::uint8_t>{255, 255, 0, 255}));
    copy("Textured", {0, 3, 0}, glm::vec3(1.2f), textured);
    Kelvo::RenderPipeline::Render();

    // The red and the green box share the first draw.
    EXPECT_EQ(Kelvo::RenderPipeline::lastDrawCount(), 3) << "plain copies, the mirrored one, the textured one";
    const float lift = kAmbient + 1.0f;
    // Each point but the last is the middle of a front face: a copy of size 1.2 at z = 0 has it at
    // z = -0.6, the red box of size 2 at -1. The textured copy's 1.2 in red and green is clamped
    // by ToRgb to 255.
    const struct {
        const char* name;
        glm::vec3 at;
        Color color;
    } probes[] = {{"red box", {0, 0, -1}, kBoxColor * lift},
                  {"green copy", {-2.5f, 0, -0.6f}, green * lift},
                  {"mirrored blue copy", {2.5f, 0, -0.6f}, blue * lift},
                  {"textured copy", {0, 3, -0.6f}, Color(lift, lift, 0, 1)},
                  {"between the copies", {-1.25f, 0, 0}, kClear}};
    for (const auto& probe : probes) {
        ExpectRgb(PixelOf(probe.at), ToRgb(probe.color), probe.name);
    }
}

// A sphere small on screen draws through its coarse copy, a large one in
// full, under either projection; the coarse copy still covers its centre.
TEST_F(RenderPixelsTest, SmallSpheresOnScreenDrawCoarse) {
    const auto sphere = Kelvo::Mesh::Find("Sphere");
    ASSERT_TRUE(sphere->hasCoarse());
    // A radius of 10 pixels is the last that draws coarse; 10.5 already takes the full mesh.
    Kelvo::Mesh& coarse = sphere->ForRadiusOnScreen(10.0f);
    EXPECT_NE(&coarse, sphere.get());
    EXPECT_LT(coarse.indices().size(), sphere->indices().size());
    EXPECT_EQ(&sphere->ForRadiusOnScreen(10.5f), sphere.get());

    // The fixture's box would add a draw of its own to the counts below.
    box_->SetActive(false);
    const Color green{0.2f, 0.7f, 0.3f, 1};
    struct Case {
        const char* name;
        bool orthographic;
        std::vector<float> scales; // the spheres' diameters, side by side
        // One draw if all spheres take the same mesh, two if one is coarse and one full. In
        // perspective a diameter of 1.5 gives a radius of 0.75 * 11, about 8 pixels, and 3 gives
        // about 17. In the orthographic view 1.2 gives 0.6 * 12.8, about 8, and 3 gives about 19.
        // The limit of 10 lies between them.
        int draws;
    };
    // 128 pixels high: 60 degrees at 10 units away give about 11 pixels a
    // unit, an orthographic half height of 5 about 13.
    const Case cases[] = {
        {"perspective, all small", false, {1, 1.5f}, 1},
        {"perspective, small and large", false, {1, 3}, 2},
        {"orthographic, all small", true, {1, 1.2f}, 1},
        {"orthographic, small and large", true, {1, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera_->orthographic = c.orthographic;
        camera_->orthographicSize = 5;
        std::vector<SceneObject*> made;
        for (std::size_t i = 0; i < c.scales.size(); ++i) {
            SceneObject* ball = SceneObject::Create("Ball");
            // The centres are at x = -1 and 1.5, so even the sphere of diameter 3, from 0 to 3,
            // stays clear of the small one, which ends at -0.5.
            ball->transform()->setPosition({static_cast<float>(i) * 2.5f - 1.0f, 0, 0});
            ball->transform()->setLocalScale(glm::vec3(c.scales[i]));
            auto* renderer = ball->AddComponent<Kelvo::MeshRenderer>();
            renderer->mesh = sphere;
            renderer->material = Kelvo::Material::Lit(green);
            made.push_back(ball);
        }
        Kelvo::RenderPipeline::Render();
        EXPECT_EQ(Kelvo::RenderPipeline::lastDrawCount(), c.draws);
        const Rgb seen = PixelOf({-1.0f, 0, -0.4f});
        EXPECT_GT(seen.g, seen.r) << "the small sphere covers its centre";
        // Removed at once, so that the next case counts just its own spheres.
        for (SceneObject* ball : made) Kelvo::Object::DestroyImmediate(ball);
    }
}

// A pass that stands still is drawn once more into its picture and copied
// after: the copy is the drawn picture to the byte and submits no triangles,
// and whatever changes is drawn again.
TEST_F(RenderPixelsTest, AStillPassIsCopiedAndAChangeDrawnAgain) {
    using Kelvo::RenderPipeline;
    RenderPipeline::Render();
    // Taken from the first frame, which went straight to the screen, as the measure for the copy
    // two frames later.
    const std::vector<std::uint8_t> drawn = Screenful();
    RenderPipeline::Render();
    EXPECT_GT(RenderPipeline::lastTriangleCount(), 0u) << "the second still frame draws the picture";
    RenderPipeline::Render();
    EXPECT_EQ(RenderPipeline::lastTriangleCount(), 0u) << "the third copies it";
    EXPECT_EQ(Screenful(), drawn) << "the copy is the picture drawn to the screen";

    const Color lit = kBoxColor * (kAmbient + 1.0f);
    struct Probe {
        glm::vec3 at;
        Rgb expected;
    };
    struct Case {
        const char* label;
        std::function<void(RenderPixelsTest&)> change;
        std::vector<Probe> probes;
    };
    // The changes add up, as the scene is not rebuilt between rows. The box stays at x = 2 once
    // moved, so later probes look there, and once recoloured and unlit it shows kFarColor * 0.2,
    // or 10, 36, 15 in bytes.
    const Case cases[] = {
        {"the box moves", [](RenderPixelsTest& t) { t.box_->transform()->setPosition({2, 0, 0}); },
         {{{2, 0, -1}, ToRgb(lit)}, {{-0.5f, 0, -1}, ToRgb(kClear)}}},
        {"the box changes colour",
         [](RenderPixelsTest& t) { t.box_->GetComponent<Kelvo::MeshRenderer>()->material->setColor(kFarColor); },
         {{{2, 0, -1}, ToRgb(kFarColor * (kAmbient + 1.0f))}}},
        {"the light turns away", [](RenderPixelsTest& t) { t.light_->transform()->setEulerAngles({90, 0, 0}); },
         {{{2, 0, -1}, ToRgb(kFarColor * kAmbient)}}},
        {"the window grows",
         [](RenderPixelsTest&) {
             SDL_SetWindowSize(window_->native(), 160, 128);
             // Lets SDL deliver the size change before the next frame is rendered and probed.
             SDL_PumpEvents();
         },
         {{{2, 0, -1}, ToRgb(kFarColor * kAmbient)}, {{-0.5f, 0, -1}, ToRgb(kClear)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.change(*this);
        for (int frame = 0; frame < 3; ++frame) {
            RenderPipeline::Render();
            // Frame 0 draws the change to the screen, frame 1 draws it into the picture and frame
            // 2 copies that. The probes hold in all three, so no frame may show the scene from
            // before the change.
            EXPECT_EQ(RenderPipeline::lastTriangleCount() > 0, frame < 2) << "frame " << frame;
            for (const Probe& probe : c.probes) {
                ExpectRgb(PixelOf(probe.at), probe.expected, "probe");
            }
        }
    }
    // The window belongs to the whole suite, and other tests count on 96x128.
    SDL_SetWindowSize(window_->native(), 96, 128);
    SDL_PumpEvents();
}

// A box moving through still ones, from in front of them to behind, is
// drawn alone over their kept picture, and the screen is what drawing them
// all shows, to the byte.
TEST_F(RenderPixelsTest, AMovingCopyIsDrawnAloneOverTheStillOnes) {
    using Kelvo::RenderPipeline;
    AddBox({-2, 1.5f, 0.5f}, 1.5f, kFarColor);
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform()->setPosition({1.5f, -2, 0});
    auto* renderer = ball->AddComponent<Kelvo::MeshRenderer>();
    renderer->mesh = Kelvo::Mesh::Sphere(1);
    renderer->material = Kelvo::Material::Lit(Kelvo::Colors::White);
    SceneObject* mover = AddBox({0.5f, -0.5f, -3}, 1.2f, Kelvo::Colors::Blue);
    // Three still frames bring the scene, the mover included, to the point where it is copied.
    for (int frame = 0; frame < 3; ++frame) RenderPipeline::Render();
    // Its first step draws the still ones into the picture.
    for (const float z : {-2.5f, -1.0f, 0.0f, 0.7f, 1.5f, 3.0f, 0.2f}) {
        SCOPED_TRACE(z);
        // With half a size of 0.6 the mover spans z from -3.1 to -1.9 at first, cuts through the
        // still box around z = 0 and ends behind it at 2.4 to 3.6. It also reaches past the box's
        // edge at x = 1, so both hidden and visible parts are compared.
        mover->transform()->setPosition({0.5f, -0.5f, z});
        RenderPipeline::Render();
        // On the first step the still copies are drawn too, since the picture kept so far has the
        // mover in it. After that 12 triangles, two for each face of one box, are all that is
        // submitted.
        if (z != -2.5f) {
            EXPECT_EQ(RenderPipeline::lastTriangleCount(), 12u) << "the moving box alone is drawn";
        }
        // Read before FullDraw, which draws over the screen. Its two extra frames must not cost
        // the kept picture either, as the next step again expects 12 triangles.
        const std::vector<std::uint8_t> moved = Screenful();
        EXPECT_EQ(moved, FullDraw());
    }
}

// A copy that stops, one that comes and one that goes show right from the
// frame they do, and the copies still after it are kept again.
TEST_F(RenderPixelsTest, CopiesThatStopComeOrGoShowRightAway) {
    using Kelvo::RenderPipeline;
    SceneObject* near = AddBox({0.5f, 0.5f, -2}, 1, kFarColor);
    AddBox({-2, -2, 0}, 1, Kelvo::Colors::White);
    const Color cyan{0, 1, 1, 1};
    struct Case {
        const char* label;
        std::function<void(RenderPixelsTest&, SceneObject* near)> change;
    };
    // The rows build on one another: the box that comes in the second is still there when the near
    // one goes in the third.
    const Case cases[] = {
        {"a moving box stops",
         [](RenderPixelsTest&, SceneObject* near) {
             // Two steps with a frame after each make the box count as moving; it stops when the
             // frames below leave it where it is.
             for (const float x : {0.7f, 0.9f}) {
                 near->transform()->setPosition({x, 0.5f, -2});
                 RenderPipeline::Render();
             }
         }},
        {"a box comes", [&](RenderPixelsTest& t, SceneObject*) { t.AddBox({-0.5f, 0, -1.5f}, 1, cyan); }},
        {"a box goes", [](RenderPixelsTest&, SceneObject* near) { near->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Lets the scene come to rest first, so the change meets a picture already kept.
        for (int frame = 0; frame < 3; ++frame) RenderPipeline::Render();
        c.change(*this, near);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            RenderPipeline::Render();
            const std::vector<std::uint8_t> shown = Screenful();
            // By the third frame after the change nothing is drawn any more. The count is checked
            // before FullDraw renders and replaces it.
            if (frame == 2) {
                EXPECT_EQ(RenderPipeline::lastTriangleCount(), 0u) << "kept again";
            }
            EXPECT_EQ(shown, FullDraw());
        }
    }
}

// One camera a frame keeps a picture: the first that can, even when a
// second one could too and draws other bytes.
TEST_F(RenderPixelsTest, OfTwoCamerasTheFirstKeepsItsPicture) {
    SceneObject* eye = SceneObject::Create("Right camera");
    eye->transform()->setPosition({0, 0, -10});
    auto* right = eye->AddComponent<Camera>();
    right->depth = 1;
    // Covers the right half of the screen with its own clear and its own view of the box, so the
    // two cameras' pictures can't be mistaken for each other.
    right->rect = {0.5f, 0, 0.5f, 1};
    right->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    right->backgroundColor = Kelvo::Colors::Green;
    for (int frame = 0; frame < 3; ++frame) Kelvo::RenderPipeline::Render();
    // The left camera copies its picture and adds nothing to the count; the 12 are the two
    // triangles for each of the box's six faces, drawn again by the right camera.
    EXPECT_EQ(Kelvo::RenderPipeline::lastTriangleCount(), 12u) << "the right camera's box alone is drawn";
    ExpectRgb(Pixel(0.45f, 0.5f), ToRgb(kBoxColor * (kAmbient + 1.0f)), "the left camera's copied box");
    ExpectRgb(Pixel(0.95f, 0.5f), {0, 255, 0}, "the right camera's clear colour");
}

// Replays discard the rasterizing of the frames no shot keeps; a picture
// kept in such a frame still shows the pass in the next seen one.
TEST_F(RenderPixelsTest, APictureKeptUnseenShowsWhenSeen) {
    // With this on, GL drops triangles before they become pixels and ignores clears as well. The
    // second frame is the one that fills the picture, so the pipeline has to get real pixels into
    // it in spite of the discard, or the third frame would copy an empty one.
    glEnable(GL_RASTERIZER_DISCARD);
    Kelvo::RenderPipeline::Render();
    Kelvo::RenderPipeline::Render();
    glDisable(GL_RASTERIZER_DISCARD);
    Kelvo::RenderPipeline::Render();
    EXPECT_EQ(Kelvo::RenderPipeline::lastTriangleCount(), 0u) << "copied";
    ExpectRgb(Pixel(0.5f, 0.5f), ToRgb(kBoxColor * (kAmbient + 1.0f)), "the box");
    ExpectRgb(Pixel(0.05f, 0.05f), ToRgb(kClear), "the clear colour");
}

// The copied picture carries its depth for a later camera that clears
// nothing: what it draws behind the box stays hidden.
TEST_F(RenderPixelsTest, ACopiedPassKeepsItsDepthForALaterCamera) {
    // Leaves the far box to the later camera alone; otherwise its colour would already be in the
    // main camera's picture.
    camera_->cullingMask = ~(1u << 6);
    AddFarBoxForALaterCamera(1, 4);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Kelvo::RenderPipeline::Render();
        ExpectRgb(Pixel(0.5f, 0.5f), ToRgb(kBoxColor * (kAmbient + 1.0f)), "the near box in front");
        // This point is on the far box's front face at z = 1. Seen from the eye it lies outside
        // the near box, as 1.6 / 11 is more than 1 / 9, so the far box must show there while the
        // centre stays covered.
        ExpectRgb(PixelOf({1.6f, 0, 1}), ToRgb(kFarColor * (kAmbient + 1.0f)), "the far box around it");
    }
    EXPECT_EQ(Kelvo::RenderPipeline::lastTriangleCount(), 12u) << "only the later camera's box is drawn";
}

// With a box moving beside the still one, a later camera that clears
// nothing finds the depth of both: the moving box's where it was drawn over
// the picture, the still one's copied from it around that.
TEST_F(RenderPixelsTest, AMovingCopyAndTheStillOnesKeepTheirDepthForALaterCamera) {
    camera_->cullingMask = ~(1u << 6);
    AddFarBoxForALaterCamera(1, 4);
    // Above and to the left of the still box, yet inside the outline of the far one. If the
    // mover's depth were lost, the far box would be drawn over it.
    SceneObject* mover = AddBox({-1.2f, 1.2f, 0}, 0.6f, Kelvo::Colors::Blue);
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        // Steps of 0.05 take it from x = -1.2 to -1.0, moving in each frame so that it never joins
        // the kept picture.
        const glm::vec3 at{-1.2f + 0.05f * static_cast<float>(frame), 1.2f, 0};
        mover->transform()->setPosition(at);
        Kelvo::RenderPipeline::Render();
        ExpectRgb(Pixel(0.5f, 0.5f), ToRgb(kBoxColor * (kAmbient + 1.0f)), "the still box in front");
        // The middle of the mover's front face, half of its size 0.6 in front of its centre.
        ExpectRgb(PixelOf(at + glm::vec3(0, 0, -0.3f)), ToRgb(Kelvo::Colors::Blue * (kAmbient + 1.0f)),
                  "the moving box in front");
        ExpectRgb(PixelOf({1.6f, 0, 1}), ToRgb(kFarColor * (kAmbient + 1.0f)), "the far box around them");
    }
    // Twelve for each of the two boxes; the still one comes from the picture.
    EXPECT_EQ(Kelvo::RenderPipeline::lastTriangleCount(), 24u) << "the moving box and the later camera's";
}

TEST_F(RenderPixelsTest, SpritesDrawByLayerOverMeshes) {
    // From back to front: a layer named later is drawn over the ones before it.
    Kelvo::SortingLayer::Define({"Background", "Default", "Foreground"});
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> pixels;
        // Four equal pixels fill the 2x2 texture.
        for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
        return Kelvo::Sprite::Create("solid", std::make_shared<Kelvo::Texture>("solid", 2, 2, pixels),
                                     {0, 0, 2, 2}, {0.5f, 0.5f}, 1);
    };
    auto place = [](const char* name, std::shared_ptr<Kelvo::Sprite> sprite, const char* layer, int order) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->setPosition({0, 0, -2}); // in front of the box
        auto* renderer = object->AddComponent<Kelvo::SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->setSortingLayerName(layer);
        renderer->sortingOrder = order;
        return renderer;
    };
    place("Red", solid(255, 0, 0), "Foreground", 0);
    place("Blue", solid(0, 0, 255), "Background", 50); // a high order does not lift it out of its layer
    Kelvo::RenderPipeline::Render();
    ExpectRgb(Pixel(0.5f, 0.5f), {255, 0, 0}, "front sprite");
    ExpectRgb(Pixel(0.05f, 0.05f), ToRgb(kClear), "outside the 2x2 sprites");

    // Half-transparent tint blends over the box behind.
    SceneObject::Find("Red")->SetActive(false);
    SceneObject::Find("Blue")->GetComponent<Kelvo::SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    Kelvo::RenderPipeline::Render();
    const Color lit = kBoxColor * (kAmbient + 1.0f);
    // Half of the lit box plus half of the blue sprite: 0.48, 0.12 and 0.12 + 0.5 = 0.62, or 122,
    // 31, 158 in bytes.
    ExpectRgb(Pixel(0.5f, 0.5f), ToRgb(Color(lit.r * 0.5f, lit.g * 0.5f, lit.b * 0.5f + 0.5f, 1)), "blended");
}

TEST_F(RenderPixelsTest, ResizingTheWindowResizesTheScreen) {
    EXPECT_EQ(Kelvo::Screen::width(), 96);
    EXPECT_EQ(Kelvo::Screen::height(), 128);
    SDL_SetWindowSize(window_->native(), 120, 80);
    // The screen's size is read right after the events are pumped, with no frame rendered between.
    SDL_PumpEvents();
    EXPECT_EQ(Kelvo::Screen::width(), 120);
    EXPECT_EQ(Kelvo::Screen::height(), 80);
    // 120 / 80: the camera follows the window without being told.
    EXPECT_FLOAT_EQ(camera_->aspect(), 1.5f);
    SDL_SetWindowSize(window_->native(), 96, 128);
    SDL_PumpEvents();
    EXPECT_EQ(Kelvo::Screen::width(), 96);
}

TEST_F(RenderPixelsTest, ScreenshotIsSavedTopRowFirst) {
    box_->transform()->setPosition({0, 2, 0}); // upper half of the view
    const Testing::TempFolder temp("kelvo-shot");
    const auto path = std::filesystem::path(temp.path()) / "shot.png";
    // The path waits until a frame is rendered, which writes the file and clears it.
    Kelvo::ScreenCapture::CaptureScreenshot(path);
    Kelvo::RenderPipeline::Render();
    EXPECT_TRUE(Kelvo::ScreenCapture::pendingPath().empty());

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // On a little-endian machine this format puts the bytes in memory as red, green, blue, alpha,
    // the order in which they are read below. The conversion makes a new surface, so the loaded
    // one can be freed at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(image->w, Kelvo::Screen::width());
    EXPECT_EQ(image->h, Kelvo::Screen::height());
    auto at = [&](int x, int row) {
        // Rows are stepped by pitch, not by width * 4, because SDL may pad them.
        const auto* p = static_cast<const std::uint8_t*>(image->pixels) + row * image->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    const int h = image->h, w = image->w;
    // With 128 rows these are 64 - 25 = 39 and 64 + 25 = 89, counted from the top. The raised box
    // is centred near row 39, so an image saved bottom row first would swap the two colours.
    ExpectRgb(at(w / 2, h / 2 - h / 5), ToRgb(kBoxColor * (kAmbient + 1.0f)), "upper row shows the box");
    ExpectRgb(at(w / 2, h / 2 + h / 5), ToRgb(kClear), "lower row is clear");
    SDL_FreeSurface(image);
}

} // namespace
