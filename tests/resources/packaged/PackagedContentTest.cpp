// The packaged folder the build makes from content/: the start-up road from
// the bundle list to "data/config", a table read by row class name, the
// scene "GameScene" and a template with its dependencies, in the plain and
// the enciphered forms.
#include "tests/resources/ResourcesTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "data/settings/KeywordEncryption.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "data/text/StringTools.h"
#include "engine/audio/AudioClip.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/assetbundle/LoadHelper.h"
#include "resources/config/ConfigRead.h"
#include "resources/version/VersionMondule.h"

using namespace Framework;

namespace {

// One row of the level table. UniqueID widens the id to 64 bits, which is why the lookup below
// asks for std::int64_t{1} and not a plain int.
struct LevelConfig : BaseConfig {
    static constexpr const char* TableName = "LevelConfig";
    int id = 0;
    int goldReward = 0;
    int ruleId = 0;
    ConfigKey UniqueID() const override { return static_cast<std::int64_t>(id); }
};
// Found by the JSON library through argument-dependent lookup, so it has to stay in the namespace
// of LevelConfig. A missing member reads as 0; a member of an unfitting type throws.
void from_json(const nlohmann::json& json, LevelConfig& row) {
    row.id = json.value("id", 0);
    row.goldReward = json.value("goldReward", 0);
    row.ruleId = json.value("ruleId", 0);
}

struct Form {
    const char* folder;
    bool releaseList;
};

// Runs its tests once per Form: the folder picks the packaged output to read, and releaseList
// tells the settings which kind of list to expect.
class PackagedContentTest : public ResourcesTest::BundleTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        Kelvo::Paths::SetPackagedDataPath(std::string(VEMT_BINARY_DIR) + "/" + GetParam().folder);
        AppSetting::SetDodeZazuName("Vemt");
        AppSetting::IsReleaseAB = GetParam().releaseList;
        // Both forms can run in one process, so what an earlier run left in static state is
        // dropped before this form's list is read.
        KeywordEncryption::Clear();
        VersionMondule::ForgetCachedServices();
    }
    void TearDown() override {
        AppSetting::IsReleaseAB = false;
        // The handle sits in a static member and would otherwise outlive the test. It is let go
        // before the base class tears down.
        ConfigRead::configRes.reset();
        Kelvo::Paths::Reset();
        BundleTest::TearDown();
    }

    // The start-up chain up to a running resources module.
    ResourcesModule& Start() {
        auto& version = GameFrameEntry::GetModule<VersionMondule>();
        bool versionDone = false;
        GameFrameEntry::Initialize(version, [&] { versionDone = true; }, {});
        // Stops at the frame in which the callback fires; 20 frames is the limit, so a start that
        // never answers fails the checks below and does not hang.
        for (int i = 0; i < 20 && !versionDone; ++i) Frames(1);
        // EXPECT and not ASSERT, because a fatal assertion can stand only in a function returning
        // void and this one returns the module.
        EXPECT_TRUE(version.IsInitialized) << version.initError();
        EXPECT_TRUE(AssetBundleManager::bundleServices);
        StartManager("Vemt");
        return StartResources();
    }
};

TEST_P(PackagedContentTest, StartUpLoadsConfigSceneAndTemplate) {
    ResourcesModule& module = Start();
    if (HasFatalFailure()) return;

    std::shared_ptr<ResourcesInfo> config;
    module.LoadAsset("data/config", [&](const std::shared_ptr<ResourcesInfo>& handle) { config = handle; });
    Frames(3);
    ASSERT_TRUE(config);
    // The table reader is given no source; it takes the text from this static handle, so the
    // handle must be set before the read.
    ConfigRead::configRes = config;
    ConfigRead::Table<LevelConfig> levels;
    ConfigRead::readConfigByVexorJson(levels);
    ASSERT_EQ(levels.size(), 120u);
    // at() throws when the key is missing, which fails the test, so no entry is added by accident
    // as with operator[].
    EXPECT_EQ(levels.at(std::int64_t{1}).goldReward, 20);

    std::shared_ptr<ResourcesInfo> plate;
    module.LoadPrefab("Prefabs/Plate", [&](const std::shared_ptr<ResourcesInfo>& handle) { plate = handle; });
    Frames(3);
    ASSERT_TRUE(plate);
    // The test never asks for the material bundle, so it can be loaded only as a dependency of the
    // plate.
    EXPECT_TRUE(AssetBundleManager::IsLoaded("materials/plate.mat.ab")) << "its dependency came with it";
    Kelvo::SceneObject* copy = plate->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Plate");
    EXPECT_TRUE(copy->transform()->Find("Slot5")) << "six slots";

    auto scene = module.LoadScene("GameScene", nullptr, false);
    Frames(6);
    EXPECT_EQ(scene->state, LoadState::State_Complete);
    // Checked fatally because the next line dereferences the active scene.
    ASSERT_TRUE(Kelvo::SceneManager::GetActiveScene());
    EXPECT_EQ(Kelvo::SceneManager::GetActiveScene()->name(), "GameScene");
    EXPECT_TRUE(Kelvo::SceneObject::Find("Board/Table/Cell_4_3"));
}

