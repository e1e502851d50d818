// Language module: start-up choice, run-time changes, lookups and their
// failure paths, on the shipped LanguageConfig / MLanguageImageConfig.
#include "tests/ui/lang/LangTestRig.h"
#include "ui/lang/CompositeFormat.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

using namespace Framework;
namespace LLib = Framework::LocalELangLibrary;

namespace {

// Adds nothing to the rig. It only gives these tests their suite name, so LangRig's SetUp and
// TearDown run around each one.
class LangModuleTest : public LangTest::LangRig {};

// Each row sets a saved choice and a phone locale, then checks the language GetAPPLangType returns
// and the statics it leaves behind. Prefs and the locale hook are replaced in each pass, but the
// statics carry over from row to row, so a choice must not depend on the previous one.
TEST_F(LangModuleTest, StartUpChoiceTable) {
    struct Case {
        const char* name;
        int stored; // -1: nothing saved
        int localeCode;
        // One bit per shipped language, joined with |. The default need not be among them: with
        // only ZH_CN shipped and EN as default, EN is still the answer.
        int library;
        ELangType defaultLang;
        ELangType expected;
    };
    const Case cases[] = {
        {"locale traditional, library has it", -1, 2, LLib::ZH_TW | LLib::EN, EN, ZH_TW},
        {"simplified phone, only traditional shipped", -1, 1, LLib::ZH_TW | LLib::EN, EN, ZH_TW},
        {"simplified phone, neither Chinese shipped", -1, 1, LLib::EN | LLib::Bit(RU), EN, EN},
        {"unknown code inside the range", -1, 18, LLib::All, EN, EN},
        {"unknown code, library lacks EN", -1, 18, LLib::ZH_CN, EN, EN},
        {"negative code", -1, -3, LLib::All, JA, JA},
        {"locale Thai shipped", -1, 26, LLib::All, EN, Th},
        {"stored choice wins over locale", Fr, 26, LLib::All, EN, Fr},
        // Stored values the build cannot show fall back to the locale choice.
        {"stored language outside the library", RU, 0, LLib::EN | LLib::ZH_CN, ZH_CN, EN},
        {"stored value above 24", 31, 10, LLib::All, EN, KO},
        {"stored negative value", -7, 10, LLib::All, EN, KO},
    };
    // Two rows traced: stored 31 names no language, so locale code 10 decides and gives KO. Stored
    // Fr is in the library, so locale code 26, which alone would give Th, is not used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row saved, so that a row with -1 really starts without the
        // ELangType key.
        Kelvo::Prefs::DeleteAll();
        if (c.stored != -1) Kelvo::Prefs::SetInt("ELangType", c.stored);
        // The lambda refers to this pass's c, so it has to be installed anew for each row before
        // GetAPPLangType asks for the locale.
        LangModule::SetHooks({.localeLanguageCode = [&] { return c.localeCode; }});
        EXPECT_EQ(LangModule::GetAPPLangType(c.library, c.defaultLang), c.expected);
        // Besides returning the choice, the call publishes it in the statics. The library is
        // recorded as it was passed in, also when the language chosen is not part of it.
        EXPECT_EQ(LangModule::LangTypeStatic, c.expected);
        EXPECT_EQ(LangModule::LangLibraryStatic, c.library);
    }
}

TEST_F(LangModuleTest, SimplifiedPhoneOnTraditionalBuildWritesFallbackLines) {
    // Locale code 1 asks for ZH_CN, which this library lacks.
    LangModule::SetHooks({.localeLanguageCode = [] { return 1; }});
    EXPECT_EQ(LangModule::GetAPPLangType(LLib::ZH_TW | LLib::EN, EN), ZH_TW);
    // The log names the default EN as well as ZH_TW, and the traditional library wins. Logged
    // searches all lines for each text, so the order of the three is not checked.
    EXPECT_TRUE(Logged("本地未配置ZH_CN语言库，准备回退到默认语言库--EN"));
    EXPECT_TRUE(Logged("本地配置繁体语言库，简体手机使用繁体语言库"));
    EXPECT_TRUE(Logged("本地版本库没有当前语言[ZH_CN]：回退到默认语言[ZH_TW]"));
}

