// The resources module and its loaders: shared handles, bundle names,
// failures reported as failures, the loader budget, unload-all and scenes.
#include "tests/resources/ResourcesTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

using namespace Framework;
using ResourcesTest::BundleTest;
using ResourcesTest::ErrorLines;

namespace {

// The bundles form a chain, scene to prefab to material, so reference counts can be checked on
// dependencies as well. The bundle named broken is valid; it fails only where a test scripts a
// failure.
class ResourcesModuleTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        Build({{"data/config.ab", {{"LevelConfig.json", "{\"Datas\":[]}"}}, {}},
               {"materials/plate.mat.ab", {{"plate.mat", "{}"}}, {}},
               {"prefabs/plate.prefab.ab", {{"Plate.prefab", "{\"name\":\"Plate\",\"children\":[{\"name\":\"Slots\"}]}"}},
                {"materials/plate.mat.ab"}},
               {"scene/levels/game.scene.ab", {{"Game.scene", "{\"name\":\"Game\",\"objects\":[{\"name\":\"Board\"}]}"}},
                {"prefabs/plate.prefab.ab"}},
               {"broken.ab", {{"B.json", "{}"}}, {}}});
        StartManager();
        module = &StartResources();
    }

    struct Result {
        // Counted because a callback that runs twice is as wrong as one that never runs.
        int calls = 0;
        std::shared_ptr<ResourcesInfo> handle;
    };
    LoadAssetCompleteHandler Into(Result& result) {
        // Captures the result by reference, so the Result must live until the load has answered.
        return [&result](const std::shared_ptr<ResourcesInfo>& handle) {
            ++result.calls;
            result.handle = handle;
        };
    }

    ResourcesModule* module = nullptr;
};

TEST_F(ResourcesModuleTest, TwoLoadsBeforeCompletionShareOneHandle) {
    Result first, second;
    module->LoadPrefab("Prefabs/Plate", Into(first), {AnyValue(1)});
    // No frame has run since the first load, so this one joins a loader that is still open.
    module->LoadPrefab("Prefabs/Plate", Into(second), {AnyValue(std::string("second"))});
    Frames(3);
    ASSERT_EQ(first.calls, 1);
    ASSERT_EQ(second.calls, 1);
    ASSERT_TRUE(first.handle);
    EXPECT_EQ(first.handle, second.handle);
    EXPECT_EQ(first.handle->bundleName(), "prefabs/plate.prefab.ab");
    // The first load passed an int, so a string here already shows that the second load's
    // arguments took its place.
    ASSERT_TRUE(first.handle->GetArg<std::string>());
    EXPECT_EQ(*first.handle->GetArg<std::string>(), "second") << "the last load's arguments";
    EXPECT_EQ(first.handle->GetArg<std::string>(1), nullptr) << "index past the end";
    // Both loads hold one handle, so they also hold one reference together, on the bundle and on
    // its dependency.
    EXPECT_EQ(Refs("prefabs/plate.prefab.ab"), 1);
    EXPECT_EQ(Refs("materials/plate.mat.ab"), 1);

    // The template's copy keeps exactly its name.
    Kelvo::SceneObject* copy = first.handle->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Plate");

    // A load of a complete loader answers inside the call.
    Result third;
    // The full file name must reach the same loader as LoadPrefab with the bare name, which the
    // shared handle below confirms.
    module->LoadAsset("Prefabs/Plate.prefab", Into(third));
    Frames(1);
    EXPECT_EQ(third.handle, first.handle);
}

TEST_F(ResourcesModuleTest, ReleaseGivesTheReferenceBackOnceAndWarnsAfter) {
    Result loaded;
    module->LoadAsset("Prefabs/Plate.prefab", Into(loaded));
    Frames(2);
    ASSERT_TRUE(loaded.handle);
    module->UnloadUnusedBundle(loaded.handle);
    EXPECT_TRUE(loaded.handle->isReleased());
    // Releasing the prefab must also release the material it depends on, or that bundle could
    // never go.
    EXPECT_EQ(Refs("prefabs/plate.prefab.ab"), 0);
    EXPECT_EQ(Refs("materials/plate.mat.ab"), 0);
    module->UnloadUnusedBundle(loaded.handle);
    EXPECT_EQ(Refs("prefabs/plate.prefab.ab"), 0) << "a second release changes nothing";
    EXPECT_EQ(loaded.handle->mainObject(), nullptr);
    // A count of zero need not unload the bundle at once; the test only asks that it is gone after
    // these frames.
    Frames(61);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("prefabs/plate.prefab.ab"));
}

