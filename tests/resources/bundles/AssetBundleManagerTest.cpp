// The bundle manager: reference counts with shared dependencies, the unload
// countdown, failures and retries, unload-all, variants, the debug report,
// the base addresses and the simulated operations.
#include "tests/resources/ResourcesTestSupport.h"

#include "engine/bundle/BundleAsset.h"
#include "engine/io/Paths.h"
#include "resources/bundles/AssetBundleLoadOperation.h"

#include <fstream>

using namespace Framework;
using ResourcesTest::BundleTest;
using ResourcesTest::ErrorLines;

namespace {

// Loads bundles through the static AssetBundleManager and checks reference counts, loaded state
// and errors as frames pass, with one frame counting as one second. A test first writes its
// bundles with Build, then starts the manager so that it knows the bundle list, and may then use
// Script to delay or fail chosen bundles before it requests them. Loads raise counts, releases
// lower them, and a count of zero starts the countdown. The last two tests need no bundles: one
// checks how base addresses are put together, the other the simulated operations.
class AssetBundleManagerTest : public BundleTest {
protected:
    // Two bundles sharing one dependency.
    void BuildShared() {
        Build({{"shared.ab", {{"Common.json", "{}"}}, {}},
               {"a.ab", {{"A.json", "{\"a\":1}"}}, {"shared.ab"}},
               {"b.ab", {{"B.json", "{\"b\":1}"}}, {"shared.ab"}}});
        StartManager();
    }
};

TEST_F(AssetBundleManagerTest, SharedDependencyCountsOneReferencePerHolder) {
    BuildShared();
    auto a = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    auto b = AssetBundleManager::LoadAssetBundleAsync("b.ab");
    // No frame has run yet, so the dependency is counted when its holder is requested and not when
    // its file arrives.
    EXPECT_EQ(Refs("shared.ab"), 2) << "two holders, counted while in flight";
    Frames(2);
    ASSERT_TRUE(a->IsDone() && b->IsDone());
    ASSERT_TRUE(a->GetAssetBundle());
    EXPECT_EQ(Refs("a.ab"), 1);
    EXPECT_EQ(Refs("shared.ab"), 2);

    // One release lowers the bundle and also gives back its hold on the dependency, so shared.ab
    // goes from 2 to 1 here and to 0 with the release of b.ab.
    AssetBundleManager::UnloadAssetBundle("a.ab");
    EXPECT_EQ(Refs("a.ab"), 0);
    EXPECT_EQ(Refs("shared.ab"), 1);
    AssetBundleManager::UnloadAssetBundle("b.ab");
    EXPECT_EQ(Refs("shared.ab"), 0);

    // Pending counts are applied once: a later load of a loaded dependency adds one.
    auto again = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    EXPECT_EQ(Refs("shared.ab"), 1);
    EXPECT_EQ(Refs("a.ab"), 1);
}

// The testing aid for slow storage holds back scene bundles only.
TEST_F(AssetBundleManagerTest, ASceneReadDelayHoldsBackSceneBundlesOnly) {
    Build({{"a.ab", {{"A.json", "{}"}}, {}}, {"scene/slow.scene.ab", {{"Slow.scene", R"({"name":"Slow","objects":[]})"}}, {}}});
    StartManager();
    // Set before the loads are requested. With a delay of 3 the scene bundle is still out after
    // two frames and in after four, while a.ab arrives within the first two.
    AssetBundleManager::SceneReadDelay = 3;
    auto plain = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    auto scene = AssetBundleManager::LoadAssetBundleAsync("scene/slow.scene.ab");
    Frames(2);
    EXPECT_TRUE(plain->IsDone());
    EXPECT_FALSE(scene->IsDone()) << "two of three seconds";
    EXPECT_FALSE(AssetBundleManager::IsLoaded("scene/slow.scene.ab"));
    Frames(2);
    ASSERT_TRUE(scene->IsDone());
    EXPECT_TRUE(scene->GetAssetBundle());
}

TEST_F(AssetBundleManagerTest, UnloadsSixtySecondsAfterTheLastReleaseUnlessHeldAgain) {
    BuildShared();
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(2);
    AssetBundleManager::UnloadAssetBundle("a.ab");
    Frames(59);
    EXPECT_TRUE(AssetBundleManager::IsLoaded("a.ab"));
    // Frame 59 of the countdown has passed. A new load has to stop the countdown, because the 70
    // frames below run well past the old deadline.
    AssetBundleManager::LoadAssetBundleAsync("a.ab"); // held again within the minute
    Frames(70);
    EXPECT_TRUE(AssetBundleManager::IsLoaded("a.ab"));

    AssetBundleManager::UnloadAssetBundle("a.ab");
    Frames(59);
    EXPECT_TRUE(AssetBundleManager::IsLoaded("a.ab"));
    EXPECT_TRUE(AssetBundleManager::IsLoaded("shared.ab"));
    // This is the 60th frame after the release. The dependency lost its last holder in the same
    // release, so it goes in the same frame.
    Frames(1);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("a.ab"));
    EXPECT_FALSE(AssetBundleManager::IsLoaded("shared.ab"));
}