// Every sound of the shipped audio table is a bundle of its own and loads
// as a clip by its table path, the way the audio system asks for it.
TEST_P(PackagedContentTest, EverySoundOfTheTableLoadsFromItsBundle) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Start();
    if (HasFatalFailure()) return;
    auto& assets = GameFrameEntry::GetModule<AssetbundleModule>();
    GameFrameEntry::Initialize(assets, nullptr, {});
    Frames(4);
    auto table = assets.LoadAsset<Kelvo::TextAsset>("data/config", "AudioConfig");
    Frames(2);
    ASSERT_TRUE(table->Result);
    // auto copies the array out of the temporary parse result; a reference would point into a
    // destroyed object.
    const auto rows = nlohmann::json::parse(table->Result->text())["Datas"];
    // The count also keeps the loop from passing on an empty table.
    ASSERT_EQ(rows.size(), 9u);
    for (const auto& row : rows) {
        // Bundle names are lower case while the table may use capitals, so the path is lowered
        // before the lookup.
        const std::string address = StringTools::ToLower(row["ResPath"].get<std::string>());
        SCOPED_TRACE(address);
        auto clip = LoadHelper::LoadSound(address);
        Frames(2);
        ASSERT_TRUE(clip->isDone());
        ASSERT_TRUE(clip->Result);
        // A lower bound on the length rules out a clip that loaded but holds next to nothing.
        EXPECT_GT(clip->Result->length(), 0.05f);
    }
    EXPECT_FALSE(std::filesystem::exists(std::string(VEMT_BINARY_DIR) + "/" + GetParam().folder + "/audio/once"))
        << "no loose copies beside the bundles";
}

// The suffix comes from the flag and not from the folder, because test names may hold only
// letters, digits and underscores and "packaged-release" has a hyphen.
INSTANTIATE_TEST_SUITE_P(Forms, PackagedContentTest,
                         ::testing::Values(Form{"packaged", false}, Form{"packaged-release", true}),
                         [](const auto& info) { return std::string(info.param.releaseList ? "Enciphered" : "Plain"); });

using VersionModuleTest = ResourcesTest::BundleTest;

TEST_F(VersionModuleTest, AMissingBundleListEndsStartUpWithAFailure) {
    Kelvo::Paths::SetPackagedDataPath(folder_ + "/nothing");
    AppSetting::SetDodeZazuName("Vemt");
    VersionMondule::ForgetCachedServices();
    // Created before the start so that it hears the lines the start writes.
    ResourcesTest::ErrorLines errors;
    auto& version = GameFrameEntry::GetModule<VersionMondule>();
    bool done = false;
    GameFrameEntry::Initialize(version, [&] { done = true; }, {});
    for (int i = 0; i < 20 && !done; ++i) Frames(1);
    // The callback has to fire on failure too. The outcome is read from IsInitialized and
    // initError, not from whether the callback came.
    EXPECT_TRUE(done) << "start-up hears of it";
    EXPECT_FALSE(version.IsInitialized);
    EXPECT_FALSE(version.initError().empty());
    EXPECT_TRUE(errors.Contains("ABFileStreaming"));
    // This test sets the path itself without the fixture above, so it also puts it back.
    Kelvo::Paths::Reset();
}

} // namespace
