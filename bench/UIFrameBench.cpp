// One headless frame of a UI screen: 300 widgets (100 buttons of an image
// and a 20-character caption, 100 icons) with 2,000 glyphs in all, laid out
// by a grid and drawn through the UI renderer. The second case changes every
// caption each frame, so text layout and mesh building are timed too.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"

namespace {

using Kelvo::RectTransform;
using Kelvo::SceneObject;

// Adds the RectTransform and returns it, so that a caller can chain the position onto the same
// expression, as the icon and the label do.
RectTransform* Rect(SceneObject& object, glm::vec2 min, glm::vec2 max, glm::vec2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->setAnchorMin(min);
    rect->setAnchorMax(max);
    rect->setSizeDelta(size);
    return rect;
}

// 20 characters with the counter in front, so every caption has 20 glyphs.
std::string Caption(int index, int frame) {
    // The remainder keeps the number to one to three digits, so the padding count below stays
    // between 17 and 19 and never goes negative. Index 27 at frame 975 gives 1002 % 1000 = 2, then
    // nineteen letters 'b' (27 % 26 = 1). The number differs from one frame to the next, so the
    // text really changes each time.
    std::string text = std::to_string((index + frame) % 1000);
    text.append(20 - text.size(), 'a' + static_cast<char>(index % 26));
    return text;
}

// Builds the scene and returns the captions in cell order, which RunScreen relies on to pass the
// right index back to Caption. The pointers are borrowed from the scene's objects: they must not
// be deleted, nor used after the engine shuts down.
std::vector<Kelvo::Text*> BuildScreen() {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Kelvo::Camera>()->clearFlags = Kelvo::CameraClearFlags::SolidColor;
    SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Kelvo::Canvas>();
    auto* scaler = root->AddComponent<Kelvo::CanvasScaler>();
    scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    root->AddComponent<Kelvo::GraphicRaycaster>();
    auto* grid = root->AddComponent<Kelvo::GridLayoutGroup>();
    // Four columns of 170 with three gaps of 6 take 698 of the 720 reference units across; the 100
    // cells fill 25 rows.
    grid->cellSize = {170, 60};
    grid->spacing = {6, 4};
    grid->constraint = Kelvo::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    // Both sprites are looked up once, and each is shared by a hundred images.
    const auto panel = Kelvo::SpriteLibrary::FindSprite("UISprite");
    const auto knob = Kelvo::SpriteLibrary::FindSprite("Knob");
    std::vector<Kelvo::Text*> captions;
    for (int i = 0; i < 100; ++i) {
        SceneObject* cell = SceneObject::Create("Cell", root->transform());
        Rect(*cell, {0, 1}, {0, 1}, {170, 60});
        auto* background = cell->AddComponent<Kelvo::Image>();
        background->sprite = panel;
        background->type = Kelvo::Image::Type::Sliced;
        cell->AddComponent<Kelvo::Button>();
        SceneObject* icon = SceneObject::Create("Icon", cell->transform());
        Rect(*icon, {0, 0.5f}, {0, 0.5f}, {40, 40})->setAnchoredPosition({26, 0});
        icon->AddComponent<Kelvo::Image>()->sprite = knob;
        SceneObject* label = SceneObject::Create("Label", cell->transform());
        Rect(*label, {0, 0}, {1, 1}, {-56, 0})->setAnchoredPosition({24, 0});
        auto* text = label->AddComponent<Kelvo::Text>();
        text->text = Caption(i, 0);
        text->fontSize = 18;
        text->alignment = Kelvo::TextAnchor::MiddleLeft;
        captions.push_back(text);
    }
    return captions;
}

// Starts the engine, builds the screen and tears it all down within one call, because the
// benchmark library may call the function several times while it looks for an iteration count.
void RunScreen(benchmark::State& state, bool changeText) {
    Kelvo::LaunchOptions options;
    options.headless = true;
    Kelvo::Engine::Init(options);
    auto display = Kelvo::Display::Open(options);
    if (!display) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const std::vector<Kelvo::Text*> captions = BuildScreen();
    Kelvo::Engine::RunFrame(); // Awake/Start, glyph rasterising and uploads stay out of the timing
    int frame = 0;
    for (auto _ : state) {
        // Raised before use: the captions were built with frame 0, so the first timed frame
        // already writes different text.
        ++frame;
        if (changeText) {
            for (size_t i = 0; i < captions.size(); ++i) captions[i]->text = Caption(static_cast<int>(i), frame);
        }
        Kelvo::Engine::RunFrame();
        // Waits until the driver has carried out the frame's commands, so their cost falls in this
        // iteration and not in a later one.
        glFinish();
    }
    // The draws of the last frame, not a sum over the run; read before the engine shuts down.
    state.counters["uiDraws"] = Kelvo::UIRenderer::lastDrawCount();
    // The engine goes first, while the display opened for its drawing still exists.
    Kelvo::Engine::Shutdown();
    display.reset();
}

void BM_UIFrameStatic(benchmark::State& state) { RunScreen(state, false); }
void BM_UIFrameChangingText(benchmark::State& state) { RunScreen(state, true); }
BENCHMARK(BM_UIFrameStatic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIFrameChangingText)->Unit(benchmark::kMillisecond);

} // namespace