TEST_F(AssetBundleManagerTest, TwoLoadsInOneFrameMakeOneRequest) {
    BuildShared();
    int requests = 0;
    // The factory takes the place of the normal file request and counts its calls. Its requests
    // are scripted with no delay and no failure, so one frame is enough to finish them.
    AssetBundleManager::SetRequestFactory([&](const std::string&, const BundleAssetInfo& info) -> std::unique_ptr<BundleRequest> {
        ++requests;
        return std::make_unique<ResourcesTest::ScriptedRequest>(info.LocalPath(), 0, false);
    });
    auto first = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    auto second = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1);
    EXPECT_EQ(requests, 2) << "one for a.ab, one for shared.ab";
    EXPECT_EQ(first->GetAssetBundle(), second->GetAssetBundle());
    // Each holder releases once; the count never goes below zero.
    EXPECT_EQ(Refs("a.ab"), 2);
    AssetBundleManager::UnloadAssetBundle("a.ab");
    AssetBundleManager::UnloadAssetBundle("a.ab");
    // A third release for two loads. It must change neither a.ab nor its dependency, since a count
    // below zero would swallow the next holder's reference.
    AssetBundleManager::UnloadAssetBundle("a.ab");
    EXPECT_EQ(Refs("a.ab"), 0);
    EXPECT_EQ(Refs("shared.ab"), 0);
}

TEST_F(AssetBundleManagerTest, SecondHolderStillHoldsADependencyInFlight) {
    Build({{"shared.ab", {{"Common.json", "{}"}}, {}}, {"a.ab", {{"A.json", "{}"}}, {"shared.ab"}}});
    StartManager();
    // Holds shared.ab back for five frames while a.ab arrives in the first, so there is a time
    // when the bundle is in and its dependency is not.
    Script({{"shared.ab", {5, false}}});
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1); // a.ab is in, its dependency is not
    // The file of a.ab is already there, but this load must still add its own hold on the pending
    // dependency. Without it the release below would take shared.ab to 0 while the second holder
    // still uses it.
    auto second = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    EXPECT_EQ(Refs("shared.ab"), 2);
    Frames(6);
    ASSERT_TRUE(second->GetAssetBundle());
    AssetBundleManager::UnloadAssetBundle("a.ab");
    EXPECT_EQ(Refs("shared.ab"), 1) << "the second holder keeps it";
}

