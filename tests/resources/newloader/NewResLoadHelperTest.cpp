/*
 * Drives the new loader's static load calls, its load group, its service classes and the
 * packaged-file lookup over a small package on disk. The fixture writes that package before each
 * test but leaves starting the module to the test, since one test needs it not started. Callback
 * loads end on a later frame, so tests run a few frames before they look at results. The loader
 * switch, the SDK hooks and the module are shared static state, which the base fixture sets up and
 * takes down around each test.
 */
#include "resources/groups/ResLoadGroup.h"
#include "resources/groups/StreamingAssetsHelper2.h"
#include "resources/newloader/NewLoaderServices.h"
#include "resources/newloader/NewResLoadHelper.h"
#include "tests/resources/newloader/NewLoaderRig.h"

namespace Framework::Testing {
namespace {

class NewResLoadHelperTest : public NewLoaderTest {
protected:
    void SetUp() override {
        NewLoaderTest::SetUp();
        // Bundle names are the lower-case asset path plus ".ab", while the entries inside keep
        // their case. Icon.txt is a text asset under a texture's path, which lets a test ask for
        // the right path with the wrong kind.
        WriteVersion(Shipped(), "1",
                     {{"data/config.ab", {{"LevelConfig.json", "levels"}}, {}},
                      {"prefabs/home.prefab.ab", {{"Home.prefab", R"({"name":"Home"})"}}, {}},
                      {"textures/icon.png.ab", {{"Icon.txt", "icon"}}, {}},
                      {"materials/plate.mat.ab", {{"Plate.mat", "{}"}}, {}}});
    }
};

TEST_F(NewResLoadHelperTest, UnderTheOldLoaderEveryLoadIsRefusedWithOneLine) {
    StartLoader(Package::EPlayMode::OfflinePlayMode);
    // Switched off only after the start: the module is running, so the refusal comes from this
    // flag alone.
    AppSetting::UseNewRes = false;
    ::Testing::ErrorLines errors;
    bool called = false;
    EXPECT_EQ(NewResLoadHelper::LoadPrefab("Home", [&](const auto&) { called = true; }), nullptr);
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.Contains("当前使用的是旧资源加载，请使用ResLoadHelper"));
    // Unlike the callback form, which gives null, the awaitable form gives a handle that is
    // already done and has no object, so a caller waiting on it does not hang.
    auto awaited = NewResLoadHelper::LoadTextureAsync("Icon");
    ASSERT_TRUE(awaited);
    EXPECT_TRUE(awaited->isDone());
    EXPECT_FALSE(awaited->mainObject);
    // The synchronous load does not ask.
    auto config = NewResLoadHelper::LoadAssetSync<Kelvo::TextAsset>("data/config/LevelConfig");
    ASSERT_TRUE(config && config->mainObject);
    // Gives a late callback the chance to show itself before the check that none came.
    Frames(3);
    EXPECT_FALSE(called);
    // One line from LoadPrefab and one from LoadTextureAsync; the synchronous load added none.
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(NewResLoadHelperTest, ShortNamesGetTheirFolderAndExtensionAndTheArgumentsComeBack) {
    StartLoader(Package::EPlayMode::OfflinePlayMode);
    auto args = std::make_shared<std::vector<AnyValue>>(std::vector<AnyValue>{AnyValue(7)});
    std::vector<std::string> loaded;
    // Makes a callback that notes how its load ended. The name is captured by copy because the
    // callback runs after record has returned; loaded and args outlive the frames below and can be
    // captured by reference.
    const auto record = [&](const std::string& what) {
        return [&, what](const std::shared_ptr<Package::AssetHandle>& handle) {
            loaded.push_back(what + (handle->mainObject ? " ok" : " failed"));
            if (what == "prefab") { EXPECT_EQ(handle->Args, args); }
        };
    };
    // "Home" has to reach prefabs/home.prefab.ab and "Plate" materials/plate.mat.ab, so folder and
    // extension are both added. "Icon.png" already has its extension and needs just the folder.
    auto prefab = NewResLoadHelper::LoadPrefab("Home", record("prefab"), args);
    ASSERT_TRUE(prefab);
    EXPECT_FALSE(prefab->isDone()); // ends on a later frame
    NewResLoadHelper::LoadMaterial("Plate", record("material"));
    NewResLoadHelper::LoadTexture("Icon.png", record("texture"));
    // A load that fails still calls back, with a handle whose mainObject is empty. Callers must
    // check the object, not just wait for the call.
    NewResLoadHelper::LoadAsset("prefabs/missing.prefab", record("missing"));
    // Awaitable loads keep the letter case and ask for the kind.
    auto awaited = NewResLoadHelper::LoadAssetAsync<Kelvo::TextAsset>("Textures/Icon.png");
    // The path is right but the entry is text, so the handle comes back without an object.
    auto wrongKind = NewResLoadHelper::LoadAssetAsync<Kelvo::TemplateAsset>("Textures/Icon.png");
    Frames(3);
    EXPECT_FALSE(wrongKind->mainObject);
    // Sorted because the order in which the loads end is not what is tested.
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"material ok", "missing failed", "prefab ok", "texture ok"}));
    EXPECT_TRUE(awaited->mainObject);
    EXPECT_EQ(GameFrameEntry::GetModule<YOResourcesModule>().GetBundleName("Prefabs/Home.prefab"), "prefabs/home.prefab.ab");
}

