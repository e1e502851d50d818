// Random sequences of loads, releases, unload-all and frames against the
// resources module and the bundle manager, with bundles that load slowly,
// fail at random or are missing from the list. After every step:
// - no reference count is below zero;
// - a bundle still held (through a handle or a finished bundle operation),
//   and each of its dependencies, is loaded;
// and at the end, once everything is released and a minute has passed, every
// load has finished exactly once and nothing but the kept bundles is loaded.
#include "tests/resources/ResourcesTestSupport.h"

#include <random>
#include <set>

using namespace Framework;
using ResourcesTest::BundleTest;

namespace {

// Paths without their extension; BundleOf adds ".ab". "missing" is the one name SetUp builds no
// bundle for, and "flaky" the one whose requests can fail there.
const std::vector<std::string> kNames = {"data/config", "a", "b", "c", "d", "shared", "flaky", "ghost", "missing"};

std::string BundleOf(const std::string& path) { return path + ".ab"; }

class BundleManagerRandomTest : public BundleTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // One LoadAsset call. calls counts how often its callback ran, and handle stays null until
    // then, or for good when the callback brings none.
    struct Load {
        std::string bundle;
        int calls = 0;
        std::shared_ptr<ResourcesInfo> handle;
    };
    // One load asked of the bundle manager itself, outside the module. Once either flag is set,
    // the test neither releases the operation nor counts it as holding its bundle.
    struct Direct {
        std::shared_ptr<AssetBundleLoadOperationFull> operation;
        bool released = false;
        bool dropped = false; // by unload-all
    };

    // shared.ab and d.ab each have several dependents (b.ab reaches d.ab through c.ab, flaky.ab
    // directly), so letting go of one holder must not unload them under another.
    void SetUp() override {
        BundleTest::SetUp();
        Build({{"data/config.ab", {{"LevelConfig.json", "{}"}}, {}},
               {"shared.ab", {{"S.json", "{}"}}, {}},
               {"a.ab", {{"A.json", "{}"}}, {"shared.ab"}},
               {"b.ab", {{"B.json", "{}"}}, {"shared.ab", "c.ab"}},
               {"c.ab", {{"C.json", "{}"}}, {"d.ab"}},
               {"d.ab", {{"D.json", "{}"}}, {}},
               {"flaky.ab", {{"F.json", "{}"}}, {"d.ab"}},
               {"ghost.ab", {{"G.json", "{}"}}, {"shared.ab"}}},
              {}, {"ghost.ab"});
        StartManager();
        StartResources();
        // Delays of 0 to 3 frames and the even chance of failure for flaky.ab come from the same
        // generator as the actions, so a seed governs them too. Each request draws anew, so
        // flaky.ab can fail once and load on a later try.
        AssetBundleManager::SetRequestFactory([this](const std::string& name, const BundleAssetInfo& info) -> std::unique_ptr<BundleRequest> {
            const int frames = std::uniform_int_distribution<int>(0, 3)(random_);
            const bool fail = name == "flaky.ab" && std::bernoulli_distribution(0.5)(random_);
            return std::make_unique<ResourcesTest::ScriptedRequest>(info.LocalPath(), frames, fail);
        });
    }

    std::vector<std::string> DependenciesOf(const std::string& bundle) const {
        const auto& manifest = AssetBundleManager::AssetBundleManifestObject();
        return manifest ? manifest->GetAllDependencies(bundle) : std::vector<std::string>{};
    }

    // An ASSERT leaves only this function, so the caller has to look at HasFatalFailure to stop
    // the sequence. A bundle without a reference count is skipped rather than taken as zero.
    void CheckInvariants(const std::string& step) {
        SCOPED_TRACE(step);
        for (const auto& name : kNames) {
            if (auto count = AssetBundleManager::GetReferenceCount(BundleOf(name))) {
                ASSERT_GE(*count, 0) << BundleOf(name);
            }
        }
        std::set<std::string> held;
        for (const auto& load : loads_)
            if (load.handle && !load.handle->isReleased()) held.insert(load.bundle);
        // An operation still running, or finished without a bundle, holds nothing, so nothing is
        // demanded for it.
        for (const auto& direct : directs_)
            if (!direct.released && !direct.dropped && direct.operation->GetAssetBundle()) held.insert(direct.operation->bundleName());
        for (const auto& bundle : held) {
            ASSERT_TRUE(AssetBundleManager::IsLoaded(bundle)) << bundle << " is held";
            for (const auto& dependency : DependenciesOf(bundle))
                ASSERT_TRUE(AssetBundleManager::IsLoaded(dependency)) << dependency << " of held " << bundle;
        }
    }

    std::mt19937 random_{GetParam()};
    std::vector<Load> loads_;
    std::vector<Direct> directs_;
};