TEST_F(LangModuleTest, ProjectSettingOverridesEntryValues) {
    // SetUp leaves PSetting empty, so it needs a value before its fields can be written.
    AppSetting::PSetting = ProjectSetting{};
    AppSetting::PSetting->defaultLang = JA;
    AppSetting::PSetting->langLibrary = LLib::Bit(JA);
    LangModule::SetHooks({.localeLanguageCode = [] { return 9; }}); // Russian phone
    // The arguments alone would give Russian, since All contains it. The setting ships only JA, so
    // the phone's language drops out and the setting's default is used, not the EN passed here.
    EXPECT_EQ(LangModule::GetAPPLangType(LLib::All, EN), JA);
    EXPECT_EQ(LangModule::DefaultLangStatic, JA);
}

TEST_F(LangModuleTest, ChoiceIsSavedRefreshesAndSurvivesRestart) {
    int refreshes = 0;
    LangModule::SetHooks({.localeLanguageCode = [] { return 0; }, .refreshLang = [&] { ++refreshes; }});
    auto& module = Module();
    // Locale code 0 gives EN here, so the step to AR below is a real change.
    module.SetLocalLangLibrary(LLib::All, EN);
    ASSERT_EQ(module.LangType(), EN);
    module.SetLangType(AR);
    EXPECT_EQ(module.LangType(), AR);
    EXPECT_EQ(LangModule::LangTypeStatic, AR);
    // Only SetLangType has refreshed anything so far: the start-up choice above did not add to the
    // count.
    EXPECT_EQ(refreshes, 1);
    module.SetLangType(AR); // same language: nothing
    EXPECT_EQ(refreshes, 1);

    // A new run reads the saved file.
    Kelvo::Prefs::Reload();
    // The old module and the statics still hold AR in memory. Both have to go before Module() is
    // called again, or the saved file would not be put to the test.
    GameFrameEntry::ResetForTests();
    LangModule::ResetStaticsForTests();
    // Hooks are installed again after the reset. The locale still answers EN, so AR can only come
    // from the saved prefs.
    LangModule::SetHooks({.localeLanguageCode = [] { return 0; }});
    auto& next = Module();
    next.SetLocalLangLibrary(LLib::All, EN);
    EXPECT_EQ(next.LangType(), AR);
}

// Texts written by code name no language; they are shaped in the one shown
// (Traditional Han, Japanese forms, Arabic joins), from start-up on and
// after each change. A text that names its own keeps it.
TEST_F(LangModuleTest, TextsWithoutALanguageOfTheirOwnAreShapedInTheOneShown) {
    LangModule::SetHooks({.localeLanguageCode = [] { return 11; }}); // a Japanese phone
    auto& module = Module();
    module.SetLocalLangLibrary(LLib::All, EN);
    // The reset comes after the start-up choice and before the texts are made, so the shown
    // language has to outlive an engine reset for byCode to be shaped in ja.
    Kelvo::Engine::Reset();
    auto* byCode = Kelvo::SceneObject::Create("byCode")->AddComponent<Kelvo::Text>();
    auto* pinned = Kelvo::SceneObject::Create("pinned")->AddComponent<Kelvo::Text>();
    pinned->language = "zh-Hans";
    EXPECT_EQ(byCode->GetGenerationSettings({}).language, "ja") << "at start-up";
    const struct {
        ELangType lang;
        const char* tag;
    } cases[] = {{ZH_TW, "zh-Hant"}, {AR, "ar"}, {KO, "ko"}, {ZH_CN, "zh-Hans"}, {EN, "en"}};
    // The walk starts from JA and each row differs from the language before it. That matters
    // because SetLangType does nothing when the language is already shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        module.SetLangType(c.lang);
        EXPECT_EQ(byCode->GetGenerationSettings({}).language, c.tag);
        EXPECT_EQ(pinned->GetGenerationSettings({}).language, "zh-Hans");
    }
    Kelvo::Engine::Reset();
}

