// The asset-bundle module's loads and caches, and the old loader's facade.
#include "tests/resources/ResourcesTestSupport.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "resources/assetbundle/ResLoadHelper.h"

using namespace Framework;
using ResourcesTest::BundleTest;
using ResourcesTest::ErrorLines;

namespace {

// Starts the module over four small bundles and counts each bundle request. The count is how the
// tests tell an answer from the cache from a new load.
class AssetbundleModuleTest : public BundleTest {
protected:
    void SetUp() override {
        // The base goes first: it clears the request factory and the bundle services, which are
        // set just below.
        BundleTest::SetUp();
        Build({{"config/data.ab", {{"Levels.json", "{}"}}, {}},
               {"ui/mainpanel.prefab.ab", {{"MainPanel.prefab", "{\"name\":\"MainPanel\"}"}}, {}},
               {"uiatlas/common.spriteatlas.ab", {{"Common.spriteatlas", R"({"sprites":[]})"}}, {}},
               {"scene/levels/game.scene.ab", {{"Game.scene", "{\"name\":\"Game\",\"objects\":[]}"}}, {}}});
        // Each request finishes on its first poll and succeeds, so a few frames are enough for a
        // load in these tests.
        AssetBundleManager::SetRequestFactory([this](const std::string&, const BundleAssetInfo& info) -> std::unique_ptr<BundleRequest> {
            ++requests;
            return std::make_unique<ResourcesTest::ScriptedRequest>(info.LocalPath(), 0, false);
        });
        module = &GameFrameEntry::GetModule<AssetbundleModule>();
        GameFrameEntry::Initialize(*module, [this] { ready = true; }, {});
        // The manifest load needs frames, so the ready callback has run only after these.
        Frames(5);
    }
    void TearDown() override {
        AppSetting::UseNewRes = false;
        BundleTest::TearDown();
    }
    AssetbundleModule* module = nullptr;
    bool ready = false;
    int requests = 0;
};

TEST_F(AssetbundleModuleTest, StartsWithTheManifestAndCompletesOnce) {
    EXPECT_TRUE(ready);
    EXPECT_TRUE(module->IsInitialized);
    EXPECT_TRUE(AssetBundleManager::AssetBundleManifestObject());
    // Cleared so that the next check can only pass if the second start calls back, and inside the
    // call, as no frame runs in between.
    ready = false;
    GameFrameEntry::Initialize(*module, [this] { ready = true; }, {});
    EXPECT_TRUE(ready) << "a second start only repeats the callback";
}

TEST_F(AssetbundleModuleTest, CallbackLoadsCacheByBundleAndAssetName) {
    std::vector<std::shared_ptr<Kelvo::TextAsset>> results;
    const int before = requests;
    module->SynLoadAsset<Kelvo::TextAsset>("Config/Data", "Levels", [&](auto asset) { results.push_back(asset); });
    Frames(2);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(requests, before + 1);
    // The cache key is the lower-case bundle name with the asset name joined straight on:
    // config/data.ab and Levels give config/data.abLevels. The asset name keeps its case.
    EXPECT_TRUE(module->GetLoadedAsset("config/data.abLevels"));
    module->SynLoadAsset<Kelvo::TextAsset>("Config/Data", "Levels", [&](auto asset) { results.push_back(asset); });
    ASSERT_EQ(results.size(), 2u) << "answered from the cache inside the call";
    EXPECT_EQ(results[1], results[0]);
    // The cached asset is a text, so asking for it as a template gives null. The request count
    // below shows that the module does not load again to look for another kind.
    module->SynLoadAsset<Kelvo::TemplateAsset>("Config/Data", "Levels", [&](auto asset) { EXPECT_FALSE(asset); });
    EXPECT_EQ(requests, before + 1) << "no new bundle request";

    // One frame more than the unload interval, so an unreferenced bundle would be gone by now.
    Frames(61);
    EXPECT_TRUE(AssetBundleManager::IsLoaded("config/data.ab")) << "a loaded asset holds its bundle";
}

TEST_F(AssetbundleModuleTest, AMissingAssetGivesNullAndItsReferenceBack) {
    ErrorLines errors;
    bool called = false;
    // The bundle itself exists and loads; only the entry is missing. The callback still runs, with
    // null, so a caller is not left waiting.
    module->SynLoadAsset<Kelvo::TextAsset>("Config/Data", "Nothing", [&](auto asset) {
        called = true;
        EXPECT_FALSE(asset);
    });
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_TRUE(errors.Contains("加载资源失败:config/data.ab  AssName:Nothing"));
    // The failed load gave its reference back, so the countdown runs out and the bundle goes.
    // After a successful load it stays through the same wait.
    Frames(61);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("config/data.ab"));
}