TEST_F(AssetBundleManagerTest, FailuresEndEveryWaiterAndALaterRequestRetries) {
    // The file of lone.ab is written but left out of the bundle list, so its case fails on the
    // list and not on a missing file.
    Build({{"dep.ab", {{"D.json", "{}"}}, {}}, {"main.ab", {{"M.json", "{}"}}, {"dep.ab"}}, {"lone.ab", {{"L.json", "{}"}}, {}}},
          {}, {"lone.ab"});
    StartManager();
    struct Case {
        const char* what;
        // Maps a bundle name to the number of frames its request takes and whether it then fails.
        // Bundles that are not named load normally.
        std::map<std::string, std::pair<int, bool>> script;
        const char* bundle;
        const char* error;
    };
    const Case cases[] = {
        {"bundle fails", {{"main.ab", {1, true}}}, "main.ab", "main.ab is not a valid asset bundle."},
        {"dependency fails", {{"dep.ab", {2, true}}}, "main.ab", "Dependency dep.ab of main.ab failed"},
        {"not in the list", {}, "lone.ab", "[lone.ab] is not in the bundle list"},
        {"unknown name", {}, "nothing.ab", "[nothing.ab] is not in the bundle list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.script);
        ErrorLines errors;
        // Two operations of different kinds wait for the same bundle, and one failure has to end
        // both of them.
        auto bundle = AssetBundleManager::LoadAssetBundleAsync(c.bundle);
        auto asset = AssetBundleManager::LoadAssetAsync(c.bundle, "M");
        Frames(4);
        EXPECT_TRUE(bundle->IsDone());
        EXPECT_TRUE(bundle->failed());
        EXPECT_FALSE(bundle->GetAssetBundle());
        EXPECT_TRUE(asset->IsDone() && asset->failed());
        EXPECT_NE(bundle->error().find(c.error), std::string::npos) << bundle->error();
        EXPECT_EQ(AssetBundleManager::runningOperationCount(), 0) << "failed operations leave the per-frame list";
        // One release for each of the two operations above. The 61 frames then outlast the
        // countdown, so a bundle that did load, such as dep.ab in the first row, is not carried
        // into the next row.
        AssetBundleManager::UnloadAssetBundle(c.bundle);
        AssetBundleManager::UnloadAssetBundle(c.bundle);
        Frames(61);
    }
    // Retried without a script the files load, and the old failure is gone.
    Script({});
    auto retry = AssetBundleManager::LoadAssetBundleAsync("main.ab");
    Frames(1);
    ASSERT_TRUE(retry->GetAssetBundle()) << retry->error();
    EXPECT_FALSE(retry->failed());
}

TEST_F(AssetBundleManagerTest, LoadsBeforeTheManifestFail) {
    Build({{"a.ab", {{"A.json", "{}"}}, {}}});
    // Initialize alone loads no manifest, which StartManager would have done. A load made now has
    // to end with an error instead of waiting for a list that may never come.
    AssetBundleManager::Initialize();
    ErrorLines errors;
    auto operation = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1);
    EXPECT_TRUE(operation->IsDone() && operation->failed());
    EXPECT_TRUE(errors.Contains("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
}

TEST_F(AssetBundleManagerTest, AMissingManifestFailsAndLeavesThePerFrameList) {
    Build({{"a.ab", {{"A.json", "{}"}}, {}}});
    AssetBundleManager::Initialize();
    // No bundle of this name was built, so the manifest load itself fails. It must still leave the
    // running operations, and the manager is left without a manifest.
    const auto manifest = AssetBundleManager::LoadManifest("NoSuchGame");
    Frames(2);
    EXPECT_TRUE(manifest->IsDone());
    EXPECT_TRUE(manifest->failed());
    EXPECT_EQ(AssetBundleManager::runningOperationCount(), 0);
    EXPECT_FALSE(AssetBundleManager::AssetBundleManifestObject());
}

TEST_F(AssetBundleManagerTest, UnloadAllKeepsTheListAndTheManifestWithTheirCountdowns) {
    Build({{"data/config.ab", {{"LevelConfig.json", "{}"}}, {}}, {"a.ab", {{"A.json", "{}"}}, {}}, {"b.ab", {{"B.json", "{}"}}, {}},
           {"slow.ab", {{"S.json", "{}"}}, {}}});
    StartManager();
    // Lets slow.ab still be in flight when unload-all comes, seven lines of set-up later, while
    // the other bundles are already loaded.
    Script({{"slow.ab", {3, false}}});
    AssetBundleManager::LoadAssetBundleAsync("data/config.ab");
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    auto b = AssetBundleManager::LoadAssetBundleAsync("b.ab");
    Frames(1);
    AssetBundleManager::UnloadAssetBundle("data/config.ab"); // counting down when unload-all comes
    Frames(10);
    auto slow = AssetBundleManager::LoadAssetBundleAsync("slow.ab");
    auto waiting = AssetBundleManager::LoadAssetAsync("slow.ab", "S");

    AssetBundleManager::UnloadAllExcept({"data/config.ab"});
    EXPECT_TRUE(AssetBundleManager::IsLoaded("data/config.ab"));
    // The manifest's bundle stays although the list passed in does not name it; later loads need
    // it to find their dependencies.
    EXPECT_TRUE(AssetBundleManager::IsLoaded(ResourcesTest::kGame));
    EXPECT_FALSE(AssetBundleManager::IsLoaded("a.ab"));
    EXPECT_FALSE(AssetBundleManager::IsLoaded("b.ab"));
    EXPECT_TRUE(waiting->IsDone() && waiting->failed()) << "dropped operations finish with a failure";
    EXPECT_TRUE(b->GetAssetBundle()) << "a finished operation keeps its result";

    Frames(5);
    EXPECT_EQ(Refs("slow.ab"), 0) << "arrives unowned";
    // The countdown of data/config.ab has now run for 10 + 5 + 50 = 65 frames. Had unload-all
    // started it again, only 55 would have passed and the bundle would still be loaded.
    Frames(50);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("data/config.ab")) << "the kept bundle went on counting down";
    // slow.ab arrived about three frames after its request with no holder, and its countdown
    // starts from there. Some 62 frames have passed by now, which is more than the 60 it needs.
    Frames(10);
    EXPECT_FALSE(AssetBundleManager::IsLoaded("slow.ab"));
}

TEST_F(AssetBundleManagerTest, UnloadAllGivesBackWhatTheUnloadedBundlesHeldOnKeptOnes) {
    // Runs once with a.ab loaded and once with it still on its way, because its hold on shared.ab
    // has to be given back in both states.
    for (const bool inFlight : {false, true}) {
        SCOPED_TRACE(inFlight ? "the unloaded bundle in flight" : "the unloaded bundle loaded");
        // The manager's state is static, so the second round would otherwise begin with the counts
        // and bundles of the first.
        Reset();
        BuildShared();
        AssetBundleManager::LoadAssetBundleAsync("b.ab");
        Frames(2);
        if (inFlight) Script({{"a.ab", {5, false}}});
        AssetBundleManager::LoadAssetBundleAsync("a.ab");
        Frames(inFlight ? 1 : 2);
        ASSERT_EQ(AssetBundleManager::IsInFlight("a.ab"), inFlight);
        EXPECT_EQ(Refs("shared.ab"), 2);

        AssetBundleManager::UnloadAllExcept({"b.ab"});
        // Unloading a.ab takes its share back, 2 to 1. If it stayed, the release of b.ab would
        // leave shared.ab at 1 and its countdown would not begin.
        EXPECT_EQ(Refs("shared.ab"), 1) << "only b's holder is left";
        AssetBundleManager::UnloadAssetBundle("b.ab");
        Frames(61);
        EXPECT_FALSE(AssetBundleManager::IsLoaded("b.ab"));
        EXPECT_FALSE(AssetBundleManager::IsLoaded("shared.ab")) << "unloads after its last real holder let go";
        Script({});
    }
}

TEST_F(AssetBundleManagerTest, ForceUnloadLeavesADependencyThatAHeldBundleUses) {
    BuildShared();
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(2);
    ErrorLines errors;
    // Nobody loaded shared.ab directly; its one reference comes from a.ab. That is enough to
    // refuse the forced unload, which would otherwise leave a.ab without its dependency.
    AssetBundleManager::ForceUnloadBundle("shared.ab");
    EXPECT_TRUE(AssetBundleManager::IsLoaded("shared.ab"));
    EXPECT_EQ(Refs("shared.ab"), 1);
    EXPECT_TRUE(AssetBundleManager::GetLoadedAssetBundle("a.ab"));
    // A second holder and a release leave it in use all along.
    AssetBundleManager::LoadAssetBundleAsync("b.ab");
    Frames(2);
    AssetBundleManager::UnloadAssetBundle("a.ab");
    // Long enough for a.ab to be unloaded, which must not take shared.ab along while b.ab holds
    // it.
    Frames(61);
    EXPECT_TRUE(AssetBundleManager::IsLoaded("shared.ab"));
    EXPECT_TRUE(AssetBundleManager::GetLoadedAssetBundle("b.ab"));
    // Once no held bundle uses it, it goes.
    AssetBundleManager::UnloadAssetBundle("b.ab");
    // No frame runs before the check, so a forced unload takes effect at once and does not wait
    // for the countdown.
    AssetBundleManager::ForceUnloadBundle("shared.ab");
    EXPECT_FALSE(AssetBundleManager::IsLoaded("shared.ab"));
}

TEST_F(AssetBundleManagerTest, VariantsRemapAndReleaseUnderTheLoadedName) {
    Build({{"a.hd", {{"A.json", "{}"}}, {}}, {"a.sd", {{"A.json", "{}"}}, {}}}, {"a.hd", "a.sd"});
    StartManager();
    EXPECT_EQ(AssetBundleManager::RemapVariantName("plain.ab"), "plain.ab");
    // The order is a preference: both variants are active, but "sd" comes first, so a request for
    // a.hd is turned into a.sd.
    AssetBundleManager::ActiveVariants = {"sd", "hd"};
    EXPECT_EQ(AssetBundleManager::RemapVariantName("a.hd"), "a.sd");
    auto operation = AssetBundleManager::LoadAssetBundleAsync("a.hd");
    Frames(1);
    ASSERT_TRUE(operation->GetAssetBundle());
    EXPECT_EQ(operation->bundleName(), "a.sd");
    // The reference is counted under the name that was really loaded. A caller therefore has to
    // release with the operation's bundleName and not with the name it asked for.
    AssetBundleManager::UnloadAssetBundle(operation->bundleName());
    EXPECT_EQ(Refs("a.sd"), 0);
}

TEST_F(AssetBundleManagerTest, ReleasesDoNothingWhileAutoUnloadIsClosed) {
    BuildShared();
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1);
    AssetBundleManager::CloseAutoUnLoadAssetBundle = true;
    AssetBundleManager::UnloadAssetBundle("a.ab");
    // With the switch on, the release leaves the count as it was, so the bundle stays held and no
    // countdown can start.
    EXPECT_EQ(Refs("a.ab"), 1);
}

