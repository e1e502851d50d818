// Load groups: progress after each completion and the wait for all, also
// when a load fails or unload-all drops it.
#include "tests/resources/ResourcesTestSupport.h"

#include "engine/scene/SceneObject.h"
#include "resources/groups/ResLoadGroup.h"
#include "resources/groups/ResLoaderGroup.h"
#include "resources/loader/ResourcesMono.h"

using namespace Framework;
using ResourcesTest::BundleTest;

namespace {

// Three bundles without dependencies, so each load in a group can finish or fail alone. The runner
// is a component that hosts the waiting routines.
class LoadGroupTest : public BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        Build({{"prefabs/cube1.prefab.ab", {{"Cube1.prefab", "{\"name\":\"Cube1\"}"}}, {}},
               {"prefabs/cube2.prefab.ab", {{"Cube2.prefab", "{\"name\":\"Cube2\"}"}}, {}},
               {"prefabs/cube3.prefab.ab", {{"Cube3.prefab", "{\"name\":\"Cube3\"}"}}, {}}});
        StartManager();
        module = &StartResources();
        runner = Kelvo::SceneObject::Create("Waiter")->AddComponent<ResourcesMono>();
    }
    ResourcesModule* module = nullptr;
    ResourcesMono* runner = nullptr;
};

TEST_F(LoadGroupTest, ProgressCountsFinishedLoadsAndFailuresFinishToo) {
    // The true flag makes Cube3 the failing load, and the rising counts spread the three answers
    // over several frames.
    Script({{"prefabs/cube1.prefab.ab", {0, false}}, {"prefabs/cube2.prefab.ab", {2, false}}, {"prefabs/cube3.prefab.ab", {4, true}}});
    auto group = std::make_shared<ResLoaderGroup>();
    std::vector<float> progress;
    group->onCompleteProgress = [&](float value) { progress.push_back(value); };
    group->Add("Prefabs/Cube1.prefab");
    // Differs from the line above only in case, so it must not count as a fourth load. The first
    // progress value is therefore 1/3 and not 1/4.
    group->Add("prefabs/cube1.prefab");
    group->Add("Prefabs/Cube2.prefab");
    group->Add("Prefabs/Cube3.prefab");
    const auto waiting = runner->StartRoutine(group->SetUpWaitComplete());
    EXPECT_TRUE(waiting.running());
    Frames(8);
    // Fatal, because the lines below index into the vector.
    ASSERT_EQ(progress.size(), 3u) << "one entry per distinct path";
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3);
    // The failure counts as finished: 3 of 3 gives 1. Otherwise progress would stop at 2/3 and the
    // wait would never end.
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(group->GetResourcesInfo("Prefabs/Cube2.prefab"));
    EXPECT_EQ(group->GetResourcesInfo("Prefabs/Cube3.prefab"), nullptr) << "the failed load delivered null";
    EXPECT_FALSE(waiting.running()) << "the wait ended";
}

TEST_F(LoadGroupTest, AFinishedGroupDoesNotWaitAndDroppedLoadsFinish) {
    auto empty = std::make_shared<ResLoadGroup>();
    EXPECT_FALSE(runner->StartRoutine(empty->WaiteComplete()).running()) << "no loads: finished at once";

    // A count of 20 keeps the load open well past the two frames run below, so unload-all meets it
    // in flight.
    Script({{"prefabs/cube1.prefab.ab", {20, false}}});
    std::vector<float> progress;
    auto group = std::make_shared<ResLoadGroup>([&](float value) { progress.push_back(value); });
    group->AddResLoad("Prefabs/Cube1.prefab");
    const auto waiting = runner->StartRoutine(group->WaiteComplete());
    Frames(2);
    EXPECT_TRUE(waiting.running());
    module->UnloadAllAssetBundle({});
    // The routine gets one frame to notice that its group has finished.
    Frames(1);
    EXPECT_FALSE(waiting.running()) << "a load dropped by unload-all finishes";
    ASSERT_EQ(progress.size(), 1u);
    // The dropped load was the only one, so a single report of 1 of 1 is due.
    EXPECT_EQ(progress[0], 1.0f);
}

} // namespace