TEST_F(AssetbundleModuleTest, PrefabLoadsHandOutDistinctCopiesNamedAsTheTemplate) {
    std::vector<Kelvo::SceneObject*> copies;
    module->SynLoadPrefab("UI/MainPanel", [&](Kelvo::SceneObject* copy) { copies.push_back(copy); });
    Frames(2);
    // No frames follow this call, so the second copy has to be made at once from the template kept
    // by the first.
    module->SynLoadPrefab("UI/MainPanel", [&](Kelvo::SceneObject* copy) { copies.push_back(copy); });
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies[0] && copies[1]);
    EXPECT_NE(copies[0], copies[1]);
    // The copy carries the plain template name with nothing added to mark it as a copy.
    EXPECT_EQ(copies[0]->name(), "MainPanel");
}

TEST_F(AssetbundleModuleTest, SceneLoadsReportProgressThenTheActiveScene) {
    std::vector<float> progress;
    std::string active = "unset";
    module->SynLoadScene("Levels/Game", false, [&](const std::string& name) { active = name; }, [&](float p) { progress.push_back(p); });
    Frames(6);
    EXPECT_EQ(active, "Game");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // Zero means the bundle is still known but held by nobody; Refs would give -100 if it had no
    // count at all.
    EXPECT_EQ(Refs("scene/levels/game.scene.ab"), 0) << "scene loads give their reference back";

    // Set to a word no load returns, so an empty name proves that the callback ran and not that
    // nothing happened.
    active = "unset";
    module->SynLoadScene("Levels/Missing", false, [&](const std::string& name) { active = name; });
    Frames(4);
    EXPECT_EQ(active, "") << "a failed scene load is told apart";
}

TEST_F(AssetbundleModuleTest, AwaitableLoadsGoPastTheCacheWhileCallbackLoadsFillIt) {
    const int before = requests;
    auto text = module->LoadAsset<Kelvo::TextAsset>("Config/Data", "Levels");
    auto atlas = module->LoadSpriteAtlas("Common");
    Frames(2);
    ASSERT_TRUE(text->isDone() && atlas->isDone());
    ASSERT_TRUE(text->Result && atlas->Result);
    // Both loads have succeeded, yet neither key is in the cache. Code that needs the cached copy
    // has to use the callback form.
    EXPECT_FALSE(module->GetLoadedAsset("config/data.abLevels"));
    EXPECT_FALSE(module->GetLoadedAsset("uiatlas/common.spriteatlas.abCommon"));

    // The callback form asks once and keeps it; the awaitable form asks again.
    std::shared_ptr<Kelvo::SpriteAtlas> kept;
    module->SynLoadSpriteAtlas("Common", [&](auto loaded) { kept = loaded; });
    Frames(2);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(module->GetLoadedAsset("uiatlas/common.spriteatlas.abCommon"));
    // Taken after the callback load, so the one extra reference seen below belongs to the
    // awaitable load alone.
    const int afterCallback = Refs("uiatlas/common.spriteatlas.ab");
    auto again = module->LoadSpriteAtlas("Common");
    Frames(2);
    // Both forms give the same object even though the second went past the module's cache, so the
    // result alone does not show which path was taken.
    EXPECT_EQ(again->Result, kept) << "the bundle hands out its one asset";
    EXPECT_EQ(Refs("uiatlas/common.spriteatlas.ab"), afterCallback + 1) << "a new request of the bundle";
    EXPECT_GT(requests, before);

    ErrorLines errors;
    // A wrong kind and a missing bundle both finish with a null result. Being done therefore does
    // not mean success, and callers must look at the result.
    auto wrongKind = module->LoadAsset<Kelvo::TemplateAsset>("Config/Data", "Levels");
    auto missing = module->LoadMaterial("Nothing");
    Frames(2);
    ASSERT_TRUE(wrongKind->isDone() && missing->isDone());
    EXPECT_FALSE(wrongKind->Result);
    EXPECT_FALSE(missing->Result);
    EXPECT_TRUE(errors.Contains("加载资源失败:materials/nothing.mat.ab  AssName:Nothing"));
}

