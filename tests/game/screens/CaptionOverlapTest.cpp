// Captions keep to themselves in every language: with each screen open in
// each of the 25 languages, no two shown captions overlap, no caption runs
// over a picture beside it (an image under the same parent), and labels of
// one row show one size. The tutorial's guide over the HUD, and over the
// combo HUD of a test build, is checked as the two screens show together.
#include "tests/game/screens/ScreenRig.h"
#include "tests/game/screens/ScreenSurvey.h"

#include "boot/GameAccounts.h"
#include "framework/event/MsgDispatcher.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/GameEventType.h"
#include "game/screens/MainUI.h"
#include "game/screens/ReviveUI.h"
#include "game/screens/RewardUI.h"
#include "resources/config/ConfigRead.h"
#include "sdk/ads/VideoBtnManager.h"
#include "ui/lang/ELangType.h"
#include "ui/widgets/BestFitGroup.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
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
    Box Grown(float by) const { return {min - glm::vec2(by), max + glm::vec2(by)}; }
};

// A screen shown over another keeps this much room around the captions below.
constexpr float kClearance = 6.0f;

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

// ---- where lines break -------------------------------------------------------------------

enum class Script { Space, Punctuation, Han, Hiragana, Katakana, Thai, Letter };

Script ScriptOf(char32_t c) {
    if (c <= 0x20 || c == 0x3000 || c == 0xA0) return Script::Space;
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Katakana;
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005 || (c >= 0xF900 && c <= 0xFAFF))
        return Script::Han;
    if (c >= 0x0E01 && c <= 0x0E5B) return Script::Thai;
    if (c == U'-' || c == 0x2010) return Script::Letter; // it joins the halves of one word
    const bool asciiMark = c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (asciiMark || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF0F) ||
        (c >= 0xFF1A && c <= 0xFF20) || c == 0x060C || c == 0x061F || c == 0x00BF || c == 0x00A1)
        return Script::Punctuation;
    return Script::Letter; // letters and digits of the scripts that space their words
}

// Whether a line may end after prev and the next start with cur. Words of
// spaced scripts stay whole, hyphenated ones too; Chinese breaks between
// any two characters; Japanese between phrases, never inside a run of one
// script nor before the kana a word carries; Thai (no spaces, no dictionary
// here) is taken as it is broken. No line starts with closing punctuation
// or a small kana, and none ends with an opening bracket.
bool BreakAllowed(char32_t prev, char32_t cur, bool japanese) {
    static constexpr std::u32string_view kNoStart = U"、。，．：；？！）」』】〉》ー…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]}%";
    static constexpr std::u32string_view kNoEnd = U"（「『【〈《([{";
    const Script p = ScriptOf(prev), c = ScriptOf(cur);
    if (p == Script::Space) return true;
    if (kNoStart.find(cur) != std::u32string_view::npos || kNoEnd.find(prev) != std::u32string_view::npos) return false;
    if (p == Script::Thai && c == Script::Thai) return true;
    if (p == Script::Letter && c == Script::Letter) return false;
    const auto kana = [](Script s) { return s == Script::Han || s == Script::Hiragana || s == Script::Katakana; };
    if (japanese && kana(p) && kana(c)) return p != c && c != Script::Hiragana;
    return p != Script::Letter || c != Script::Letter;
}

