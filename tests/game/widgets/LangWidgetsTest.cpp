// Localised captions and pictures: start-up, a copy of a template, refresh
// after a language change (inactive ones too), key changes and missing
// components.
#include "tests/game/widgets/WidgetTestAtlas.h"

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/log/CLog.h"
#include "game/widgets/MLangImage.h"
#include "game/widgets/UILangText.h"
#include "ui/lang/IUILang.h"
#include "ui/lang/LangModule.h"

using namespace Framework;
using Proj_vemt::MLangImage;
using Proj_vemt::UILangText;

namespace {

// Fills the three languages these tests look at and leaves the other columns of the row as
// LangData builds them. The row is handed out as const, so the table cannot change it after it is
// made.
std::shared_ptr<const LangData> TextRow(const std::string& id, const std::string& en, const std::string& ar,
                                        const std::string& th) {
    auto row = std::make_shared<LangData>();
    row->id = id;
    row->en = en;
    row->ar = ar;
    row->Th = th;
    return row;
}

// Image lists are optional: std::nullopt means the row has no picture for that language, which
// differs from a list that is present but too short.
std::shared_ptr<const ImageData> ImageRow(const std::string& id, ImageData::List en, ImageData::List ar) {
    auto row = std::make_shared<ImageData>();
    row->id = id;
    row->en = std::move(en);
    row->ar = std::move(ar);
    return row;
}

// Runs the real language module on small hand-made tables and a bundle with two sprites. A
// language change reaches the widgets through the refresh hook, which walks the canvas, so a
// widget must be a descendant of the canvas to be refreshed.
class LangWidgetsTest : public ResourcesTest::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        Kelvo::Paths::SetPersistentDataPath(prefsFolder_.path());
        Kelvo::Prefs::Reload();
        // The language statics outlive a single test, so they are cleared before the module is
        // fetched as well as in TearDown; a language left by an earlier test would otherwise
        // decide the first captions.
        LangModule::ResetStaticsForTests();
        CLog::SetIsShowLog(true);
        // The atlas bundle is built before the manager and the resources module start, and it
        // holds the two sprites that the image rows below name.
        Build({WidgetTest::AtlasBundle("LangTitle", ".spriteatlas", "title_en", "title_ar", folder_)});
        StartManager();
        StartResources();

