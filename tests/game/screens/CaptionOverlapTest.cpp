// Captions keep to themselves in every language: with each screen open in
// each of the 25 languages, no two shown captions overlap, and no caption
// runs over a picture beside it (an image under the same parent).
#include "tests/game/screens/ScreenRig.h"
#include "tests/game/screens/ScreenSurvey.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/lang/ELangType.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Overlaps smaller than this, in pixels each way, are anti-aliasing, not a collision.
constexpr float kSlack = 2.0f;

struct Box {
    glm::vec2 min{0}, max{0};
    bool Overlaps(const Box& other) const {
        return std::min(max.x, other.max.x) - std::max(min.x, other.min.x) > kSlack &&
               std::min(max.y, other.max.y) - std::max(min.y, other.min.y) > kSlack;
    }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

bool IsShown(const Kelvo::Graphic& graphic) {
    return graphic.enabled() && graphic.color.a > 0 && ScreenTesting::IsShown(*graphic.sceneObject());
}

// The world box of the glyphs a caption drew; none for an empty one.
std::optional<Box> InkOf(Kelvo::Text& text) {
    const auto& vertices = text.cachedTextInfo().vertices;
    if (vertices.empty()) return std::nullopt;
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const auto& vertex : vertices) {
        const glm::vec3 world = text.transform()->TransformPoint(vertex.position);
        box.min = glm::min(box.min, glm::vec2(world));
        box.max = glm::max(box.max, glm::vec2(world));
    }
    return box;
}

Box RectOf(const Kelvo::Component& component) {
    const auto corners = component.sceneObject()->GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
    return {glm::min(glm::vec2(corners[0]), glm::vec2(corners[2])), glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]))};
}

class CaptionOverlapTest : public ScreenTesting::ScreenRig {
protected:
    void SetUp() override {
        ScreenRig::SetUp();
        PlayWithGold(3);
    }
    // The language is kept as the player's choice: the next suites read English.
    void TearDown() override {
        Framework::GameFrameEntry::GetModule<Framework::LangModule>().SetLangType(Framework::EN);
        ScreenRig::TearDown();
    }

    // Every collision of the screen's captions, as "A over B" lines.
    static std::vector<std::string> Collisions(const Kelvo::SceneObject& screen) {
        struct Caption {
            Kelvo::Text* text;
            Box ink;
        };
        std::vector<Caption> captions;
        for (Kelvo::Text* text : screen.GetComponentsInChildren<Kelvo::Text>())
            if (IsShown(*text) && !text->text.empty())
                if (auto ink = InkOf(*text)) captions.push_back({text, *ink});
        std::vector<std::string> found;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            for (std::size_t j = i + 1; j < captions.size(); ++j)
                if (captions[i].ink.Overlaps(captions[j].ink))
                    found.push_back(ScreenTesting::PathOf(captions[i].text->sceneObject()) + " over " + ScreenTesting::PathOf(captions[j].text->sceneObject()));
            // A picture drawn after the caption covers it; an icon drawn before
            // it (a picture smaller than the caption's box) sits beside it and
            // must stay clear of its letters. A larger one is its plate.
            const Kelvo::Transform* parent = captions[i].text->transform()->parent();
            bool after = false;
            for (int k = 0; parent && k < parent->childCount(); ++k) {
                const Kelvo::SceneObject* sibling = parent->GetChild(k)->sceneObject();
                if (sibling == captions[i].text->sceneObject()) {
                    after = true;
                    continue;
                }
                const auto* picture = sibling->GetComponent<Kelvo::Image>();
                if (!picture || !IsShown(*picture)) continue;
                const Box rect = RectOf(*picture);
                if (!captions[i].ink.Overlaps(rect)) continue;
                if (after)
                    found.push_back(ScreenTesting::PathOf(sibling) + " covers " + ScreenTesting::PathOf(captions[i].text->sceneObject()));
                else if (rect.Area() < RectOf(*captions[i].text).Area())
                    found.push_back(ScreenTesting::PathOf(captions[i].text->sceneObject()) + " runs into the icon " + ScreenTesting::PathOf(sibling));
            }
        }
        return found;
    }
};

TEST_F(CaptionOverlapTest, NoCaptionRunsIntoAnotherOrAPictureBesideItInAnyLanguage) {
    auto& lang = Framework::GameFrameEntry::GetModule<Framework::LangModule>();
    const auto screens = ScreenTesting::SurveyedScreens();
    for (int language = 0; language < Framework::kLangTypeCount; ++language) {
        lang.SetLangType(static_cast<Framework::ELangType>(language));
        for (const std::string& name : screens) {
            // Its rank rows slide past one another while the climb plays:
            // rows crossing is the animation, not a layout fault.
            if (name == "GameSettleUI") continue;
            SCOPED_TRACE(Framework::LangTypeName(language) + " " + name);
            auto screen = ui->Open("Proj_vemt.UI.MainMenu", name);
            Frames(20);
            ASSERT_TRUE(screen && screen->gameObject) << name << " did not open";
            Kelvo::RenderPipeline::Render(); // lays the captions out
            for (const std::string& collision : Collisions(*screen->gameObject)) ADD_FAILURE() << collision;
            ui->CloseAllNow();
            Frames(2);
        }
    }
}

} // namespace