// Each shown caption of the screen that breaks a line where its language
// does not allow it, or leaves one character alone on its last line.
std::vector<std::string> BadBreaks(const Kelvo::SceneObject& screen, bool japanese) {
    std::vector<std::string> found;
    for (Kelvo::Text* text : screen.GetComponentsInChildren<Kelvo::Text>()) {
        if (!text->enabled() || text->color.a <= 0 || !ScreenTesting::IsShown(*text->sceneObject())) continue;
        const Kelvo::TextMeshInfo& mesh = text->cachedTextInfo();
        const auto lineText = [&](const Kelvo::TextLineInfo& line) {
            std::u32string out;
            for (int i = 0; i < line.characterCount; ++i) {
                const char32_t c = mesh.characters[static_cast<size_t>(line.firstCharacterIndex + i)].character;
                if (ScriptOf(c) != Script::Space) out.push_back(c);
            }
            return out;
        };
        for (std::size_t l = 1; l < mesh.lines.size(); ++l) {
            const int first = mesh.lines[l].firstCharacterIndex;
            if (first <= 0 || first >= static_cast<int>(mesh.characters.size())) continue;
            const char32_t prev = mesh.characters[static_cast<size_t>(first - 1)].character;
            const char32_t cur = mesh.characters[static_cast<size_t>(first)].character;
            if (!BreakAllowed(prev, cur, japanese))
                found.push_back(ScreenTesting::PathOf(text->sceneObject()) + " breaks inside a word: \"" + text->text + "\"");
        }
        if (mesh.lines.size() > 1 && lineText(mesh.lines.back()).size() == 1 &&
            lineText(mesh.lines[mesh.lines.size() - 2]).size() > 1)
            found.push_back(ScreenTesting::PathOf(text->sceneObject()) + " leaves one character alone: \"" + text->text + "\"");
    }
    return found;
}

