/*
 * Checks the start-up settings: the language values of the project file, the enciphered keyword
 * table that renames path parts, and the resource asset with its domain group and templates.
 * Parsing is tested on text in memory, while the loading routines run on engine frames against
 * files written to the packaged folder. Keywords, SDK facts, the asset source and the loaded
 * project setting are process-wide, so most tests clear what they set; the project setting stays
 * loaded.
 */
#include "data/files/CipherKeys.h"
#include "data/files/FileCipher.h"
#include "data/files/XXTEAHelper.h"
#include "data/settings/AppSetting.h"
#include "data/settings/KeywordEncryption.h"
#include "data/settings/ProjectSetting.h"
#include "data/settings/ResourceCollection.h"
#include "data/settings/SdkFacts.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "framework/core/FrameworkException.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/data/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <chrono>
#include <string>

namespace Framework {
namespace {

// Enciphers with the current asset file key, the counterpart of the FileCipher::DecryptText calls
// in these tests.
Bytes Enciphered(const std::string& text) {
    return XXTEAHelper::Encrypt(ToBytes(text), CipherKeys::Current().assetFileKey);
}

TEST(ProjectSetting, ParsingAndLanguageChecks) {
    struct Case {
        const char* text;
        bool reads;
        bool verifies;
    };
    // Accepted are langLibrary -1 or 1 to 32766 as far as the rows probe it, and defaultLang 0 to
    // 14. Values just outside, such as 32767, 0, -2 or 15, still parse and fail only in the later
    // check; a fraction, an unclosed object or an empty text does not parse at all.
    const Case cases[] = {
        {R"({"langLibrary":7,"defaultLang":2})", true, true},
        {R"({"langLibrary":-1,"defaultLang":0})", true, true},
        {R"({"langLibrary":32766,"defaultLang":14})", true, true},
        {R"({"langLibrary":32767,"defaultLang":2})", true, false},
        {R"({"langLibrary":0,"defaultLang":2})", true, false},
        {R"({"langLibrary":-2,"defaultLang":2})", true, false},
        {R"({"langLibrary":7,"defaultLang":15})", true, false},
        {R"({"langLibrary":7,"defaultLang":-1})", true, false},
        {R"({"langLibrary":7.5,"defaultLang":2})", false, false},
        {R"({"langLibrary":7,"defaultLang":2)", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Testing::ErrorLines quiet;
        auto setting = ProjectSetting::Parse(c.text);
        ASSERT_EQ(setting.has_value(), c.reads);
        if (!setting) continue;
        // Must run before LangLibrary is read: the checked value equals langLibrary after a pass,
        // and stays 0 after a refusal.
        EXPECT_EQ(setting->VerifyLangValue(), c.verifies);
        if (c.verifies) { EXPECT_EQ(setting->LangLibrary, setting->langLibrary); }
        else EXPECT_EQ(setting->LangLibrary, 0);
    }
}

class KeywordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::TempDataFolder();
        // The table is static, so words added by an earlier test would otherwise change the paths
        // read here.
        KeywordEncryption::Clear();
    }
    void TearDown() override { KeywordEncryption::Clear(); }
};

TEST_F(KeywordTest, TableLinesAndPaths) {
    EXPECT_TRUE(AppSetting::StreamingAssetsPath().ends_with("/packaged/Android/Reze/"));
    // Of these lines only two count: "a|b|c" has too many parts, "nobar" has no bar, " k | v " is
    // trimmed to k and v, and the later "k|w" does not replace the first value of k.
    KeywordEncryption::AddKeywords(FileCipher::DecryptText(Enciphered("Reze|x9\na|b|c\n k | v \nk|w\nnobar\n\n")));
    EXPECT_EQ(KeywordEncryption::Keywords(), (std::map<std::string, std::string>{{"Reze", "x9"}, {"k", "v"}}));
    // The path is built through the table at each call, so the part that read Reze before the
    // table was added now reads x9.
    EXPECT_EQ(AppSetting::StreamingAssetsPath(), AppSetting::PackagedFolder() + "/Android/x9/");
    EXPECT_EQ(KeywordEncryption::GetValue("unknown"), "unknown");
    EXPECT_EQ(AppSetting::ExportResBaseDir(),
              std::filesystem::current_path().generic_string() + "/ProtoConfig/Product/AssetBundles/");
}

TEST_F(KeywordTest, UndecipherableTableIsLoggedAndAddsNothing) {
    Testing::ErrorLines errors;
    // Nine bytes are not a whole number of the 4-byte words XXTEA works on, so this cannot be a
    // valid table.
    KeywordEncryption::AddKeywords(FileCipher::DecryptText(Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_TRUE(KeywordEncryption::Keywords().empty());
    EXPECT_TRUE(errors.Contains("关键字"));
}

// A component to run routines on.
class RoutineHost : public Kelvo::Component {};

// Runs frames until the routine ends, pausing for web activity between them because the files are
// read through requests. After ten seconds it returns without failing, so callers must check the
// result themselves.
void RunUntil(const Kelvo::RoutineHandle& handle) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handle.running() && std::chrono::steady_clock::now() < giveUp) {
        Kelvo::Engine::RunFrame();
        Kelvo::WebRequest::WaitForActivity(5);
    }
}

TEST_F(KeywordTest, StartUpRoutinesReadThePackagedFiles) {
    Kelvo::Engine::Reset();
    Kelvo::Time::setFixedStep(1.0 / 60);
    const std::string folder = AppSetting::PackagedFolder();
    const std::string table = ToText(Enciphered("Reze|r1"));
    // Both files must be in place before their routines start; the table is written enciphered
    // because LoadKeywords is handed the decrypting function.
    Testing::WriteAll(KeywordEncryption::KeywordFilePath(), table);
    Testing::WriteAll(folder + "/ProjectSetting.json", R"({"langLibrary":7,"defaultLang":2})");
    auto* host = Kelvo::SceneObject::Create("host")->AddComponent<RoutineHost>();

    RunUntil(host->StartRoutine(KeywordEncryption::LoadKeywords(&FileCipher::DecryptText)));
    EXPECT_EQ(KeywordEncryption::GetValue("Reze"), "r1");

    RunUntil(host->StartRoutine(AppSetting::LoadProjectSetting()));
    // An assertion, not an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(AppSetting::PSetting.has_value());
    EXPECT_EQ(AppSetting::PSetting->langLibrary, 7);
    // A second run in the same process ends at once and reads nothing.
    Testing::WriteAll(folder + "/ProjectSetting.json", R"({"langLibrary":1,"defaultLang":0})");
    // No frame runs between the start and this check, so the routine has to finish inside
    // StartRoutine. The value stays 7 although the file now says 1.
    EXPECT_FALSE(host->StartRoutine(AppSetting::LoadProjectSetting()).running());
    EXPECT_EQ(AppSetting::PSetting->langLibrary, 7);
    Kelvo::Engine::Reset();
}

ResourceCollection InGroup(DomainGroup group) {
    ResourceCollection collection;
    collection.domainGroup = group;
    return collection;
}

TEST(ResourceCollection, DomainGroupCheck) {
    struct Case {
        DomainGroup group;
        const char* netGroup;
        bool passes;
    };
    // The group's letter has to equal the net group's text. None is matched by "O", not by its own
    // name.
    const Case cases[] = {{DomainGroup::A, "A", true},
                          {DomainGroup::A, "B", false},
                          {DomainGroup::None, "O", true},
                          {DomainGroup::None, "None", false},
                          {DomainGroup::E, "E", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netGroup);
        int toasts = 0;
        SdkFacts::Current().gameNetGroup = [&] { return std::string(c.netGroup); };
        SdkFacts::Current().showToast = [&](const std::string&) { ++toasts; };
        // Made anew for each row, so the line logged by the refused "B" row cannot count for the
        // "O" row after it.
        Testing::ErrorLines errors;
        EXPECT_EQ(InGroup(c.group).CheckDomainGroup(), c.passes);
        EXPECT_EQ(toasts, c.passes ? 0 : 1);
        EXPECT_EQ(errors.Contains("域名不合法"), !c.passes);
    }
    // Drops the callbacks that refer to the loop's locals. With default facts there is no net
    // group to compare, and group B passes.
    SdkFacts::Current() = SdkFacts{};
    EXPECT_TRUE(InGroup(DomainGroup::B).CheckDomainGroup());
}

// The asset as a build ships it: the templates it names beside it, and every
// way it can be damaged refused with a FrameworkException.
TEST(ResourceCollection, LoadsTheAssetAndTheTemplatesItNames) {
    const std::string screen = R"({"name": "RateUs", "components": [{"type": "RectTransform"}]})";
    std::map<std::string, std::string> files = {
        {"Resources/ResourceCollection.asset", R"({"domainGroup": "C", "Evaluate": "UI/RateUs", "LoginoutUIV": null})"},
        {"Resources/UI/RateUs.prefab", screen}};
    // The source holds the map by reference, so later edits to files are seen by the next Load. A
    // name not in the map is reported as nullopt, which stands for a missing file.
    ResourceCollection::SetSource([&](const std::string& name) -> std::optional<std::string> {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
    const auto collection = ResourceCollection::Load();
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->domainGroup, DomainGroup::C);
    ASSERT_TRUE(collection->Evaluate);
    EXPECT_EQ(collection->Evaluate->name(), "RateUs");
    EXPECT_FALSE(collection->LoginoutUIV) << "null names none";
    EXPECT_FALSE(collection->LoginoutUIH) << "absent names none";

    // In order: not an object, an unknown group letter, a group that is no text, a template that
    // does not exist, a template name that is no text, a template that cannot be read, and no JSON
    // at all.
    const char* damaged[] = {"[1, 2]", "{\"domainGroup\": \"F\"}", "{\"domainGroup\": 1}", "{\"Evaluate\": \"UI/Missing\"}",
                             "{\"Evaluate\": 7}", "{\"LoginoutUIH\": \"UI/Broken\"}", "not json"};
    // The file has to exist, or the UI/Broken row would only repeat the missing template case.
    files["Resources/UI/Broken.prefab"] = "{ broken";
    for (const char* asset : damaged) {
        SCOPED_TRACE(asset);
        files["Resources/ResourceCollection.asset"] = asset;
        EXPECT_THROW(ResourceCollection::Load(), FrameworkException);
    }
    // A missing asset gives an empty result, while a damaged one throws; callers can tell the two
    // apart.
    files.erase("Resources/ResourceCollection.asset");
    EXPECT_FALSE(ResourceCollection::Load()) << "a build without the asset";
    // Must happen before files goes out of scope, as the source refers to it.
    ResourceCollection::SetSource({});
}

// The shipped asset: group A, no rating window of its own (the prompt keeps
// its own look), and the log-out screens upright and across.
TEST(ResourceCollection, TheBuildsAssetNamesTheLogOutScreens) {
    // Load is pointed at the real packaged folder here, so this test depends on the shipped file
    // and not on a map of texts.
    Kelvo::Paths::SetPackagedDataPath(VEMT_PACKAGED_DIR);
    const auto collection = ResourceCollection::Load();
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->domainGroup, DomainGroup::A);
    EXPECT_FALSE(collection->Evaluate);
    struct Case {
        std::shared_ptr<const Kelvo::Template> screen;
        const char* name;
        bool upright;
    };
    for (const Case& c : {Case{collection->LoginoutUIV, "LoginoutUIV", true}, Case{collection->LoginoutUIH, "LoginoutUIH", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.screen);
        EXPECT_EQ(c.screen->name(), c.name);
        // The panel "root" of the screen, sized for its layout.
        const Kelvo::Json& panel = c.screen->root().at("children").at(0);
        EXPECT_EQ(panel.at("name"), "root");
        // Element 0 is the width and 1 the height, read from the panel's first component; an
        // upright screen is taller than it is wide.
        const Kelvo::Json& size = panel.at("components").at(0).at("fields").at("sizeDelta");
        EXPECT_EQ(size.at(1).get<float>() > size.at(0).get<float>(), c.upright);
    }
}

} // namespace
} // namespace Framework