TEST_F(AssetBundleManagerTest, UnsafeDependencyNamesAreRefused) {
    // The dependency name climbs out of the bundle folder. The load of a.ab fails as a whole, and
    // the log names the refused dependency.
    Build({{"a.ab", {{"A.json", "{}"}}, {"../outside.ab"}}});
    StartManager();
    ErrorLines errors;
    auto operation = AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1);
    EXPECT_TRUE(operation->failed());
    EXPECT_TRUE(errors.Contains("../outside.ab"));
}

TEST_F(AssetBundleManagerTest, DebugReportListsBundlesAndDependencies) {
    EXPECT_EQ(AssetBundleManager::GetDebugReport().BundleCount, 0);
    Build({{"shared.ab", {{"Common.json", "{}"}}, {}}, {"a.ab", {{"A.json", "{}"}}, {"shared.ab"}}});
    StartManager();
    // Keeps the dependency on its way while the report is taken, so the report has to describe a
    // bundle that is in and a dependency that is not.
    Script({{"shared.ab", {5, false}}});
    AssetBundleManager::LoadAssetBundleAsync("a.ab");
    Frames(1);
    const DebugReport report = AssetBundleManager::GetDebugReport();
    EXPECT_EQ(report.BundleCount, 2); // the manifest and a.ab
    const auto a = std::find_if(report.ProviderInfos.begin(), report.ProviderInfos.end(), [](auto& i) { return i.BundleName == "a.ab"; });
    ASSERT_NE(a, report.ProviderInfos.end());
    EXPECT_EQ(a->RefCount, 1);
    ASSERT_EQ(a->DependBundleInfos.size(), 1u);
    EXPECT_EQ(a->DependBundleInfos[0].Status, 5);
    // The report gives 0 for a dependency that has not arrived, although its holder is already
    // counted as pending. The figure is thus not the same as the one the shared-dependency test
    // reads for bundles in flight.
    EXPECT_EQ(a->DependBundleInfos[0].RefCount, 0);

    const auto back = DebugReport::Deserialize(DebugReport::Serialize(report));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->BundleCount, 2);
    EXPECT_EQ(back->ProviderInfos.size(), 2u);
    // Compares by character code, where 'B' is 66 and 'a' is 97, so the result is negative. An
    // order that ignores case would put "a" first.
    DebugProviderInfo upper, lower;
    upper.BundleName = "B";
    lower.BundleName = "a";
    EXPECT_LT(DebugProviderInfo::Compare(upper, lower), 0) << "ordinal: 'B' before 'a'";
}