// One case per language, so the languages run side by side.
class CaptionOverlapTest : public ScreenTesting::ScreenRig, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // A phone in the EEA: the settings show every SDK button, the privacy consent's too.
        platformSettings = {{"inEeaOrUnknown", true}, {"showShare", true}, {"showFeedback", true}};
        // The account manager answers for those three: it joins the SDK host
        // before the SDK starts, as at the game's start.
        Framework::GameAccounts::Install();
        ScreenRig::SetUp();
        // The video buttons' table, read from the configuration as at the
        // game's start, so the ad offers show beside the other buttons.
        Framework::SDK::VideoBtnManager::SetConfigSource(
            [](const std::string& table) { return Framework::ConfigRead::LoadText(table, false, false); });
        PlayWithGold(3);
        Framework::GameFrameEntry::GetModule<Framework::LangModule>().SetLangType(
            static_cast<Framework::ELangType>(GetParam()));
    }
    // The language is kept as the player's choice: the next suites read English.
    void TearDown() override {
        Framework::GameFrameEntry::GetModule<Framework::LangModule>().SetLangType(Framework::EN);
        Framework::SDK::VideoBtnManager::SetConfigSource(nullptr);
        ScreenRig::TearDown();
    }

    std::shared_ptr<Framework::BaseUI> OpenScreen(const std::string& name, int frames = 20) {
        auto screen = ui->Open("Proj_vemt.UI.MainMenu", name);
        Frames(frames);
        EXPECT_TRUE(screen && screen->gameObject) << name << " did not open";
        return screen && screen->gameObject ? screen : nullptr;
    }

    // Every collision of the captions of the screens shown together (in
    // draw order), as "A over B" lines: two captions overlapping, a picture
    // drawn later covering a caption, a caption running into the icon beside it.
    static std::vector<std::string> Collisions(const std::vector<const Kelvo::SceneObject*>& screens) {
        struct Caption {
            Kelvo::Text* text;
            Box ink;
            std::size_t screen;
        };
        std::vector<Caption> captions;
        for (std::size_t s = 0; s < screens.size(); ++s)
            for (Kelvo::Text* text : screens[s]->GetComponentsInChildren<Kelvo::Text>())
                if (IsShown(*text) && !text->text.empty())
                    if (auto ink = InkOf(*text)) captions.push_back({text, *ink, s});
        std::vector<std::string> found;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const Caption& caption = captions[i];
            for (std::size_t j = i + 1; j < captions.size(); ++j)
                if (caption.ink.Overlaps(captions[j].ink))
                    found.push_back(PathOf(caption.text->sceneObject()) + " over " + PathOf(captions[j].text->sceneObject()));
            // A picture drawn after the caption covers it; an icon drawn before
            // it (a picture smaller than the caption's box) sits beside it and
            // must stay clear of its letters. A larger one is its plate.
            const Kelvo::Transform* parent = caption.text->transform()->parent();
            bool after = false;
            for (int k = 0; parent && k < parent->childCount(); ++k) {
                const Kelvo::SceneObject* sibling = parent->GetChild(k)->sceneObject();
                if (sibling == caption.text->sceneObject()) {
                    after = true;
                    continue;
                }
                const auto* picture = sibling->GetComponent<Kelvo::Image>();
                if (!picture || !IsShown(*picture)) continue;
                const Box rect = RectOf(*picture);
                if (!caption.ink.Overlaps(rect)) continue;
                if (after)
                    found.push_back(PathOf(sibling) + " covers " + PathOf(caption.text->sceneObject()));
                else if (rect.Area() < RectOf(*caption.text).Area())
                    found.push_back(PathOf(caption.text->sceneObject()) + " runs into the icon " + PathOf(sibling));
            }
            // Every picture of a screen drawn above covers it, and must not
            // even touch its letters.
            for (std::size_t s = caption.screen + 1; s < screens.size(); ++s)
                for (const Kelvo::Image* picture : screens[s]->GetComponentsInChildren<Kelvo::Image>())
                    if (IsShown(*picture) && caption.ink.Grown(kClearance).Overlaps(RectOf(*picture)))
                        found.push_back(PathOf(picture->sceneObject()) + " covers " + PathOf(caption.text->sceneObject()));
        }
        return found;
    }

    // Labels of one row that best-fit their texts show one size: those of a
    // BestFitGroup, and any row of labels authored alike (one name and font
    // size, under neighbours of one parent: the caption of each button of a
    // column, the day of each card), which needs a group to stay even.
    static std::vector<std::string> SizeMismatches(const Kelvo::SceneObject& screen) {
        std::vector<std::string> found;
        std::vector<std::vector<Kelvo::Text*>> rows;
        for (const Framework::BestFitGroup* group : screen.GetComponentsInChildren<Framework::BestFitGroup>()) {
            rows.emplace_back();
            for (const std::string& path : group->labels) {
                const Kelvo::Transform* at = group->transform()->Find(path);
                auto* text = at ? at->sceneObject()->GetComponent<Kelvo::Text>() : nullptr;
                if (text) rows.back().push_back(text);
                else found.push_back(PathOf(group->sceneObject()) + ": no label " + path);
            }
        }
        std::map<std::tuple<const Kelvo::Transform*, std::string, int>, std::vector<Kelvo::Text*>> alike;
        for (Kelvo::Text* text : screen.GetComponentsInChildren<Kelvo::Text>()) {
            const Kelvo::Transform* parent = text->transform()->parent();
            if (text->resizeTextForBestFit && parent && parent->parent())
                alike[{parent->parent(), text->sceneObject()->name(), text->fontSize}].push_back(text);
        }
        for (auto& [where, texts] : alike)
            if (texts.size() > 1) rows.push_back(texts);
        for (const auto& row : rows) {
            std::string sizes;
            std::set<int> distinct;
            for (Kelvo::Text* text : row) {
                if (!IsShown(*text) || text->text.empty()) continue;
                const int size = text->cachedTextInfo().fontSizeUsed;
                distinct.insert(size);
                sizes += " " + PathOf(text->sceneObject()) + "=" + std::to_string(size);
            }
            if (distinct.size() > 1) found.push_back("a row shows several sizes:" + sizes);
        }
        return found;
    }

    // Each banner of the screen above (a picture holding a caption) that
    // crosses a picture of the screen below.
    static std::vector<std::string> BannerCrossings(const Kelvo::SceneObject& below, const Kelvo::SceneObject& above) {
        std::vector<std::string> found;
        for (const Kelvo::Image* banner : above.GetComponentsInChildren<Kelvo::Image>()) {
            if (!IsShown(*banner) || banner->sceneObject()->GetComponentsInChildren<Kelvo::Text>().empty()) continue;
            for (const Kelvo::Image* picture : below.GetComponentsInChildren<Kelvo::Image>())
                if (IsShown(*picture) && RectOf(*banner).Grown(kClearance).Overlaps(RectOf(*picture)))
                    found.push_back(PathOf(banner->sceneObject()) + " crosses " + PathOf(picture->sceneObject()));
        }
        return found;
    }

    void StartTheTutorial() {
        level.isGuideEnd = false;
        level.SetCurLevel(1);
        level.SetConfigLevel(1);
        level.Level_Start();
    }

    static std::string PathOf(const Kelvo::SceneObject* object) { return ScreenTesting::PathOf(object); }
};

