// One dialog with a localised title picture and captions, on the shipped
// tables and atlas, drawn headless in Chinese, Arabic and Thai: each caption
// draws ink, the title shows the language's picture, Arabic runs right to
// left, Thai keeps its marks on their consonants. The frames are saved as
// lang_<language>.png in the build folder for a look.
#include "tests/game/widgets/PackagedRig.h"

#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/ui/graphics/Text.h"
#include "game/widgets/MLangImage.h"
#include "game/widgets/UILangText.h"

#include <cstdlib>
#include "tests/support/SuiteWindow.h"

using namespace Framework;
using Proj_vemt::MLangImage;
using Proj_vemt::UILangText;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Each test builds the dialog anew on the packaged tables, calls Show for a language, and then
// examines either the pixels left in the framebuffer or the text's cached layout. The window is
// shared by the suite, since the GL context need not be made again for each test.
class LangScreenshotTest : public WidgetTest::PackagedRig {
protected:
    static void SetUpTestSuite() { window_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { window_.Close(); }
    void SetUp() override {
        ASSERT_TRUE(window_.open()) << "no headless GL context";
        PackagedRig::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the dialog is built on tables that may not have loaded.
        if (HasFatalFailure()) return;
        BuildDialog();
    }

    Kelvo::RectTransform* Rect(Kelvo::SceneObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                               glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0}) {
        // Takes the existing RectTransform if the object already has one, so it serves both plain
        // objects and those with a graphic.
        auto* rect = object->GetOrAddComponent<Kelvo::RectTransform>();
        // Anchors are fractions of the parent and offsets are measured from them, so the anchors
        // are set first. With the default offsets of zero the rectangle fills exactly the anchored
        // part.
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
        rect->setOffsetMin(offsetMin);
        rect->setOffsetMax(offsetMax);
        return rect;
    }
    Kelvo::Image* Panel(const char* name, Kelvo::SceneObject* parent, Kelvo::Color color, const char* sprite) {
        auto* object = Kelvo::SceneObject::Create(name, parent->transform());
        auto* image = object->AddComponent<Kelvo::Image>();
        image->color = color;
        // A null sprite leaves a flat coloured rectangle, as for the shade; a named one is sliced
        // so its border keeps its size when stretched.
        if (sprite) {
            image->sprite = Kelvo::SpriteLibrary::FindSprite(sprite);
            image->type = Kelvo::Image::Type::Sliced;
        }
        return image;
    }
    UILangText* Caption(const char* key, Kelvo::SceneObject* parent, int size, Kelvo::Color color) {
        auto* object = Kelvo::SceneObject::Create(std::string("txt_") + key, parent->transform());
        // UILangText works on the Text beside it, so that component is added first.
        auto* text = object->AddComponent<Kelvo::Text>();
        text->fontSize = size;
        text->color = color;
        text->alignment = Kelvo::TextAnchor::MiddleCenter;
        auto* caption = object->AddComponent<UILangText>();
        caption->key = key;
        // The order of creation is the index the tests use: captions[0] is the ReviveUI_Desc text.
        captions.push_back(caption);
        return caption;
    }

    void BuildDialog() {
        auto* root = Kelvo::SceneObject::Create("GFUICanvas");
        root->AddComponent<Kelvo::Canvas>();
        auto* scaler = root->AddComponent<Kelvo::CanvasScaler>();
        scaler->uiScaleMode = Kelvo::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {720, 1280};
        Rect(Panel("img_shade", root, {0.16f, 0.2f, 0.3f, 1}, nullptr)->sceneObject(), {0, 0}, {1, 1});
        auto* dialog = Panel("root", root, {0.98f, 0.95f, 0.89f, 1}, "Background")->sceneObject();
        // Covers 84 % of the width and half the height, about 302 x 320 pixels of the frame. The
        // parts below are anchored inside it, so they move and scale with it.
        Rect(dialog, {0.08f, 0.25f}, {0.92f, 0.75f});
        auto* titleObject = Kelvo::SceneObject::Create("img_title", dialog->transform());
        // The title's box is fixed by its anchors, with autoSetSize off; keeping the aspect lets
        // pictures of different proportions fit that box undistorted.
        titleObject->AddComponent<Kelvo::Image>()->preserveAspect = true;
        title = titleObject->AddComponent<MLangImage>();
        title->key = "Img_LevelComplete";
        title->autoSetSize = false;
        Rect(titleObject, {0.05f, 0.76f}, {0.95f, 0.97f});
        Rect(Caption("ReviveUI_Desc", dialog, 34, {0.25f, 0.22f, 0.2f, 1})->sceneObject(), {0.06f, 0.45f}, {0.94f, 0.75f});
        Rect(Caption("GuideUI_Step2", dialog, 30, {0.35f, 0.3f, 0.28f, 1})->sceneObject(), {0.06f, 0.3f}, {0.94f, 0.45f});
        auto* ok = Panel("btn_ok", dialog, {0.35f, 0.7f, 0.35f, 1}, "UISprite")->sceneObject();
        Rect(ok, {0.55f, 0.06f}, {0.94f, 0.24f});
        // Parented to the button and stretched over it, so the text is centred on the button
        // whatever its size.
        Rect(Caption("HomeUI_Begin", ok, 40, Kelvo::Colors::White)->sceneObject(), {0, 0}, {1, 1});
        auto* cancel = Panel("btn_cancel", dialog, {0.85f, 0.4f, 0.3f, 1}, "UISprite")->sceneObject();
        Rect(cancel, {0.06f, 0.06f}, {0.45f, 0.24f});
        Rect(Caption("ReviveUI_GiveUp", cancel, 40, Kelvo::Colors::White)->sceneObject(), {0, 0}, {1, 1});
    }

