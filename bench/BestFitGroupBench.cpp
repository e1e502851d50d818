// Frames of a HUD whose rows of best-fit labels share one size per row: six
// rows of four labels (captions of several scripts, most of them longer than
// a short string's inline room), one BestFitGroup on each row. Still: nothing
// changes, so every frame only asks whether a label changed. One change: a
// label of one row takes another text every frame, so that row fits again
// while the five others stay as they are. Without groups: the same labels
// with no group, the frame the groups are added to.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/BestFitGroup.h"

namespace {

constexpr int kRows = 6;
constexpr std::array<const char*, 4> kButtons = {"btnRestart", "btnHint", "btnMove", "btnRefresh"};
constexpr std::array<const char*, 8> kCaptions = {"Neustart", "Подсказка", "Verplaatsingen", "Mélanger",
                                                  "Újrakezdés", "ヒントを見る", "Перемешать", "Refresh"};

// A prop label of the HUD: 124 x 34, best fit from 24 down to 12.
Kelvo::Text* Label(Kelvo::Transform* button, const char* caption) {
    auto* object = Kelvo::SceneObject::Create("txt", button);
    object->AddComponent<Kelvo::RectTransform>()->setSizeDelta({124, 34});
    auto* text = object->AddComponent<Kelvo::Text>();
    text->text = caption;
    text->fontSize = 24;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    text->resizeTextMaxSize = 24;
    text->alignment = Kelvo::TextAnchor::MiddleCenter;
    return text;
}

// The HUD's rows; the labels of the first row come back.
std::vector<Kelvo::Text*> BuildHud(bool grouped) {
    std::vector<Kelvo::Text*> first;
    for (int row = 0; row < kRows; ++row) {
        auto* parent = Kelvo::SceneObject::Create("row" + std::to_string(row));
        parent->AddComponent<Kelvo::RectTransform>()->setSizeDelta({720, 160});
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            auto* button = Kelvo::SceneObject::Create(kButtons[i], parent->transform());
            button->AddComponent<Kelvo::RectTransform>()->setSizeDelta({144, 144});
            Kelvo::Text* text = Label(button->transform(), kCaptions[(row + i) % kCaptions.size()]);
            if (row == 0) first.push_back(text);
            paths.push_back(std::string(kButtons[i]) + "/txt");
        }
        if (grouped) parent->AddComponent<Framework::BestFitGroup>()->labels = paths;
    }
    return first;
}

void RunHud(benchmark::State& state, bool grouped, bool changing) {
    if (!Kelvo::FontLibrary::Default().HasFonts()) {
        state.SkipWithError("no Noto fonts installed");
        return;
    }
    Kelvo::Engine::Reset();
    Kelvo::Time::setTargetFrameRate(0); // frames back to back, not paced
    const std::vector<Kelvo::Text*> first = BuildHud(grouped);
    Kelvo::Engine::RunFrame(); // Awake/Start and the first fits stay out of the timing
    int frame = 0;
    for (auto _ : state) {
        if (changing) first[2]->text = kCaptions[++frame % 2 ? 2 : 7];
        Kelvo::Engine::RunFrame();
    }
    Kelvo::Engine::Reset();
}

void BM_BestFitHudStill(benchmark::State& state) { RunHud(state, true, false); }
void BM_BestFitHudOneLabelChanges(benchmark::State& state) { RunHud(state, true, true); }
void BM_BestFitHudWithoutGroups(benchmark::State& state) { RunHud(state, false, false); }
BENCHMARK(BM_BestFitHudStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestFitHudOneLabelChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestFitHudWithoutGroups)->Unit(benchmark::kMicrosecond);

} // namespace
