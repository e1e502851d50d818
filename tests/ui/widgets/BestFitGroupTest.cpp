// A row of best-fit labels shows one size: the smallest any label fits at,
// fitted again when a text changes, a label hides, or a label leaves; a
// frame in which no label changed measures nothing, and a change measures
// only the labels it touched.
#include "ui/widgets/BestFitGroup.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/FontAtlasTexture.h"
#include "engine/ui/graphics/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a row of three buttons with a best-fit label each, and one group on the row that finds
// the labels by path. Tests change the labels, run a frame, and compare the size each was laid out
// with to the group's.
class BestFitGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves out the test body, so no test meets the empty label list or the
        // null group.
        if (!Kelvo::FontLibrary::Default().HasFonts()) GTEST_SKIP() << "no Noto fonts installed";
        Kelvo::Engine::Reset();
        row = Kelvo::SceneObject::Create("row");
        row->AddComponent<Kelvo::RectTransform>();
        for (const char* name : {"btnRestart", "btnMove", "btnRefresh"}) {
            auto* button = Kelvo::SceneObject::Create(name, row->transform());
            button->AddComponent<Kelvo::RectTransform>();
            labels.push_back(Label(button->transform()));
        }
        // The group cannot go above the smallest maximum among its labels: with 22, 24 and 24 the
        // shared size is at most 22.
        labels[0]->resizeTextMaxSize = 22; // a smaller button's label
        group = row->AddComponent<Framework::BestFitGroup>();
        // Paths start at the row, so they have to match the button names above and the "txt" that
        // Label() gives its object.
        group->labels = {"btnRestart/txt", "btnMove/txt", "btnRefresh/txt"};
    }
    void TearDown() override { Kelvo::Engine::Reset(); }

    // Takes at most as many texts as there are labels. The frame at the end gives the group its
    // chance to fit again, so sizes are current on return.
    void Show(std::vector<std::string> texts) {
        for (size_t i = 0; i < texts.size(); ++i) labels[i]->text = texts[i];
        Kelvo::Engine::RunFrame();
    }
    std::vector<int> Sizes() {
        std::vector<int> sizes;
        // Reads the size the layout really used, not the limits set on the label.
        for (Kelvo::Text* text : labels) sizes.push_back(text->cachedTextInfo().fontSizeUsed);
        return sizes;
    }
    // A prop label: 124 x 34, best fit from 24 down to 12.
    static Kelvo::Text* Label(Kelvo::Transform* parent) {
        auto* object = Kelvo::SceneObject::Create("txt", parent);
        object->AddComponent<Kelvo::RectTransform>()->setSizeDelta({124, 34});
        auto* text = object->AddComponent<Kelvo::Text>();
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 12;
        text->resizeTextMaxSize = 24;
        text->fontSize = 24;
        text->alignment = Kelvo::TextAnchor::MiddleCenter;
        return text;
    }
    // The size a label fits at alone.
    static int Alone(const std::string& caption) {
        // A label without a parent is outside the row, so no group touches it. Its maximum is 24,
        // not the 22 of the restart label, and its size is available without running a frame.
        Kelvo::Text* text = Label(nullptr);
        text->text = caption;
        const int size = text->cachedTextInfo().fontSizeUsed;
        // Destroyed at once, so that the trial label is gone before the next frame.
        Kelvo::Object::DestroyImmediate(text->sceneObject());
        return size;
    }

    Kelvo::SceneObject* row = nullptr;
    std::vector<Kelvo::Text*> labels;
    Framework::BestFitGroup* group = nullptr;
};

TEST_F(BestFitGroupTest, NeighboursShareTheSmallestFittedSize) {
    const std::string longWord = "Verplaatsingen";
    // Below 22, the long word decides the shared size. At 22 or more, the restart label's maximum
    // could decide it and the checks would pass without any shrinking.
    ASSERT_LT(Alone(longWord), 22) << "the long label must shrink alone for this test to mean anything";

    Show({"Restart", longWord, "Refresh"});
    EXPECT_EQ(Sizes(), std::vector<int>(3, Alone(longWord)));
    EXPECT_EQ(group->sharedSize(), Alone(longWord));

    Show({"Restart", "Move", "Refresh"});
    EXPECT_EQ(Sizes(), std::vector<int>(3, 22)) << "short texts: the smallest largest size, the restart label's";

    Show({"Restart", longWord, "Refresh"});
    labels[1]->sceneObject()->SetActive(false);
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(group->sharedSize(), 22) << "a hidden label takes no part";
    // Sizes() would include the hidden label, so the shown neighbour is read on its own.
    EXPECT_EQ(labels[2]->cachedTextInfo().fontSizeUsed, 22);

    labels[1]->sceneObject()->SetActive(true);
    Kelvo::Engine::RunFrame();
    EXPECT_EQ(Sizes(), std::vector<int>(3, Alone(longWord))) << "shown again, it counts again";
}

TEST_F(BestFitGroupTest, MeasuresOnlyTheLabelsThatChanged) {
    // Runs the first fit, so that the counts below start from a settled row.
    Show({"Restart", "Verplaatsingen", "Refresh"});
    auto& atlas = Kelvo::FontAtlasTexture::Instance();
    const std::string language = atlas.defaultLanguage();
    struct Case {
        const char* change;
        std::function<void()> make;
        int measured; // labels measured in the frame after it
    };
    // The steps build on each other and their order matters. "Zetten" is set twice so that the
    // second time is no change, and label 0 stays hidden from its step on. A new UI language still
    // measures three labels, the hidden one included.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"one label's text", [&] { labels[1]->text = "Zetten"; }, 1},
        {"a text set to what it was", [&] { labels[1]->text = "Zetten"; }, 0},
        {"a text cleared in place", [&] { labels[2]->text.clear(); }, 1},
        {"one label's font size", [&] { labels[0]->fontSize = 20; }, 1},
        {"one label's box", [&] { labels[1]->rectTransform()->setSizeDelta({90, 34}); }, 1},
        {"one label hidden", [&] { labels[0]->sceneObject()->SetActive(false); }, 1},
        {"the row hidden and shown again", [&] {
             row->SetActive(false);
             row->SetActive(true);
         }, 0},
        {"the UI's language", [&] { atlas.SetDefaultLanguage("ja"); }, 3},
        {"nothing after all that", [] {}, 0},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.change);
        // measuredLabels is a running total, so the count for one frame is a difference.
        const int before = group->measuredLabels();
        step.make();
        Kelvo::Engine::RunFrame();
        EXPECT_EQ(group->measuredLabels() - before, step.measured);
        // Label 1 is read because no step hides it by itself.
        EXPECT_EQ(labels[1]->cachedTextInfo().fontSizeUsed, group->sharedSize()) << "the shown labels share the fit";
    }
    // The atlas is shared by the whole process, so the language is put back for the tests that
    // follow.
    atlas.SetDefaultLanguage(language);
}

} // namespace