        module = &GameFrameEntry::GetModule<LangModule>();
        GameFrameEntry::Initialize(*module, nullptr, {});
        module->SetLangData(LangModule::LangTable{{"Title", TextRow("Title", "Level complete!", "اكتملت المرحلة!", "ผ่านด่านแล้ว!")},
                                                  {"Play", TextRow("Play", "Play", "العب", "เล่น")}});
        // "Img" is complete in both languages. "One" lacks the atlas name and "NoAtlas" has an
        // empty one, which are the two ways a picture's data can be unusable in the last test.
        module->SetImageData({{"Img", ImageRow("Img", std::vector<std::string>{"title_en", "LangTitle"},
                                               std::vector<std::string>{"title_ar", "LangTitle"})},
                              {"One", ImageRow("One", std::vector<std::string>{"title_en"}, std::nullopt)},
                              {"NoAtlas", ImageRow("NoAtlas", std::vector<std::string>{"title_ar", ""}, std::nullopt)}});
        // The fixed locale code keeps the machine's own language out of the tests. The refresh
        // hook holds this and reads canvas when it is called, not when it is set, so it may run
        // only while the canvas exists.
        LangModule::SetHooks({.localeLanguageCode = [] { return 0; }, .refreshLang = [this] { RefreshCanvas(); }});
        module->SetLocalLangLibrary(LocalELangLibrary::All, EN);
        canvas = Kelvo::SceneObject::Create("GFUICanvas");
    }
    // The order matters: the prefs are deleted while the path still points into the private
    // folder, then the path goes back, and the last Reload drops the values held from that folder.
    void TearDown() override {
        LangModule::ResetStaticsForTests();
        Kelvo::Prefs::DeleteAll();
        Kelvo::Paths::Reset();
        Kelvo::Prefs::Reload();
        BundleTest::TearDown();
    }

    // What the UI module does on a language change.
    void RefreshCanvas() {
        // The argument true takes in widgets on inactive objects, which a plain search would pass
        // over. They are refreshed in reverse order of the search result.
        const auto widgets = canvas->GetComponentsInChildren<IUILang>(true);
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) (*it)->Refresh();
    }

    // A null parent stands for the canvas; a default argument cannot name a member, so the choice
    // is made in the body.
    Kelvo::SceneObject* Child(const std::string& name, Kelvo::SceneObject* parent = nullptr) {
        return Kelvo::SceneObject::Create(name, (parent ? parent : canvas)->transform());
    }
    // The key is written to the field and not passed to SetKey, so the caption stays empty until
    // its start in a later frame or until a refresh. Tests that read the text therefore run a
    // frame first or change the language.
    UILangText* Caption(const std::string& key, Kelvo::SceneObject* parent = nullptr) {
        auto* object = Child("txt_" + key, parent);
        object->AddComponent<Kelvo::Text>();
        auto* caption = object->AddComponent<UILangText>();
        caption->key = key;
        return caption;
    }
    // Like Caption, it leaves the picture unloaded until a start or a refresh. Tests run three
    // frames before they read the sprite, to give the load time to finish.
    MLangImage* Picture(const std::string& key, Kelvo::SceneObject* parent = nullptr) {
        auto* object = Child("img_" + key, parent);
        object->AddComponent<Kelvo::Image>();
        auto* picture = object->AddComponent<MLangImage>();
        picture->key = key;
        picture->autoSetSize = false;
        return picture;
    }
    static std::string Text(UILangText* caption) { return caption->GetComponent<Kelvo::Text>()->text; }
    // A missing sprite becomes a readable word, so a test can compare against it and a failed
    // check prints it.
    static std::string SpriteOf(MLangImage* picture) {
        const auto& sprite = picture->GetComponent<Kelvo::Image>()->sprite;
        return sprite ? sprite->name() : "(none)";
    }

    ::Testing::TempFolder prefsFolder_{"vemt-langwidgets"};
    LangModule* module = nullptr;
    Kelvo::SceneObject* canvas = nullptr;
};

// Puts one caption and one picture in view and a second pair under an inactive parent. The hidden
// pair gets no start, so what it shows after the change can come only from the refresh hook.
TEST_F(LangWidgetsTest, LanguageChangeRefreshesEveryWidgetIncludingInactiveOnes) {
    UILangText* title = Caption("Title");
    MLangImage* picture = Picture("Img");
    Kelvo::SceneObject* hidden = Child("obj_hidden");
    hidden->SetActive(false);
    UILangText* hiddenCaption = Caption("Play", hidden);
    MLangImage* hiddenPicture = Picture("Img", hidden);
    Frames(3);
    EXPECT_EQ(Text(title), "Level complete!");
    EXPECT_EQ(SpriteOf(picture), "title_en");
    EXPECT_EQ(Text(hiddenCaption), "") << "never started";

    // No widget is touched here: the change has to travel from the module through the hook to
    // RefreshCanvas and on to each widget.
    module->SetLangType(AR);
    Frames(3);
    EXPECT_EQ(Text(title), "اكتملت المرحلة!");
    EXPECT_EQ(title->GetComponent<Kelvo::Text>()->GetGenerationSettings({}).language, "ar")
        << "shaping follows the language";
    EXPECT_EQ(Text(hiddenCaption), "العب");
    EXPECT_EQ(SpriteOf(picture), "title_ar");
    EXPECT_EQ(SpriteOf(hiddenPicture), "title_ar");

    // The choice is stored: a later run starts in Arabic and new captions show it.
    Kelvo::Prefs::Reload();
    // English is passed as the language again, yet Arabic must win because the stored choice comes
    // before it. The Reload above makes the module read what was saved.
    module->SetLocalLangLibrary(LocalELangLibrary::All, EN);
    EXPECT_EQ(module->LangType(), AR);
    UILangText* later = Caption("Play");
    Frames(1);
    EXPECT_EQ(Text(later), "العب");
}

