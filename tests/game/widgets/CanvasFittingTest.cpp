// Canvas adaptation on three screen shapes and two design orientations,
// and the orthographic camera that keeps a design width in view.
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "game/widgets/CanvasAdaptive.h"
#include "game/widgets/ScreenFitCamera.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Kelvo::AspectRatioFitter;
using Proj_vemt::CanvasAdaptive;
using Mode = AspectRatioFitter::AspectMode;

namespace {

class CanvasFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before the step is set, and one frame then lasts half a second, so
        // the one-second delay of the design log is two frames long.
        Kelvo::Engine::Reset();
        Kelvo::Time::setFixedStep(0.5);
    }
    void TearDown() override {
        Kelvo::Engine::Reset();
        Kelvo::Screen::Reset();
        // Adapting a canvas writes this static flag, so it is put back for the tests that follow.
        Framework::AppSetting::IsPortrait = false;
    }
    // A root canvas whose scaler has the design size; the adaptation comes
    // with its own factors, as the scene sets them.
    static CanvasAdaptive* RootCanvas(glm::vec2 design) {
        auto* object = Kelvo::SceneObject::Create("GFUICanvas");
        object->AddComponent<Kelvo::Canvas>();
        auto* scaler = object->AddComponent<Kelvo::CanvasScaler>();
        scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
        // The design size goes in before CanvasAdaptive is added, because the first adaptation
        // already happens inside that call.
        scaler->referenceResolution = design;
        // The factors are scene values; AddComponent runs Awake at once, so
        // the defaults (0 and 1) are the ones in force here.
        return object->AddComponent<CanvasAdaptive>();
    }
};

TEST_F(CanvasFittingTest, ModeByScreenShapeAndDesign) {
    struct Case {
        const char* name;
        glm::vec2 design;
        int width, height;
        Mode mode;
        float match;
        bool portrait;
    };
    // Width over height decides for a portrait design, whose ratio is 0.5625. The phone has 0.4615
    // and follows the width, the tablet has 0.75 and follows the height, and an equal ratio counts
    // as width. Both landscape cases follow the width, even the desktop, whose 2.37 is above the
    // design's 1.78.
    const Case cases[] = {
        {"tall phone, portrait design", {1080, 1920}, 1080, 2340, Mode::WidthControlsHeight, 0, true},
        {"tablet, portrait design", {1080, 1920}, 1536, 2048, Mode::HeightControlsWidth, 1, true},
        {"screen exactly the design ratio", {1080, 1920}, 720, 1280, Mode::WidthControlsHeight, 0, true},
        {"tablet, landscape design", {1920, 1080}, 1536, 2048, Mode::WidthControlsHeight, 0, false},
        {"wide desktop, landscape design", {1920, 1080}, 2560, 1080, Mode::WidthControlsHeight, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the canvas of the one before; the screen size is then set
        // before the new canvas adapts to it.
        Kelvo::Engine::Reset();
        Kelvo::Screen::SetSize(c.width, c.height);
        CanvasAdaptive* adaptive = RootCanvas(c.design);
        EXPECT_EQ(Framework::AppSetting::IsPortrait, c.portrait);
        EXPECT_EQ(adaptive->RatioFitter()->aspectMode, c.mode);
        // The fitter gets the ratio of the screen, not that of the design.
        EXPECT_FLOAT_EQ(adaptive->RatioFitter()->aspectRatio, static_cast<float>(c.width) / c.height);
        EXPECT_FLOAT_EQ(adaptive->GetComponent<Kelvo::CanvasScaler>()->matchWidthOrHeight, c.match);
    }
}

TEST_F(CanvasFittingTest, ResizeAdaptsAgainAndLogsTheDesignASecondLater) {
    std::vector<std::string> lines;
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) {
        if (line.find("DesignResolutionInfo") != std::string_view::npos) lines.emplace_back(line);
    });
    Kelvo::Screen::SetSize(1080, 2340);
    CanvasAdaptive* adaptive = RootCanvas({1080, 1920});
    Kelvo::Engine::RunFrame(); // 0.5 s
    EXPECT_TRUE(lines.empty()) << "not before a second has passed";
    Kelvo::Engine::RunFrame();
    // 1.5 s in all, half a second beyond the delay, so the check does not hang on which frame
    // reaches exactly one second.
    Kelvo::Engine::RunFrame();
    ASSERT_EQ(lines.size(), 1u);
    // The design size comes from the scaler, and the last two numbers are the screen's own size.
    // The commas after scaleX and scaleY are full-width characters and must match as such.
    EXPECT_NE(lines[0].find("DesignResolutionInfo:{designWidth=1080, designHeight=1920 , scaleX=0，scaleY=0，"
                            "scaleWidth=1080, scaleHeight=2340}"),
              std::string::npos)
        << lines[0];

    Kelvo::Screen::SetSize(1536, 2048); // a rotation or a window resize
    // One frame is enough for the new size to be noticed; 1536 / 2048 gives the 0.75 below.
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(adaptive->RatioFitter()->aspectMode, Mode::HeightControlsWidth);
    EXPECT_FLOAT_EQ(adaptive->LastRatio(), 0.75f);
    for (int i = 0; i < 3; ++i) Kelvo::Engine::RunFrame();
    // One line for each of the two adaptations: the frames in between add none.
    EXPECT_EQ(lines.size(), 2u);
    // The listener writes to a local list, so it must be gone before the test returns.
    Kelvo::Log::RemoveListener(listener);
}

TEST_F(CanvasFittingTest, CameraIsWidenedNeverNarrowed) {
    struct Case {
        const char* name;
        int width, height;
        float size, expected;
    };
    // The visible width is 2 * size * ratio and must be at least 7.2. On the phone 6.4 gives only
    // about 5.9, so the size grows to 7.8. At the design ratio 6.4 gives exactly 7.2, and on the
    // tablet 9.6, so both keep it.
    const Case cases[] = {
        {"narrow phone widens", 1080, 2340, 6.4f, 7.2f / (2 * (1080.0f / 2340))},
        {"design ratio already fits", 720, 1280, 6.4f, 6.4f},
        {"tablet keeps its view", 1536, 2048, 6.4f, 6.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kelvo::Engine::Reset();
        Kelvo::Screen::SetSize(c.width, c.height);
        auto* object = Kelvo::SceneObject::Create("GameCamera");
        auto* camera = object->AddComponent<Kelvo::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = c.size;
        object->AddComponent<Proj_vemt::ScreenFitCamera>();
        // The fit is made when the component starts, which this first frame brings about.
        Kelvo::Engine::RunFrame();
        EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4f);
        // A 4:1 screen would let the phone's camera go back to 6.4, so an unchanged size shows
        // that the fit is not repeated.
        Kelvo::Screen::SetSize(c.height * 4, c.height);
        Kelvo::Engine::RunFrame();
        EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4f) << "only once, when started";
    }
}

} // namespace