TEST_F(LangModuleTest, RejectedChangeChangesNothing) {
    int refreshes = 0;
    LangModule::SetHooks({.localeLanguageCode = [] { return 0; }, .refreshLang = [&] { ++refreshes; }});
    auto& module = Module();
    // EN is shown while the default is ZH_CN. Keeping the two apart lets the checks below tell
    // "unchanged" from "fell back to the default".
    module.SetLocalLangLibrary(LLib::EN | LLib::ZH_CN | LLib::ZH_TW, ZH_CN);
    ASSERT_EQ(module.LangType(), EN);
    module.SetLangType(RU);
    EXPECT_EQ(module.LangType(), EN);
    EXPECT_EQ(LangModule::LangTypeStatic, EN);
    EXPECT_EQ(refreshes, 0);
    // Neither the refused language nor the start-up choice is written, so a next run would choose
    // by locale again.
    EXPECT_FALSE(Kelvo::Prefs::HasKey("ELangType"));
    EXPECT_TRUE(Logged("当前选择的语言，本地没有相应的语言库，即将使用默认语言"));
}

TEST_F(LangModuleTest, TextLookups) {
    auto& module = Module();
    EXPECT_EQ(module.Get("PlayerName", EN), "You");
    EXPECT_EQ(module.Get("PlayerName", Th), "คุณ");
    // A number that is no language gives the key back, just as an unknown key does.
    EXPECT_EQ(module.Get("PlayerName", static_cast<ELangType>(40)), "PlayerName");
    EXPECT_EQ(module.Get("NoSuchKey_xyz"), "NoSuchKey_xyz");
    // Drops the lines written by the lookups above, so that only the empty key can fill the list.
    lines.clear();
    EXPECT_EQ(module.Get(""), "");
    EXPECT_FALSE(lines.empty()) << "an empty key is logged";
    // Keys are case-sensitive.
    EXPECT_EQ(module.Get("playername", EN), "playername");
}

TEST_F(LangModuleTest, LineBreaksOnlyWithTheKeyAlone) {
    auto row = std::make_shared<LangData>();
    row->id = "Two";
    // The literal holds a backslash followed by an n, two characters, and not a line break.
    row->zh_cn = "one\\ntwo";
    LangModule::LangTable table{{"Two", row}};
    auto& module = Module();
    module.SetLangData(table);
    // The overload without a language reads the one shown, which is ZH_CN after the rig's reset,
    // and turns the two characters into a real line break. Naming the language, as in the next
    // check, returns the text as stored.
    EXPECT_EQ(module.Get("Two"), "one\ntwo");
    EXPECT_EQ(module.Get("Two", ZH_CN), "one\\ntwo");
}