TEST_P(BundleManagerRandomTest, InvariantsHoldOnRandomSequences) {
    auto& module = GameFrameEntry::GetModule<ResourcesModule>();
    std::uniform_int_distribution<int> pickAction(0, 99);
    std::uniform_int_distribution<std::size_t> pickName(0, kNames.size() - 1);
    // Each step adds at most one load, so 400 steps stay below the reserved 1000 and no entry
    // moves.
    loads_.reserve(1000);
    for (int step = 0; step < 400; ++step) {
        // The ranges below give 35% loads, 15% direct loads, 20% releases, 10% direct releases, 3%
        // unload-alls and 17% runs of frames.
        const int action = pickAction(random_);
        const std::string path = kNames[pickName(random_)];
        std::string what;
        if (action < 35) {
            what = "load " + path;
            const std::size_t index = loads_.size();
            // The entry exists before LoadAsset is called, so the callback finds its index even if
            // it runs inside the call.
            loads_.push_back(Load{BundleOf(path), 0, nullptr});
            module.LoadAsset(path, [this, index](const std::shared_ptr<ResourcesInfo>& handle) {
                ++loads_[index].calls;
                loads_[index].handle = handle;
                if (handle) {
                    EXPECT_TRUE(handle->MyAssetBundle()) << "a handle always has its bundle";
                }
            });
        } else if (action < 50) {
            what = "direct load " + path;
            directs_.push_back({AssetBundleManager::LoadAssetBundleAsync(BundleOf(path))});
        } else if (action < 70) {
            what = "release";
            std::vector<std::size_t> candidates;
            for (std::size_t i = 0; i < loads_.size(); ++i)
                if (loads_[i].handle) candidates.push_back(i);
            // Without this test, size() - 1 would wrap round to the largest size_t while no load
            // has a handle.
            if (!candidates.empty()) {
                // Released and stale handles are released again too: that must change nothing.
                auto& load = loads_[candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random_)]];
                module.UnloadUnusedBundle(load.handle);
            }
        } else if (action < 80) {
            what = "direct release";
            // Only the first finished operation is released per step. One that finished without a
            // bundle is released as well, since IsDone is all that is asked.
            for (auto& direct : directs_)
                if (!direct.released && !direct.dropped && direct.operation->IsDone()) {
                    direct.released = true;
                    AssetBundleManager::UnloadAssetBundle(direct.operation->bundleName());
                    break;
                }
        } else if (action < 83) {
            what = "unload all";
            module.UnloadAllAssetBundle({});
            // Operations still running are marked too, so neither later steps nor the cleanup
            // release them again; those for data/config.ab stay open to release.
            for (auto& direct : directs_)
                if (!direct.released && direct.operation->bundleName() != "data/config.ab") direct.dropped = true;
        } else {
            what = "frames";
            Frames(std::uniform_int_distribution<int>(1, 3)(random_));
        }
        CheckInvariants("step " + std::to_string(step) + ": " + what);
        if (HasFatalFailure()) return;
    }

    // Let everything finish, release everything, and wait past the countdown.
    Frames(10);
    for (auto& load : loads_)
        if (load.handle) module.UnloadUnusedBundle(load.handle);
    for (auto& direct : directs_) {
        ASSERT_TRUE(direct.operation->IsDone()) << direct.operation->bundleName();
        if (!direct.released && !direct.dropped) AssetBundleManager::UnloadAssetBundle(direct.operation->bundleName());
    }
    Frames(62);
    for (const auto& load : loads_) EXPECT_EQ(load.calls, 1) << load.bundle << ": every load finishes exactly once";
    EXPECT_FALSE(module.IsBusy());
    EXPECT_LE(module.freeSlotCount(), ResourcesModule::MaxLoadingCount);
    // data/config.ab is checked as well: its direct loads were never marked dropped, so each has
    // been released by a step or by the cleanup above.
    for (const auto& name : kNames) {
        EXPECT_FALSE(AssetBundleManager::IsLoaded(BundleOf(name))) << BundleOf(name) << " refs " << Refs(BundleOf(name)) << " is unloaded after its last holder";
        EXPECT_FALSE(AssetBundleManager::IsInFlight(BundleOf(name)));
    }
    // A later request may still retry and load what failed before.
    std::shared_ptr<ResourcesInfo> late;
    // Without the factory the last load has neither the random delay nor the random failure, so
    // its result does not hang on the seed.
    AssetBundleManager::SetRequestFactory(nullptr);
    module.LoadAsset("flaky", [&](const std::shared_ptr<ResourcesInfo>& handle) { late = handle; });
    Frames(3);
    EXPECT_TRUE(late);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BundleManagerRandomTest, ::testing::Values(1u, 7u, 42u, 1234u, 99991u, 31337u));

} // namespace