TEST_F(AssetBundleManagerTest, AssetOperationsReturnOnlyTheAskedKind) {
    Build({{"prefabs/plate.prefab.ab", {{"Plate.prefab", "{\"name\":\"Plate\"}"}}, {}}});
    StartManager();
    auto asTemplate = AssetBundleManager::LoadAssetAsync<Kelvo::TemplateAsset>("prefabs/plate.prefab.ab", "Plate");
    // Asks for the same asset as the wrong type. The operation must still finish, with a null
    // asset, or its waiter would never go on.
    auto asText = AssetBundleManager::LoadAssetAsync<Kelvo::TextAsset>("prefabs/plate.prefab.ab", "Plate");
    Frames(1);
    ASSERT_TRUE(asTemplate->IsDone());
    EXPECT_TRUE(asTemplate->GetAsset<Kelvo::TemplateAsset>());
    EXPECT_FALSE(asTemplate->GetAsset<Kelvo::TextAsset>()) << "another kind gives null, not an error";
    EXPECT_TRUE(asText->IsDone());
    EXPECT_FALSE(asText->GetAsset<Kelvo::TextAsset>());
}

} // namespace

namespace {

TEST(AssetBundleManagerBaseAddresses, SourcesAndTheDevelopmentServerText) {
    Testing::TempFolder packaged{"vemt-packaged"};
    // The packaged data path is shared by the whole process, so it is kept here and put back at
    // the end.
    const std::string before = Kelvo::Paths::packagedDataPath();
    Kelvo::Paths::SetPackagedDataPath(packaged.path());
    AssetBundleManager::SetSourceAssetBundleURL("http://127.0.0.1:8000/");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://127.0.0.1:8000/Android/");
    // A directory source is placed under the packaged data path and gets no platform folder, while
    // the URL source above has "Android/" added.
    AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles/");
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), packaged.path() + "/AssetBundles/");

    for (const char* text : {"", "  \n"}) { // missing, then blank
        SCOPED_TRACE(text);
        // The first round writes no file at all, the second one with white space only. Both count
        // as no address, log the same error and leave the earlier base address in place.
        if (*text) std::ofstream(packaged.path() + "/AssetBundleServerURL.txt") << text;
        ErrorLines errors;
        AssetBundleManager::SetDevelopmentAssetBundleServer();
        EXPECT_TRUE(errors.Contains("Development Server URL could not be found."));
        EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), packaged.path() + "/AssetBundles/");
    }
    // The space and the line break around the address are trimmed, and the platform folder is
    // added as for a URL source.
    std::ofstream(packaged.path() + "/AssetBundleServerURL.txt") << " http://dev.local/ab/\n";
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://dev.local/ab/Android/");
    AssetBundleManager::SetBaseDownloadingURL("");
    Kelvo::Paths::SetPackagedDataPath(before);
}

} // namespace