TEST_F(NewResLoadHelperTest, TheSynchronousLoadNeedsAStartedModule) {
    ::Testing::ErrorLines errors;
    // StartLoader was not called, so the module exists without being initialized. The result is
    // null here, not a failed handle as for a missing asset.
    EXPECT_EQ(GameFrameEntry::GetModule<YOResourcesModule>().LoadAssetSync<Kelvo::TextAsset>("data/config/LevelConfig"), nullptr);
    EXPECT_TRUE(errors.Contains("not Initialize"));
}

TEST_F(NewResLoadHelperTest, AStartedModuleCallsBackAtOnceAndAFailedOneStartsOver) {
    auto& loader = StartLoader(Package::EPlayMode::OfflinePlayMode);
    bool again = false;
    GameFrameEntry::Initialize(loader, [&] { again = true; }, {2, 0});
    // No frame has run since Initialize, so the callback must have come inside the call.
    EXPECT_TRUE(again);

    Restart();
    fs::remove_all(Shipped());
    auto& failing = StartLoader(Package::EPlayMode::OfflinePlayMode); // called back although it failed
    // The callback only says that the start has ended; IsInitialized tells whether it worked.
    EXPECT_FALSE(failing.IsInitialized);
    WriteVersion(Shipped(), "1", Content("levels"));
    // There is no Restart before this: a module whose start failed goes through the whole start
    // again, where an initialized one would just call back.
    StartLoader(Package::EPlayMode::OfflinePlayMode);
    EXPECT_TRUE(GameFrameEntry::GetModule<YOResourcesModule>().IsInitialized);
}

TEST_F(NewResLoadHelperTest, TheHostAddressAndTheServicesAnswers) {
    YOResourcesModule::SetSdkHooks({[](YOResourcesModule::TeamType team) {
                                        return "https://cdn.example/" + std::to_string(static_cast<int>(team)) + "/Release/Vemt/Android";
                                    },
                                    [] { return std::string("com.vemt.game"); }, [] { return std::string("1.2.3"); }});
    const std::string host = YOResourcesModule::GetHostServerURL(YOResourcesModule::TeamType::Team4);
    // The address is the three hook answers joined with slashes. The "1" in it is the number of
    // Team4, put there by the first hook.
    EXPECT_EQ(host, "https://cdn.example/1/Release/Vemt/Android/com.vemt.game/1.2.3");
    CdnRemoteServices remote(host, host);
    EXPECT_EQ(remote.GetRemoteMainURL("a.bundle"), host + "/a.bundle");
    EXPECT_EQ(remote.GetRemoteFallbackURL("a.bundle"), host + "/a.bundle");
    EXPECT_EQ(FileDecryptionServices().LoadFromFileOffset({"ui/home.bundle", "x"}), 14u);
    EXPECT_FALSE(DefaultDeliveryQueryServices().QueryDeliveryFiles("DefaultPackage", "a.bundle"));
}

} // namespace
} // namespace Framework::Testing

namespace Framework::Testing {
namespace {

TEST_F(NewResLoadHelperTest, ALoadGroupOnTheNewLoaderCountsFailedLoadsAsFinished) {
    StartLoader(Package::EPlayMode::OfflinePlayMode);
    std::vector<float> progress;
    auto group = std::make_shared<ResLoadGroup>([&](float value) { progress.push_back(value); });
    group->AddResLoad("Prefabs/Home.prefab");
    group->AddResLoad("prefabs/home.prefab"); // the same entry
    group->AddResLoad("Prefabs/Missing.prefab");
    // Paths are keyed in lower case, so the two spellings of Home share one entry and Missing is
    // the second.
    EXPECT_EQ(group->LoadDict().size(), 2u);
    EXPECT_FALSE(group->allFinished());
    Frames(3);
    // Both entries were added before any load ended, so the total is 2 from the first report on:
    // 1/2, then 2/2. The missing prefab counts like the loaded one, or the group would never reach
    // 1.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(group->allFinished());
    EXPECT_TRUE(group->LoadDict().at("prefabs/home.prefab").handle->mainObject);
}

TEST_F(NewResLoadHelperTest, PackagedFilesAreAskedForOnceAndOnlyInsideTheFolder) {
    std::vector<std::string> asked;
    StreamingAssetsHelper2::SetCurrentActivity([&](const std::string& path) {
        asked.push_back(path);
        return path == "Config/a.json";
    });
    EXPECT_TRUE(StreamingAssetsHelper2::FileExists("Config/a.json"));
    EXPECT_TRUE(StreamingAssetsHelper2::FileExists("Config/a.json"));
    EXPECT_FALSE(StreamingAssetsHelper2::FileExists("Config/b.json"));
    EXPECT_FALSE(StreamingAssetsHelper2::FileExists("Config/b.json"));
    EXPECT_FALSE(StreamingAssetsHelper2::FileExists("../outside.json"));
    // Both answers are remembered, the "no" for b.json as well as the "yes" for a.json. The path
    // that leaves the folder is turned down without being asked for.
    EXPECT_EQ(asked, (std::vector<std::string>{"Config/a.json", "Config/b.json"}));

    // The callback is static state and refers to the local list above, so it must not stay set
    // after this test.
    StreamingAssetsHelper2::SetCurrentActivity(nullptr); // the desktop: the packaged folder
    EXPECT_TRUE(StreamingAssetsHelper2::FileExists(fs::relative(Shipped() / "PackageVersion.txt", Path("app")).string()));
    EXPECT_FALSE(StreamingAssetsHelper2::FileExists("nothing.txt"));
}

} // namespace
} // namespace Framework::Testing