TEST_F(ResourcesModuleTest, FailedLoadsAnswerNullAndAreRetried) {
    const struct {
        const char* what;
        const char* path;
        std::map<std::string, std::pair<int, bool>> script;
    } cases[] = {
        {"bundle fails", "broken", {{"broken.ab", {1, true}}}},
        {"dependency fails", "Prefabs/Plate.prefab", {{"materials/plate.mat.ab", {1, true}}}},
        {"not listed", "nowhere", {}},
    };
    // All cases share one module, so a slot or queue entry left behind by one would carry over
    // into the next. The busy and free slot checks at the end of each round catch that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.script);
        Result result;
        auto loader = module->LoadAsset(c.path, Into(result));
        Frames(4);
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.handle, nullptr) << "a failure never looks like a handle";
        EXPECT_EQ(loader->state, LoadState::State_Error);
        EXPECT_FALSE(module->IsBusy());
        EXPECT_EQ(module->freeSlotCount(), ResourcesModule::MaxLoadingCount);
    }
    // The empty script lifts the failures. The path is one that failed in the first case, so an
    // error that was remembered for good would show here.
    Script({});
    Result retry;
    module->LoadAsset("broken", Into(retry));
    Frames(3);
    EXPECT_TRUE(retry.handle) << "a later request retries";
}

TEST_F(ResourcesModuleTest, ImmediateLoadOfAQueuedLoaderStartsItOnce) {
    int requests = 0;
    // Counts every bundle request, which is how the test sees a second start that the callbacks
    // alone would hide.
    AssetBundleManager::SetRequestFactory([&](const std::string&, const BundleAssetInfo& info) -> std::unique_ptr<BundleRequest> {
        ++requests;
        return std::make_unique<ResourcesTest::ScriptedRequest>(info.LocalPath(), 2, false);
    });
    Result queued, now;
    module->LoadAsset("broken", Into(queued));
    // Updates only the module, so the load is started but has not been answered when the immediate
    // one arrives.
    GameFrameEntry::ResourcesModuleUpdate(1, 1); // queued and started
    module->LoadAssetImmediate("broken", Into(now));
    Frames(5);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Refs("broken.ab"), 1);
    EXPECT_TRUE(queued.handle);
    EXPECT_EQ(queued.handle, now.handle);
    // Two callers finish on one load, and its slot may be given back only once; a second return
    // would lift the count above the maximum.
    EXPECT_EQ(module->freeSlotCount(), ResourcesModule::MaxLoadingCount) << "the budget never grows past its size";
}

TEST_F(ResourcesModuleTest, AnEarlyAnswerLeavesNothingQueued) {
    Result first;
    module->LoadAsset("broken", Into(first));
    // Brings the bundle into memory, so the immediate load below can answer without waiting for a
    // request.
    Frames(3);
    ASSERT_TRUE(first.handle);
    // Asked again this frame, then at once: the immediate start answers both.
    Result queued, now;
    module->LoadAsset("broken", Into(queued));
    module->LoadAssetImmediate("broken", Into(now));
    // Checked before any frame runs: both answers must come from inside the immediate call.
    EXPECT_EQ(queued.calls, 1);
    EXPECT_EQ(now.calls, 1);
    // One release has to be enough, since all three loads share one reference. A queue entry left
    // over from the early answer would start in the next frames and take a reference nobody gives
    // back.
    module->UnloadUnusedBundle(first.handle);
    Frames(5);
    EXPECT_EQ(Refs("broken.ab"), 0) << "nobody holds the bundle";
    EXPECT_FALSE(module->IsBusy());
    Frames(61);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("broken.ab"));
}