TEST_F(LangModuleTest, FormatTable) {
    // Builds one table entry with the text in the en column only, so the lookups below have to
    // name EN.
    auto row = [](std::string id, std::string text) {
        auto data = std::make_shared<LangData>();
        // The id is copied here because it is moved into the entry's key two lines down.
        data->id = id;
        data->en = std::move(text);
        return std::pair{std::move(id), std::shared_ptr<const LangData>(data)};
    };
    LangModule::LangTable table{row("Level", "Level {0}"),  row("Two", "{1} of {0}"), row("Brace", "50% {off"),
                                row("Close", "done}"),      row("Escaped", "{{{0}}}"), row("Empty", ""),
                                row("Align", "x{0,3}y{0:D2}")};
    struct Case {
        const char* key;
        EventArgs args;
        std::string expected;
        bool logged;
    };
    // Doubled braces print one brace, so {{{0}}} with 1 gives {1}. Width and format parts are
    // accepted without effect: {0,3} and {0:D2} both print 4 as it is. A failure returns the whole
    // raw text, never a half-filled one: "{1} of {0}" with one argument keeps both placeholders.
    const Case cases[] = {
        {"Level", {7}, "Level 7", false},
        {"Two", {3, "five"}, "five of 3", false},
        {"Escaped", {1}, "{1}", false},
        {"Align", {4}, "x4y4", false},
        {"Empty", {}, "", false},
        {"Level", {}, "Level {0}", true},      // missing argument
        {"Two", {1}, "{1} of {0}", true},      // second one missing
        {"Brace", {1}, "50% {off", true},      // stray opening brace
        {"Close", {}, "done}", true},          // stray closing brace
    };
    auto& module = Module();
    module.SetLangData(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The last check asks whether this row logged anything, so lines from earlier rows must be
        // gone.
        lines.clear();
        EXPECT_EQ(module.GetFormat(c.key, EN, c.args), c.expected);
        EXPECT_EQ(!lines.empty(), c.logged);
    }
}

TEST_F(LangModuleTest, ShippedFormatsFillTheirPlaceholder) {
    auto& module = Module();
    // Runs over the enum by number, so a language added to kLangTypeCount is checked without
    // touching this test.
    for (int lang = 0; lang < kLangTypeCount; ++lang) {
        SCOPED_TRACE(LangTypeName(lang));
        const auto text = module.GetFormat("NormalUI_Level", static_cast<ELangType>(lang), {12});
        EXPECT_NE(text.find("12"), std::string::npos) << text;
        // A format that cannot be filled comes back raw, with its {0} still in it.
        EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
    }
}

TEST_F(LangModuleTest, ClientErrors1003And1004) {
    std::vector<int> reported;
    LangModule::SetHooks({.reportClientError = [&](int id, const std::string&) { reported.push_back(id); }});
    // Before Init and without a configuration source there is no table.
    AppSetting::UseNewRes = false;
    // Fetched straight from the registry, because the rig's Module() would initialise it and this
    // part needs a module before Init.
    auto& bare = GameFrameEntry::GetModule<LangModule>();
    EXPECT_EQ(bare.Get("PlayerName", EN), "PlayerName");
    EXPECT_TRUE(Logged("Lang:配置文件AB资源为null"));
    // Stops the test on a mismatch, since the list compared further down builds on this first
    // entry.
    ASSERT_EQ(reported, std::vector<int>{1003});

    // A key that maps to no row.
    Framework::GameFrameEntry::Initialize(bare, nullptr, {});
    // A key with a null row is not the same as an unknown key: it is found but has no data, which
    // reports 1004 and logs the name of the language. The caller gets the key back in both cases.
    bare.SetLangData(LangModule::LangTable{{"Hole", nullptr}});
    EXPECT_EQ(bare.Get("Hole", Fr), "Hole");
    EXPECT_EQ(reported, (std::vector<int>{1003, 1004}));
    EXPECT_TRUE(Logged("多语言配置为空，当前语种Fr"));
}

TEST_F(LangModuleTest, MissingSourceRetriesOnNextLookup) {
    AppSetting::UseNewRes = false;
    auto& module = Module();
    EXPECT_EQ(module.Get("PlayerName", EN), "PlayerName");
    // The failed load is not remembered as an empty table, so once the source is back the same
    // module answers without a new Init.
    AppSetting::UseNewRes = true;
    EXPECT_EQ(module.Get("PlayerName", EN), "You");
}