TEST_P(CaptionOverlapTest, NoCaptionRunsIntoAnotherOrAPictureBesideItAndRowsShareASize) {
    using namespace Proj_vemt::UI::MainMenu;
    // Buttons that show a moment after their screen, beside the others.
    const std::map<std::string, float> shownLater = {{"RewardUI", RewardUI::closeButtonDelay},
                                                     {"ReviveUI", ReviveUI::giveUpDelay}};
    std::vector<std::string> names = ScreenTesting::SurveyedScreens();
    names.push_back("SignInActUI"); // the week of a new player: day 1 to claim
    for (const std::string& name : names) {
        // Its rank rows slide past one another while the climb plays:
        // rows crossing is the animation, not a layout fault.
        if (name == "GameSettleUI") continue;
        SCOPED_TRACE(name);
        const auto later = shownLater.find(name);
        auto screen = OpenScreen(name, later == shownLater.end() ? 20 : 20 + static_cast<int>(later->second / 0.02f));
        if (!screen) continue;
        Kelvo::RenderPipeline::Render(); // lays the captions out
        for (const std::string& collision : Collisions({screen->gameObject.get()})) ADD_FAILURE() << collision;
        for (const std::string& mismatch : SizeMismatches(*screen->gameObject)) ADD_FAILURE() << mismatch;
        for (const std::string& bad : BadBreaks(*screen->gameObject, GetParam() == Framework::JA)) ADD_FAILURE() << bad;
        ui->CloseAllNow();
        Frames(2);
    }
}

// The tutorial level shows the guide over the HUD: in both steps the guide's
// banner keeps clear of the HUD's captions and pictures, the side buttons'
// labels among them, all through the pulse of the sign-in button (a new
// player has a reward waiting), and breaks its lines where its language may.
TEST_P(CaptionOverlapTest, TheLevelOneGuideKeepsClearOfTheHud) {
    using Proj_vemt::UI::MainMenu::MainUI;
    MainUI::SetSignInWaiting([] { return true; });
    StartTheTutorial();
    auto hud = OpenScreen("MainUI");
    auto guide = OpenScreen("GuideUI");
    ASSERT_TRUE(hud && guide);
    std::set<std::string> found;
    for (int step = 1; step <= 2; ++step) { // the drag onto the board, then plates side by side
        if (step == 2) Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::NextGuide);
        for (int frame = 0; frame < 30; ++frame) { // half a pulse: its largest size among them
            Frame();
            Kelvo::RenderPipeline::Render();
            for (const std::string& collision : Collisions({hud->gameObject.get(), guide->gameObject.get()}))
                found.insert(collision);
            for (const std::string& crossing : BannerCrossings(*hud->gameObject, *guide->gameObject))
                found.insert(crossing);
        }
        for (const Kelvo::SceneObject* screen : {hud->gameObject.get(), guide->gameObject.get()})
            for (const std::string& bad : BadBreaks(*screen, GetParam() == Framework::JA)) found.insert(bad);
    }
    for (const std::string& collision : found) ADD_FAILURE() << collision;
    MainUI::SetSignInWaiting({});
}

// The combo HUD of a test build, swapped in on the tutorial level: its combo
// bar and a long combo caption keep clear of the guide's banner.
TEST_P(CaptionOverlapTest, TheComboHudKeepsClearOfTheLevelOneGuide) {
    StartTheTutorial();
    auto hud = OpenScreen("GameMainUI");
    auto guide = OpenScreen("GuideUI");
    ASSERT_TRUE(hud && guide);
    for (int combo = 0; combo < 12; ++combo)
        Framework::MsgDispatcher::SendMessage(Proj_vemt::GlobalEventType::CleanMatchFood);
    Frames(2);
    Kelvo::RenderPipeline::Render();
    for (const std::string& collision : Collisions({hud->gameObject.get(), guide->gameObject.get()}))
        ADD_FAILURE() << collision;
    for (const std::string& crossing : BannerCrossings(*hud->gameObject, *guide->gameObject)) ADD_FAILURE() << crossing;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionOverlapTest, ::testing::Range(0, Framework::kLangTypeCount),
                         [](const ::testing::TestParamInfo<int>& info) { return Framework::LangTypeName(info.param); });

} // namespace
