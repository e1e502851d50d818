/*
 * Draws the demo screen in a GL window and compares pixels read back from it with expected
 * colours, then covers shader building, image export and page lookup. The window is opened once
 * for the suite, while SetUp resets the engine and builds the scene again for each test, so a test
 * may change its scene freely. At turns an object path and a fraction of its rectangle into a
 * screen position, Pixel reads that position, and ExpectNear compares it channel by channel. The
 * page lookup test stands apart from the fixture and needs no window.
 */
#include "engine/core/Screen.h"
#include "engine/io/Paths.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/demo/UIDemo.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/materials/UIMaterials.h"
#include "engine/ui/materials/UIShaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "tests/support/SuiteWindow.h"

namespace {

using Kelvo::SceneObject;

struct Rgb {
    int r, g, b;
};

// The demo screen rendered once into a 360 x 640 headless window (half the
// design size, so the scaler's factor 0.5 is exercised too).
class DemoScreenPixelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_.Open(360, 640); }
    static void TearDownTestSuite() { window_.Close(); }
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test goes on to read pixels without
        // a context or to follow a null root.
        ASSERT_TRUE(window_.open()) << "no headless GL context";
        Kelvo::Engine::Reset();
        root_ = Kelvo::UIDemo::Build(std::string(VEMT_SOURCE_DIR) + "/content/demo/DemoUI.template");
        ASSERT_NE(root_, nullptr);
        // Two frames: the first lays out and fills the glyph atlas, the second draws settled.
        for (int i = 0; i < 2; ++i) {
            Kelvo::Engine::RunFrame();
            Kelvo::RenderPipeline::Render();
        }
    }

    // The screen pixel at a fraction of an object's rectangle.
    static glm::ivec2 At(SceneObject* root, const char* path, glm::vec2 fraction = {0.5f, 0.5f}) {
        Kelvo::Transform* found = root->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        // The check above is not fatal, because ASSERT_NE cannot be used in a function that
        // returns a value. This line keeps a wrong path from being dereferenced.
        if (!found) return {0, 0};
        // Corner 0 is the lower left and corner 2 the upper right, so fractions count upwards:
        // {0.04, 0.96} lies near the upper-left corner. The cast to int drops the decimals.
        const auto corners = found->sceneObject()->GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
        const glm::vec3 point = corners[0] + (corners[2] - corners[0]) * glm::vec3(fraction, 0);
        return {static_cast<int>(point.x), static_cast<int>(point.y)};
    }
    static Rgb Pixel(glm::ivec2 at) {
        const auto rgba = Kelvo::ScreenCapture::ReadPixels(at.x, at.y, 1, 1);
        return {rgba[0], rgba[1], rgba[2]};
    }
    static void ExpectNear(Rgb actual, Rgb expected, int tolerance = 6) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    static inline ::Testing::SuiteWindow window_;
    SceneObject* root_ = nullptr;
};


TEST_F(DemoScreenPixelsTest, WidgetsDrawWhereTheTemplatePutsThem) {
    const Rgb panel{245, 237, 224};
    {
        SCOPED_TRACE("button keeps its own blue under the transition tint");
        ExpectNear(Pixel(At(root_, "Panel/Widgets/Button", {0.1f, 0.5f})), {89, 140, 242});
    }
    {
        SCOPED_TRACE("gray material: equal channels, the luminance of the red tint");
        const Rgb gray = Pixel(At(root_, "Panel/Images/Gray", {0.15f, 0.15f}));
        EXPECT_NEAR(gray.r, gray.g, 2);
        EXPECT_NEAR(gray.g, gray.b, 2);
        EXPECT_NEAR(gray.r, 133, 8);
    }
    {
        SCOPED_TRACE("the circle mask hides the square's corner and shows its middle");
        ExpectNear(Pixel(At(root_, "Panel/Images/Masked", {0.04f, 0.96f})), panel);
        const Rgb middle = Pixel(At(root_, "Panel/Images/Masked", {0.5f, 0.5f}));
        EXPECT_LT(middle.r, 60); // the dark bar across the middle
        // The scene is rendered again without an engine frame in between, so switching the mask
        // off has to show in the very next render.
        root_->transform()->Find("Panel/Images/Masked")->sceneObject()->GetComponent<Kelvo::Mask>()->setEnabled(false);
        Kelvo::RenderPipeline::Render();
        const Rgb unmasked = Pixel(At(root_, "Panel/Images/Masked", {0.04f, 0.96f}));
        // The panel's blue is 224 and a channel ends at 255, so a gap above 40 means a blue below
        // 184.
        EXPECT_GT(std::abs(unmasked.b - panel.b), 40); // the gradient square shows there now
    }
    {
        SCOPED_TRACE("a rect mask clips the rows below the viewport");
        ExpectNear(Pixel(At(root_, "Panel/Scroll View", {0.3f, 0.02f})), {204, 199, 189}, 10);
    }
    {
        SCOPED_TRACE("text draws ink inside its box");
        const Kelvo::Transform* title = root_->transform()->Find("Panel/Captions/Outlined");
        ASSERT_NE(title, nullptr);
        // This looks at the cached glyph vertices, not at pixels, and relies on the frames run in
        // SetUp to have filled that cache.
        EXPECT_GT(title->sceneObject()->GetComponent<Kelvo::Text>()->cachedTextInfo().vertices.size(), 0u);
    }
}

TEST_F(DemoScreenPixelsTest, EveryUIShaderBuilds) {
    for (const char* name :
         {"UI/Default", "UI/Gray", "UI/MarkGray", "UI/Light", "UI/Flash", "UI/TextEffect/FontOutline"}) {
        SCOPED_TRACE(name);
        auto material = Kelvo::UIMaterials::Create(name);
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->Apply());
        // WithoutOutline may give nothing, and then there is no second variant to apply.
        if (const auto plain = Kelvo::UIShaders::WithoutOutline(*material->shader())) { EXPECT_TRUE(material->Apply(*plain)); }
    }
    EXPECT_EQ(Kelvo::UIMaterials::Create("UI/Unknown"), nullptr);
}

TEST_F(DemoScreenPixelsTest, SavesTheScreenAsPng) {
    const char* out = std::getenv("VEMT_DEMO_UI_PNG");
    const std::string path = out ? out : std::string(VEMT_BINARY_DIR) + "/demo_ui.png";
    const auto rgba = Kelvo::ScreenCapture::ReadPixels(0, 0, 360, 640);
    EXPECT_TRUE(Kelvo::ScreenCapture::WritePNG(path, 360, 640, rgba));
}

// The demo's pages come with the packaged files: started from any working
// folder, the game finds them.
TEST(UIDemoPagesTest, ThePagesAreFoundFromAnyWorkingFolder) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
    fs::current_path(fs::temp_directory_path());
    const auto pages = Kelvo::UIDemo::DefaultPages();
    // The working folder belongs to the whole process. It and the packaged path are put back
    // before the first ASSERT, which would otherwise return early and leave later tests in the
    // temporary folder.
    fs::current_path(before);
    Kelvo::Paths::Reset();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) EXPECT_TRUE(page.is_absolute() && fs::is_regular_file(page)) << page;
}

} // namespace
