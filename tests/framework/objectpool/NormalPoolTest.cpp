// NormalPool over the pool manager and a loader that completes when told.
#include "framework/module/GameFrameEntry.h"
#include "framework/pool/NormalPool.h"
#include "framework/pool/ObjectPoolManager.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using Framework::NormalPool;
using Kelvo::ObjectRef;
using Kelvo::SceneObject;

namespace {

// Holds each load until Complete; names starting with "missing" fail.
class HeldLoader final : public Framework::IPoolAssetLoader {
public:
    // Only records the request and returns, so a test decides when the load ends. The gap between
    // Spawn and CompleteNext is where tests destroy the pool or shut the manager down.
    void LoadTemplate(const std::string& assetName, TemplateHandler onLoaded) override {
        ++loads;
        pending.push_back({assetName, std::move(onLoaded)});
    }
    void UnloadAssets(const std::vector<std::string>& assetNames) override { unloaded = assetNames; }

    void CompleteNext() {
        // The entry is moved out and popped before its handler runs, so a handler that asks for
        // another load can add to the queue without disturbing this one. A load must be pending:
        // front on an empty deque is undefined.
        auto [name, handler] = std::move(pending.front());
        pending.pop_front();
        // rfind from position 0 can only match at the very start, so "missing" fails here while
        // "Plate" goes on to be parsed.
        if (name.rfind("missing", 0) == 0) {
            handler(nullptr);
            return;
        }
        // The asset name is pasted into the JSON unescaped, giving {"name":"Plate"} for "Plate",
        // so test names must not contain quotes or backslashes. Tests later search the scene for
        // that same name.
        handler(Kelvo::Template::Parse(R"({"name":")" + name + R"("})", name));
    }

    int loads = 0;
    std::deque<std::pair<std::string, TemplateHandler>> pending;
    // Overwritten by each unload call, so it holds the last batch only.
    std::vector<std::string> unloaded;
};

class NormalPoolTest : public ::testing::Test {
protected:
    // The engine is reset before the root and board are created, otherwise the reset would come
    // after them and the fixture would hold stale pointers.
    void SetUp() override {
        Kelvo::Engine::Reset();
        auto& manager = Framework::GameFrameEntry::GetModule<Framework::ObjectPoolManager>();
        Framework::GameFrameEntry::Initialize(manager, [] {}, {});
        root = SceneObject::Create("PoolRoot");
        board = SceneObject::Create("Board");
    }
    // Tests that shut the framework down themselves reach this second Shutdown as well, so it has
    // to tolerate being repeated.
    void TearDown() override {
        Framework::GameFrameEntry::Shutdown();
        Kelvo::Engine::Reset();
    }
    void Create(bool cacheAssets) { pool.CreateObjectPool("normalPool", 100, 180, root->transform(), cacheAssets); }
    // Spawns and records what the callback got (null entry: not called yet).
    ObjectRef<SceneObject>& SpawnInto(const std::string& name) {
        // Adding at the end of a deque leaves references to its elements valid, so results
        // returned by earlier calls stay usable. The callback may run inside Spawn, when an
        // instance can be served at once, or much later from CompleteNext; the slot index finds
        // the right entry in both cases.
        results.emplace_back();
        size_t slot = results.size() - 1;
        pool.Spawn(name, [this, slot](SceneObject* object) { results[slot] = object; });
        return results[slot];
    }