TEST_F(AssetbundleModuleTest, AwaitablePrefabAndSceneLoads) {
    auto first = module->LoadPrefab("UI/MainPanel");
    Frames(2);
    // Prefabs differ from the other awaitable loads: the first one keeps its template, so this is
    // done without a frame. The copies are still separate objects.
    auto second = module->LoadPrefab("UI/MainPanel");
    ASSERT_TRUE(second->isDone()) << "the kept template answers inside the call";
    ASSERT_TRUE(first->Result && second->Result);
    EXPECT_NE(first->Result, second->Result);

    std::vector<float> heard;
    auto scene = module->LoadScene("Levels/Game", false, [&](float p) { heard.push_back(p); });
    std::vector<float> polled;
    // The limit of eight frames turns a stuck load into a failed assertion. Progress is read
    // before each frame, so the first sample is from before any work was done.
    for (int i = 0; i < 8 && !scene->isDone(); ++i) {
        polled.push_back(scene->progress());
        Frames(1);
    }
    ASSERT_TRUE(scene->isDone());
    EXPECT_TRUE(scene->Result);
    // Progress may stand still but must not go back, or a loading bar fed from it would jump.
    EXPECT_TRUE(std::is_sorted(polled.begin(), polled.end()));
    EXPECT_LT(polled.front(), 1.0f) << "the task does not start at its end";
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1.0f);

    ErrorLines errors;
    auto missing = module->LoadScene("Levels/Missing", false);
    Frames(4);
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->Result);
}

TEST_F(AssetbundleModuleTest, FacadeRefusesUnderTheNewLoader) {
    // The switch is static and outlives the test, so the fixture's TearDown turns it off again.
    AppSetting::UseNewRes = true;
    ErrorLines errors;
    int calls = 0;
    ResLoadHelper::LoadPrefab("Plate", [&](const std::shared_ptr<ResourcesInfo>&) { ++calls; });
    // A refused load returns null instead of a load record, and its callback does not run even
    // after several frames.
    EXPECT_EQ(ResLoadHelper::LoadAsset("data/config", [&](const std::shared_ptr<ResourcesInfo>&) { ++calls; }), nullptr);
    Frames(3);
    EXPECT_EQ(calls, 0);
    int lines = 0;
    // Counts only the refusal message, so other error lines do not disturb the expected number:
    // one for the prefab and one for the asset.
    for (const auto& line : errors.lines) lines += line.find("当前使用的是新资源加载，请使用NewResLoadHelper") != std::string::npos;
    EXPECT_EQ(lines, 2) << "once per call";
}

TEST_F(AssetbundleModuleTest, FacadeAddsFoldersAndExtensions) {
    // The facade hands its loads to the resources module, so that has to be running first.
    auto& resources = StartResources();
    // A path that already has its extension keeps it: the name is put in lower case and gets .ab
    // at the end.
    EXPECT_EQ(ResLoadHelper::LoadAsset("UI/MainPanel.prefab", nullptr)->assetBundleName, "ui/mainpanel.prefab.ab");
    ResLoadHelper::LoadPrefab("Plate", nullptr);
    ResLoadHelper::LoadMaterial("plate", nullptr);
    ResLoadHelper::LoadTexture("ui/bg", nullptr);
    for (const char* name : {"prefabs/plate.prefab.ab", "materials/plate.mat.ab", "textures/ui/bg.ab"})
        EXPECT_EQ(resources.LoadAssetNoExtName(name, nullptr)->assetBundleName, name);
    // The scene folder is put in front even though the path has a folder of its own: Scenes/Main
    // becomes scene/scenes/main.scene.ab.
    EXPECT_EQ(ResLoadHelper::LoadScene("Scenes/Main", nullptr, false)->assetBundleName, "scene/scenes/main.scene.ab");
}

} // namespace