namespace {

TEST(SimulatedBundleOperations, AreDoneAtOnceWithTheirFixedResults) {
    auto text = std::make_shared<Kelvo::TextAsset>("Rules.json", "{}");
    AssetBundleLoadAssetOperationSimulation asset(text);
    // The object handed in is not given out as a bundle: GetAssetBundle stays null even though the
    // operation is done, so callers must not take a finished operation as proof of a bundle.
    AssetBundleLoadOperationSimulation bundle(text);
    // The operations are built directly, without a manager or a frame, and Update finds nothing
    // left to do on its first call.
    EXPECT_FALSE(asset.Update());
    EXPECT_FALSE(bundle.Update());
    EXPECT_TRUE(asset.IsDone() && bundle.IsDone());
    EXPECT_EQ(asset.Progress(), 1.0f);
    EXPECT_EQ(bundle.Progress(), 1.0f);
    EXPECT_EQ(asset.GetAsset<Kelvo::TextAsset>(), text);
    EXPECT_EQ(asset.GetAsset<Kelvo::TemplateAsset>(), nullptr); // not that kind
    EXPECT_EQ(bundle.GetAssetBundle(), nullptr);
    asset.Abort("dropped"); // a finished operation keeps its result
    EXPECT_FALSE(asset.failed());
}

} // namespace