    // Sets the language, draws twice (layout and glyph atlas settle) and saves the frame.
    void Show(ELangType lang) {
        // The language is switched before the refreshes, which then read the new entries for
        // captions and title.
        if (langModule->LangType() != lang) langModule->SetLangType(lang);
        for (UILangText* caption : captions) caption->Refresh();
        title->Refresh();
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            // Frames lays the dialog out and Render draws it. ReadPixels takes what the last
            // Render left, so it must follow this loop, as must InkPixels in the tests.
            Kelvo::RenderPipeline::Render();
        }
        const std::string path = std::string(VEMT_BINARY_DIR) + "/lang_" + LangTypeName(lang) + ".png";
        EXPECT_TRUE(Kelvo::ScreenCapture::WritePNG(path, kWidth, kHeight, Kelvo::ScreenCapture::ReadPixels(0, 0, kWidth, kHeight)));
    }

    static Kelvo::Text* TextOf(UILangText* caption) { return caption->GetComponent<Kelvo::Text>(); }

    // Pixels inside the caption's box that differ clearly from its corner pixel.
    static int InkPixels(UILangText* caption) {
        // Corners 0 and 2 are opposite ones, bottom left and top right. They are used directly as
        // pixel coordinates, which needs a canvas whose world units are screen pixels.
        const auto corners = caption->GetComponent<Kelvo::RectTransform>()->GetWorldCorners();
        const int x0 = static_cast<int>(corners[0].x), y0 = static_cast<int>(corners[0].y);
        const int w = static_cast<int>(corners[2].x) - x0, h = static_cast<int>(corners[2].y) - y0;
        const auto rgba = Kelvo::ScreenCapture::ReadPixels(x0, y0, w, h);
        int ink = 0;
        // The box's first pixel stands for the background. The differences in red, green and blue
        // are added and must pass 90 of a possible 765, which leaves out faint shading; alpha is
        // ignored. The bound i + 3 keeps an empty buffer from being read.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (std::abs(rgba[i] - rgba[0]) + std::abs(rgba[i + 1] - rgba[1]) + std::abs(rgba[i + 2] - rgba[2]) > 90) ++ink;
        return ink;
    }

    static inline ::Testing::SuiteWindow window_;
    std::vector<UILangText*> captions;
    MLangImage* title = nullptr;
};


TEST_F(LangScreenshotTest, ChineseArabicAndThaiDraw) {
    for (ELangType lang : {ZH_CN, AR, Th}) {
        SCOPED_TRACE(LangTypeName(lang));
        Show(lang);
        for (UILangText* caption : captions) {
            SCOPED_TRACE(caption->key);
            // The value is compared with the table, and the ink count then shows that glyphs were
            // really drawn; a right string with missing glyphs would pass the first check alone.
            EXPECT_EQ(caption->Value(), langModule->Get(caption->key));
            EXPECT_GT(InkPixels(caption), 20);
        }
        const auto& sprite = title->Target()->sprite;
        // Must stop here on null, since the next line reads the sprite's name.
        ASSERT_TRUE(sprite);
        // The first entry of the image data for the key is the sprite name in the current
        // language.
        EXPECT_EQ(sprite->name(), langModule->GetImageData(title->key)->at(0));
    }
}

TEST_F(LangScreenshotTest, ArabicRunsRightToLeft) {
    Show(AR);
    const auto& info = TextOf(captions[0])->cachedTextInfo();
    std::vector<const Kelvo::TextCharacterInfo*> visible;
    for (const auto& character : info.characters)
        if (character.isVisible && character.lineNumber == 0) visible.push_back(&character);
    // Guards front and back against an empty list and asks for enough letters to make the
    // direction meaningful.
    ASSERT_GE(visible.size(), 4u);
    EXPECT_GT(visible.front()->bottomLeft.x, visible.back()->bottomLeft.x) << "the first letter is on the right";
}

TEST_F(LangScreenshotTest, ThaiMarksStayWithTheirConsonants) {
    Show(Th);
    // "เล่นต่อ แล้วจาน...": the tone marks are part of their consonant's cluster.
    const auto& info = TextOf(captions[0])->cachedTextInfo();
    int clusters = 0;
    for (const auto& character : info.characters)
        if (character.glyphCount >= 2) ++clusters;
    EXPECT_GE(clusters, 2);
}

} // namespace