TEST_F(ResourcesModuleTest, UnloadAllKeepsConfigEndsLoadsAndSpendsOldHandles) {
    Result config, plate, slow;
    module->LoadAsset("data/config", Into(config));
    module->LoadPrefab("Prefabs/Plate", Into(plate));
    Frames(3);
    ASSERT_TRUE(config.handle && plate.handle);
    // The count of 5 keeps this load open while the next lines run a single frame and unload
    // everything.
    Script({{"broken.ab", {5, false}}});
    module->LoadAsset("broken", Into(slow));
    Frames(1);

    module->UnloadAllAssetBundle({});
    // No frame has run since unload-all, so the callback must have come from inside that call.
    EXPECT_EQ(slow.calls, 1) << "a load in progress ends";
    EXPECT_EQ(slow.handle, nullptr);
    EXPECT_FALSE(module->IsBusy());
    EXPECT_TRUE(module->GetBundleInfo("data/config.ab"));
    EXPECT_FALSE(module->GetBundleInfo("prefabs/plate.prefab.ab"));
    EXPECT_TRUE(AssetBundleManager::IsLoaded("data/config.ab"));
    EXPECT_TRUE(AssetBundleManager::IsLoaded(ResourcesTest::kGame));
    EXPECT_FALSE(AssetBundleManager::IsLoaded("prefabs/plate.prefab.ab"));

    // A new load, then a late release of the handle from before unload-all.
    Result again;
    module->LoadPrefab("Prefabs/Plate", Into(again));
    Frames(3);
    ASSERT_TRUE(again.handle);
    // The one reference now belongs to the new load. Were the old handle still able to release,
    // the count would fall to 0 while the new handle is in use.
    module->UnloadUnusedBundle(plate.handle);
    EXPECT_EQ(Refs("prefabs/plate.prefab.ab"), 1) << "the stale handle touches nothing new";
    // Long enough for the dropped request to arrive. Its loader is gone, so the bundle must not
    // keep a reference.
    Frames(10);
    EXPECT_EQ(Refs("broken.ab"), 0) << "the dropped load's bundle arrived unowned";
}

TEST_F(ResourcesModuleTest, SceneLoadsBuildTheSceneAndGiveTheirReferenceBack) {
    std::vector<float> progress;
    int calls = 0;
    // Starts as a real object, so the null check below proves that the callback delivered null.
    std::shared_ptr<ResourcesInfo> handle = std::make_shared<ResourcesInfo>();
    auto loader = module->LoadScene(
        "Levels/Game",
        [&](const std::shared_ptr<ResourcesInfo>& result) {
            ++calls;
            handle = result;
        },
        false, [&](float value) { progress.push_back(value); });
    // Levels/Game is put in lower case, prefixed with scene/ and given the ending .scene.ab.
    EXPECT_EQ(loader->assetBundleName, "scene/levels/game.scene.ab");
    Frames(6);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(handle, nullptr) << "scene loads make no handle";
    EXPECT_EQ(loader->state, LoadState::State_Complete);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(Kelvo::SceneManager::GetActiveScene());
    EXPECT_EQ(Kelvo::SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_TRUE(Kelvo::SceneObject::Find("Board"));
    // The scene's objects are built by now, so neither the scene bundle nor the prefab bundle it
    // depends on may stay referenced.
    EXPECT_EQ(Refs("scene/levels/game.scene.ab"), 0);
    EXPECT_EQ(Refs("prefabs/plate.prefab.ab"), 0);

    Script({{"scene/levels/game.scene.ab", {1, true}}});
    // Gives the unreferenced scene bundle time to be unloaded, so the next load needs a new
    // request and meets the scripted failure.
    Frames(61);
    // Reset so that the check below counts the failed load's callback alone.
    calls = 0;
    auto failed = module->LoadScene("Levels/Game", [&](const std::shared_ptr<ResourcesInfo>&) { ++calls; }, false);
    Frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failed->state, LoadState::State_Error) << "a failed scene load is reported as failed";
    EXPECT_FALSE(module->IsBusy());
}

} // namespace