    // Declared before the pool because members are initialized in order and the pool's initializer
    // uses it.
    std::shared_ptr<HeldLoader> loader = std::make_shared<HeldLoader>();
    NormalPool pool{loader};
    SceneObject* root = nullptr;
    SceneObject* board = nullptr;
    std::deque<ObjectRef<SceneObject>> results;
};

TEST_F(NormalPoolTest, GivenBackInstanceWaitsUnderTheRootAndReturnsToItsParent) {
    Create(false);
    auto& first = SpawnInto("Plate");
    EXPECT_FALSE(first) << "the load has not completed";
    loader->CompleteNext();
    ASSERT_TRUE(first);
    SceneObject* plate = first.get();
    // Moved away from the root first, so that the later check can tell the remembered parent from
    // the place where parked instances wait.
    plate->transform()->SetParent(board->transform(), false);
    plate->transform()->setLocalPosition({1, 2, 3});

    pool.UnSpawn(plate);
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_EQ(plate->parent(), root);

    // No CompleteNext follows: the callback must already have run inside Spawn, and the load count
    // stays at 1.
    auto& again = SpawnInto("Plate");
    EXPECT_EQ(again.get(), plate) << "reused without a load";
    EXPECT_EQ(loader->loads, 1);
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(plate->parent(), board);
    EXPECT_EQ(plate->transform()->localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(NormalPoolTest, CachedAssetIsKeptFromTheFirstLoadAndServesLaterMisses) {
    Create(true);
    auto& a = SpawnInto("Cube1");
    // Asked for while the first load is still held, so nothing is cached yet and a second request
    // goes out. Each caller still gets an instance of its own.
    auto& b = SpawnInto("Cube1");
    EXPECT_EQ(loader->loads, 2) << "both misses load while the cache is empty";
    loader->CompleteNext();
    loader->CompleteNext();
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());

    auto& c = SpawnInto("Cube1");
    EXPECT_TRUE(c) << "made from the cached asset at once";
    EXPECT_EQ(loader->loads, 2);

    pool.DestroyObjectPool();
    // Two loads of the same asset are unloaded as one name, not two.
    EXPECT_EQ(loader->unloaded, std::vector<std::string>{"Cube1"});
}

TEST_F(NormalPoolTest, WithoutCachingEveryMissLoadsAnew) {
    Create(false);
    SpawnInto("Cube1");
    loader->CompleteNext();
    // The first instance was never given back, so there is nothing to reuse and the count rises
    // from 1 to 2.
    SpawnInto("Cube1");
    EXPECT_EQ(loader->loads, 2);
}

TEST_F(NormalPoolTest, FailedLoadCallsNothingAndRegistersNothing) {
    Create(true);
    bool called = false;
    pool.Spawn("missing", [&](SceneObject*) { called = true; });
    loader->CompleteNext();
    EXPECT_FALSE(called);
    auto* manager = Framework::GameFrameEntry::HaveModule<Framework::ObjectPoolManager>();
    // A pool entry left behind by the failed load would show up as a count of 1.
    EXPECT_EQ(manager->GetObjectPool<Framework::PooledSceneObject>("normalPool")->Count(), 0);
}

TEST_F(NormalPoolTest, DestroyTakesTheRootAndEveryParkedInstance) {
    Create(false);
    auto& inUse = SpawnInto("Plate");
    auto& parked = SpawnInto("Plate");
    loader->CompleteNext();
    loader->CompleteNext();
    pool.UnSpawn(parked.get());
    // A reference that turns false once the object is destroyed; the raw root pointer could not be
    // tested after that.
    ObjectRef<SceneObject> rootRef(root);

    pool.DestroyObjectPool();
    // Destruction is checked only after a frame has run, as the references are read for their
    // final state.
    Kelvo::Engine::RunFrame();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(parked);
    EXPECT_FALSE(inUse) << "the pool releases every object it holds";
    EXPECT_FALSE(pool.IsCreated());
}

TEST_F(NormalPoolTest, LoadFinishingAfterThePoolWasDestroyedIsDropped) {
    Create(false);
    bool called = false;
    pool.Spawn("Plate", [&](SceneObject*) { called = true; });
    pool.DestroyObjectPool();
    // The loader still holds the handler of the destroyed pool, so the handler itself must notice
    // that its pool is gone before it makes an instance.
    loader->CompleteNext();
    EXPECT_FALSE(called);
    EXPECT_EQ(SceneObject::Find("Plate"), nullptr) << "no stray instance";
}

TEST_F(NormalPoolTest, LoadFinishingAfterTheManagerShutDownLeavesNoInstance) {
    Create(false);
    bool called = false;
    pool.Spawn("Plate", [&](SceneObject*) { called = true; });
    // Here the pool object is never told to destroy itself; the manager that owns the underlying
    // object pool goes away beneath it.
    Framework::GameFrameEntry::Shutdown();
    loader->CompleteNext();
    Kelvo::Engine::RunFrame();
    EXPECT_FALSE(called);
    EXPECT_EQ(SceneObject::Find("Plate"), nullptr);
}

TEST_F(NormalPoolTest, InstanceDestroyedOutsideThePoolIsNeverHandedOut) {
    Create(false);
    auto& first = SpawnInto("Plate");
    loader->CompleteNext();
    // Giving the instance back parks it under the root, which is why destroying the root below
    // takes it along.
    pool.UnSpawn(first.get());
    Kelvo::Object::Destroy(root); // the scene holding the parked instance goes
    Kelvo::Engine::RunFrame();

    auto& next = SpawnInto("Plate");
    EXPECT_FALSE(next) << "a fresh load, not the dead instance";
    loader->CompleteNext();
    EXPECT_TRUE(next);
}

TEST_F(NormalPoolTest, WithoutThePoolManagerNothingIsCreatedOrSpawned) {
    // Removes the manager set up by the fixture, so Create finds none and must leave the pool
    // uncreated. Spawn then must not even ask the loader.
    Framework::GameFrameEntry::Shutdown();
    Create(false);
    EXPECT_FALSE(pool.IsCreated());
    bool called = false;
    pool.Spawn("Plate", [&](SceneObject*) { called = true; });
    EXPECT_EQ(loader->loads, 0);
    EXPECT_FALSE(called);
}

} // namespace
