// Every shipped effect rendered once into a headless window over a small
// board, saved as <build>/effects/effects-preview.png to be looked at, with a
// few pixels checked: the board effects and the UI effects light up where
// they were shown, and nothing is drawn after they all ended.
#include "tests/ui/effects/EffectRig.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/core/UIRenderer.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include "tests/support/SuiteWindow.h"

namespace Framework::Testing {
namespace {

// Measures two screen points before, during and after a burst of effects and judges them by how
// far their colour has moved. SetUp gives the rig the shipped table and the templates it names,
// then builds camera, light, board and canvas, all before the test asks for the effect module.
// Draw steps the rig's 20 ms frames and renders after each, so a pixel read afterwards belongs to
// the latest frame. The plain colours have to be read before the first Show, because the later
// checks compare against them.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr Kelvo::Color kSky{0.55f, 0.72f, 0.9f, 1};

class EffectPicturesTest : public EffectRig {
protected:
    static void SetUpTestSuite() { window_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { window_.Close(); }
    void SetUp() override {
        EffectRig::SetUp();
        // A fatal failure here keeps the test body from running, so nothing is rendered without a
        // context.
        ASSERT_TRUE(window_.open()) << "no headless GL context";
        // Ties the screen size to the constants the window was opened with, so that projected
        // points and pixel reads mean the same pixel.
        Kelvo::Screen::SetSize(kWidth, kHeight);
        Kelvo::UIRenderer::Install();
        // Has to be filled before Module() is called: the rig's config loader returns nothing
        // while tableText is empty.
        tableText = ReadContentFile("config/EffectConfig.json");
        const auto table = nlohmann::json::parse(*tableText);
        for (const auto& row : table["Datas"]) {
            EffectData data;
            from_json(row, data);
            // Added with no delay, so the loader answers inside the request itself and no frames
            // are spent waiting for a template.
            templates.AddContent(data.TemplatePath());
        }
        BuildBoard();
        UICanvas();
    }

    void BuildBoard() {
        Kelvo::SceneObject* eye = Kelvo::SceneObject::Create("Main Camera");
        // The test finds this camera again through Camera::main() to project a cell onto the
        // screen.
        eye->setTag("MainCamera");
        eye->transform()->setPosition({0, 9, -6.5f});
        eye->transform()->LookAt({0, 0, 0.4f});
        auto* camera = eye->AddComponent<Kelvo::Camera>();
        camera->clearFlags = Kelvo::CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
        Kelvo::SceneObject* sun = Kelvo::SceneObject::Create("Sun");
        sun->transform()->setEulerAngles({50, -30, 0});
        sun->AddComponent<Kelvo::Light>()->color = {1, 0.96f, 0.88f, 1};
        Kelvo::RenderSettings::setAmbientLight({0.4f, 0.42f, 0.48f, 1});
        Mesh("Board", Kelvo::Mesh::Box({6, 0.2f, 5}), {0.62f, 0.5f, 0.4f, 1}, {0, -0.1f, 0});
        for (int i = 0; i < 5; ++i) cells_.push_back(Cell(i));
    }
    Kelvo::SceneObject* Mesh(const char* name, std::shared_ptr<Kelvo::Mesh> mesh, Kelvo::Color color, glm::vec3 at) {
        Kelvo::SceneObject* object = Kelvo::SceneObject::Create(name);
        object->transform()->setPosition(at);
        auto* renderer = object->AddComponent<Kelvo::MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->material = Kelvo::Material::Lit(color);
        return object;
    }
    // A plate on one of five board cells, the effect's parent.
    Kelvo::Transform* Cell(int index) {
        // Three cells in the back row and two in front: index 0 gives (-2, 0, 1), index 2 gives
        // (2, 0, 1) and index 4 gives (0, 0, -1.2).
        const glm::vec3 at{-2.0f + (index % 3) * 2.0f, 0, index < 3 ? 1.0f : -1.2f};
        Mesh("Plate", Kelvo::Mesh::Cylinder(0.5f, 0.12f), {0.96f, 0.94f, 0.9f, 1}, at + glm::vec3(0, 0.06f, 0));
        Kelvo::SceneObject* cell = Kelvo::SceneObject::Create("Cell");
        cell->transform()->setPosition(at);
        return cell->transform();
    }

    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            Kelvo::RenderPipeline::Render();
        }
    }
    static glm::vec3 Pixel(glm::vec2 at) {
        const auto rgba = Kelvo::ScreenCapture::ReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1);
        return glm::vec3(rgba[0], rgba[1], rgba[2]) / 255.0f;
    }
    // How far a pixel is from the scene drawn without effects.
    static float Glow(glm::vec2 at, glm::vec3 plain) { return glm::length(Pixel(at) - plain); }

    static inline ::Testing::SuiteWindow window_;
    std::vector<Kelvo::Transform*> cells_;
};


TEST_F(EffectPicturesTest, EveryEffectDrawsAndGoesAway) {
    EffectModule& effects = Module();
    // Renders the empty board first, so the plain colours come from a finished picture with the
    // module already running.
    Draw(2);
    auto* camera = Kelvo::Camera::main();
    const glm::vec2 plate = glm::vec2(camera->WorldToScreenPoint(cells_[0]->position() + glm::vec3(0, 0.45f, 0)));
    // The pixel for effect 2002, shown at (180, 380) from the screen centre: 360 + 180 = 540 and
    // 640 + 380 = 1020.
    const glm::vec2 burst{kWidth * 0.5f + 180, kHeight * 0.5f + 380};
    const glm::vec3 plainPlate = Pixel(plate);
    const glm::vec3 plainBurst = Pixel(burst);

    for (int i = 0; i < 5; ++i) effects.Show(1001 + i, cells_[i]);
    effects.Show(2001, {-170, 380, 0}, nullptr, -1, -1);
    effects.Show(2002, {180, 380, 0}, nullptr, -1, -1);
    // Three overlapping flights to one target, started from (-250, -420), (-190, -380) and (-130,
    // -340).
    for (int i = 0; i < 3; ++i)
        effects.Show(3001, {-250.0f + i * 60, -420.0f + i * 40, 0}, {}, {650, 1220, 0}, 1.2f + i * 0.2f, nullptr, -1, -1);
    Kelvo::SceneObject* from = Kelvo::SceneObject::Create("LineStart");
    from->transform()->setPosition({110, 560, 0});
    effects.Show(4001, {}, {}, {610, 330, 0}, 0, from->transform(), -1, -1);
    // 14 frames are 0.28 s, early enough that the effects are still visible in the picture.
    Draw(14);

    const std::filesystem::path folder = std::filesystem::path(VEMT_BINARY_DIR) / "effects";
    std::filesystem::create_directories(folder);
    const auto pixels = Kelvo::ScreenCapture::ReadPixels(0, 0, kWidth, kHeight);
    ASSERT_TRUE(Kelvo::ScreenCapture::WritePNG(folder / "effects-preview.png", kWidth, kHeight, pixels));
    EXPECT_GT(Glow(plate, plainPlate), 0.15f);
    EXPECT_GT(Glow(burst, plainBurst), 0.15f);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    Draw(150); // every timed effect and flight is over by now
    EXPECT_EQ(effects.EffectCount(), 0);
    // 0.02 allows a difference of about 5 of 255 levels in one channel, far below the 0.15 that
    // counted as lit.
    EXPECT_LT(Glow(plate, plainPlate), 0.02f);
    EXPECT_LT(Glow(burst, plainBurst), 0.02f);
}

} // namespace
} // namespace Framework::Testing