TEST_F(LangModuleTest, DuplicateKeysKeepTheFirstRow) {
    ConfigRead::newResTextLoader = [](const std::string& table) -> std::optional<std::string> {
        // Only the text table is served. With nullopt for other names, the module has to work
        // without its picture table.
        if (table != "LanguageConfig") return std::nullopt;
        return R"({"Datas":[{"id":"A","en":"first"},{"id":"A","en":"second"},{"id":"B","en":"b"}]})";
    };
    auto& module = Module();
    // The second row with id A is skipped and logged, and reading goes on, so B after it is still
    // found.
    EXPECT_EQ(module.Get("A", EN), "first");
    EXPECT_EQ(module.Get("B", EN), "b");
    EXPECT_TRUE(Logged("表[语言表]中有相同键(A)"));
}

TEST_F(LangModuleTest, ShutdownEmptiesTextsForGood) {
    auto& module = Module();
    ASSERT_EQ(module.Get("PlayerName", EN), "You");
    module.OnModuleShutdown();
    // The source is still in place, so the retry that follows a missing source would bring "You"
    // back. Getting the key shows that a shut-down module does not load again.
    EXPECT_EQ(module.Get("PlayerName", EN), "PlayerName");
}

TEST_F(LangModuleTest, ImageLookups) {
    ConfigRead::newResTextLoader = [](const std::string& table) -> std::optional<std::string> {
        if (table != "MLanguageImageConfig") return std::nullopt;
        // Img has an en entry only, which makes the JA lookup below a known id without a picture.
        return R"({"Datas":[{"id":"Img","en":["title_en","LangTitle"]}]})";
    };
    auto& module = Module();
    const auto* unknown = module.GetImageData("Nope", EN);
    // There are two kinds of miss: an unknown id gives a pointer to two empty strings, a known id
    // without that language gives null. A caller has to handle both.
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(*unknown, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(module.GetImageData("Img", JA), nullptr);
    // Has to hold before the next line reads through the pointer.
    ASSERT_NE(module.GetImageData("Img", EN), nullptr);
    EXPECT_EQ(module.GetImageData("Img", EN)->at(0), "title_en");
}

TEST_F(LangModuleTest, ShippedPicturesCoverEveryLanguage) {
    auto& module = Module();
    for (int lang = 0; lang < kLangTypeCount; ++lang) {
        SCOPED_TRACE(LangTypeName(lang));
        const auto* images = module.GetImageData("Img_LevelComplete", static_cast<ELangType>(lang));
        // ASSERT and not EXPECT, as the lines below read through the pointer and index the second
        // entry.
        ASSERT_NE(images, nullptr);
        ASSERT_EQ(images->size(), 2u);
        EXPECT_EQ((*images)[1], "LangTitle");
    }
}

TEST_F(LangModuleTest, ChinaPhoneCheckNeverTurnsBackOn) {
    LangModule::SetHooks({.systemLanguage = [] { return 1; }});
    LangModule::LangTypeStatic = EN;
    // This "no", given while EN is shown, sticks: switching to ZH_CN afterwards does not change
    // the answer.
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
    LangModule::LangTypeStatic = ZH_CN;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());

    // Only a reset of the statics lifts it. With the same system language and ZH_CN set before the
    // first check the answer is yes, so it depends on what was shown when the check first ran.
    LangModule::ResetStaticsForTests();
    LangModule::SetHooks({.systemLanguage = [] { return 1; }});
    LangModule::LangTypeStatic = ZH_CN;
    EXPECT_TRUE(LangModule::CheckIsChinaPhone());
}

TEST(CompositeFormatTest, ReportsWhy) {
    std::string error;
    // An argument may be used more than once.
    EXPECT_EQ(CompositeFormat("{0}-{0}", {"a"}, error), "a-a");
    // Only a number counts as a placeholder: a name or empty braces fail and give no text.
    EXPECT_FALSE(CompositeFormat("{x}", {"a"}, error));
    EXPECT_FALSE(CompositeFormat("{}", {"a"}, error));
    EXPECT_FALSE(CompositeFormat("{0", {"a"}, error));
    // The calls share one error string. This reads what it holds after the last failure, the
    // unclosed {0.
    EXPECT_NE(error.find("stray"), std::string::npos);
}

} // namespace