// Follows one caption through an unchanged key, a new key and an unknown key, then checks a
// caption whose object has no Text.
TEST_F(LangWidgetsTest, CaptionKeyChangesAndMissingTextComponent) {
    UILangText* caption = Caption("Title");
    Frames(1);
    // The edit serves as a marker: had SetKey fetched the same key again, "Level complete!" would
    // have replaced it.
    caption->GetComponent<Kelvo::Text>()->text = "edited";
    caption->SetKey("Title");
    EXPECT_EQ(caption->Value(), "edited") << "the same key is not fetched again";
    caption->SetKey("Play");
    EXPECT_EQ(caption->Value(), "Play");
    caption->SetKey("NoSuchKey");
    EXPECT_EQ(caption->Value(), "NoSuchKey") << "a key the tables lack shows itself";

    // With no Text beside it the caption has nowhere to keep a value, so reading gives an empty
    // string and writing is dropped without a crash.
    auto* bare = Child("txt_bare")->AddComponent<UILangText>();
    bare->key = "Title";
    Frames(1);
    EXPECT_EQ(bare->Value(), "");
    bare->SetValue("dropped");
    EXPECT_EQ(bare->Value(), "");
}

// A screen made in the middle of a frame is drawn before its first start:
// its captions show the language from the moment the template is copied.
TEST_F(LangWidgetsTest, ACaptionCopiedFromATemplateShowsTheLanguageBeforeAnyFrame) {
    // The template names its components by type string, so the component types are registered
    // before it is parsed.
    Kelvo::UIComponents::Register();
    const auto source = Kelvo::Template::Parse(R"({"name": "txt_title", "components": [
        {"type": "Text", "fields": {"text": "Template text"}},
        {"type": "UILangText", "fields": {"key": "Title"}}]})",
                                               "caption");
    ASSERT_TRUE(source);
    module->SetLangType(AR);
    // No frame runs between the copy and the check, so the caption cannot rely on its start.
    // "Template text" must already be gone when Instantiate returns.
    Kelvo::SceneObject* copy = Kelvo::Object::Instantiate(*source, canvas->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Kelvo::Text>()->text, "اكتملت المرحلة!");
}

// Loads a good picture first, so that "title_en" afterwards means the sprite was left alone. Then
// it tries the two incomplete rows and, last, an unchanged key.
TEST_F(LangWidgetsTest, PictureDataWithoutBothNamesLeavesTheSprite) {
    MLangImage* picture = Picture("Img");
    Frames(3);
    ASSERT_EQ(SpriteOf(picture), "title_en");

    std::vector<std::string> lines;
    // The listener writes into lines by reference, so it has to be removed before lines goes out
    // of scope.
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel, std::string_view line) { lines.emplace_back(line); });
    picture->Refresh();
    bool named = false;
    for (const auto& line : lines) named = named || line.find("str0:title_en str1:LangTitle") != std::string::npos;
    EXPECT_TRUE(named) << "a refresh names the sprite and atlas";
    // Drops the line logged for the good picture; otherwise its "str0:" would fail the check on
    // the next key.
    lines.clear();

    picture->key = "One";
    picture->Refresh();
    Frames(3);
    EXPECT_EQ(SpriteOf(picture), "title_en");
    // A refresh logs "str0:" once it has both names, so the absence of such a line shows that a
    // list of one name stops it earlier.
    for (const auto& line : lines) EXPECT_EQ(line.find("str0:"), std::string::npos) << line;

    // This row names "title_ar", a sprite the bundle does hold. Had the sprite name alone been
    // enough, the picture would have changed from "title_en".
    picture->key = "NoAtlas";
    picture->Refresh();
    Frames(3);
    EXPECT_EQ(SpriteOf(picture), "title_en") << "an empty atlas name is skipped on refresh";
    Kelvo::Log::RemoveListener(listener);

    // The key is "NoAtlas" at this point, so this call is a real change and makes "Img" the
    // current key. Only then does the second SetKey below repeat it.
    picture->SetKey("Img");
    Frames(3);
    // An emptied sprite is the marker here: a second load would fill it in again.
    picture->GetComponent<Kelvo::Image>()->sprite = nullptr;
    picture->SetKey("Img");
    Frames(3);
    EXPECT_EQ(SpriteOf(picture), "(none)") << "the same key loads nothing";
}

} // namespace
