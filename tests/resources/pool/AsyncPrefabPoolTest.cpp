// Template copies shown as soon as loaded, shared loads and reuse of copies.
#include "tests/resources/ResourcesTestSupport.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "resources/pool/AsyncEffectNode.h"
#include "resources/pool/AsyncGameObject.h"
#include "resources/pool/AsyncPrefabAssetPool.h"

using namespace Framework;

namespace {

// Runs the pool on two small bundles with a request factory of its own, so a test can count how
// often a bundle is really asked for and let frames pass until it arrives.
class AsyncPrefabPoolTest : public ResourcesTest::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        // Spark: two particle canvases that sort on their own and one drawn inline.
        Build({{"prefabs/cup.prefab.ab", {{"Cup.prefab", "{\"name\":\"Cup\"}"}}, {}},
               {"prefabs/spark.prefab.ab", {{"Spark.prefab", R"({"name":"Spark","children":[
                    {"name":"Glow","components":[{"type":"Canvas","fields":{"overrideSorting":true}}]},
                    {"name":"Inline","components":[{"type":"Canvas"}]},
                    {"name":"Dust","components":[{"type":"Canvas","fields":{"overrideSorting":true}}]}]})"}}, {}}});
        StartManager();
        StartResources();
        AssetBundleManager::SetRequestFactory([this](const std::string&, const BundleAssetInfo& info) -> std::unique_ptr<BundleRequest> {
            // Counts requests, not Setup calls, so two holders sharing a load show up as 1.
            ++requests;
            return std::make_unique<ResourcesTest::ScriptedRequest>(info.LocalPath(), 1, false);
        });
    }
    // The scene object owns the component; the pointer is good for as long as that object lives.
    AsyncGameObject* Make(const char* name) { return Kelvo::SceneObject::Create(name)->AddComponent<AsyncGameObject>(); }
    int requests = 0;
};

TEST_F(AsyncPrefabPoolTest, TwoHoldersShareOneLoadAndGetTheirOwnCopies) {
    AsyncGameObject* first = Make("First");
    AsyncGameObject* second = Make("Second");
    Kelvo::SceneObject* ready = nullptr;
    first->Setup("Prefabs/Cup.prefab", [&](Kelvo::SceneObject* copy) { ready = copy; });
    // Another letter case than the first path, and still the same load and the same pool. It is
    // set up before a frame has run, so it joins a load that is under way.
    second->Setup("prefabs/cup.prefab");
    Frames(5);
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(first->shown() && second->shown());
    // The load is shared, the copies are not: each holder can move or recycle its own.
    EXPECT_NE(first->shown(), second->shown());
    EXPECT_EQ(ready, first->shown());
    EXPECT_EQ(first->shown()->transform()->parent(), first->transform());

    // A copy handed back is reused under the same path.
    Kelvo::SceneObject* copy = first->shown();
    // Recycle empties the holder, so the copy's address was taken before the call.
    first->Recycle();
    EXPECT_EQ(first->currentPath(), "");
    AsyncGameObject* third = Make("Third");
    third->Setup("Prefabs/Cup.prefab");
    // No frame has run since Setup: a waiting copy is shown at once, without another load.
    EXPECT_EQ(third->shown(), copy);
    third->Setup("Prefabs/Cup.prefab");
    EXPECT_EQ(third->shown(), copy) << "the same path again does nothing";
}

TEST_F(AsyncPrefabPoolTest, AFailedLoadStillShowsSomething) {
    // Scripts the cup bundle's load to fail, in place of the success the fixture sets up.
    Script({{"prefabs/cup.prefab.ab", {0, true}}});
    AsyncGameObject* holder = Make("Holder");
    holder->Setup("Prefabs/Cup.prefab");
    Frames(4);
    ASSERT_TRUE(holder->shown());
    EXPECT_EQ(holder->shown()->name(), "error(Clone)");
}

TEST_F(AsyncPrefabPoolTest, EffectNodesShowWhileEnabledAndGiveTheCopyBack) {
    Kelvo::SceneObject* holder = Kelvo::SceneObject::Create("Effect");
    // Inactive while the component is added and filled in. The node loads when it is enabled, so
    // on an active object it would start with an empty LoadPath.
    holder->SetActive(false);
    auto* effect = holder->AddComponent<AsyncEffectNode>();
    effect->LoadPath = "Prefabs/Cup.prefab";
    effect->OriLocalPos = {0, 2, 0};
    effect->OriLocalScale = {1, 1, 1};
    holder->SetActive(true);
    Frames(4);
    ASSERT_TRUE(effect->shown());
    // The copy hangs under a child called "node" and not directly under the holder. Code that
    // walks up from the copy meets that level first.
    EXPECT_EQ(effect->shown()->transform()->parent()->sceneObject()->name(), "node");
    EXPECT_EQ(effect->shown()->transform()->localPosition().y, 2.0f);
    Kelvo::SceneObject* copy = effect->shown();
    holder->SetActive(false);
    // Disabling hands the copy back at once, and enabling again takes it from the pool, so neither
    // check needs a frame.
    EXPECT_FALSE(effect->shown());
    holder->SetActive(true);
    EXPECT_EQ(effect->shown(), copy) << "the copy handed back is shown again";
}

TEST_F(AsyncPrefabPoolTest, RelativeOrderPutsTheParticlesJustAboveTheNearestCanvas) {
    struct Case {
        const char* name;
        bool relative;
        bool underCanvas;
        std::vector<int> orders; // Glow, Inline, Dust
    };
    // With the nearest canvas at 10, the canvases that sort on their own get 10 + 1 = 11 and 10 +
    // 2 = 12, in child order. Inline does not override sorting, so it is skipped and uses up no
    // number. Without the flag or without a canvas above, the orders stay 0.
    const Case cases[] = {
        {"relative, under a canvas at 10", true, true, {11, 0, 12}},
        {"not relative", false, true, {0, 0, 0}},
        {"relative, no canvas above", true, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen");
        if (c.underCanvas) screen->AddComponent<Kelvo::Canvas>()->sortingOrder = 10;
        // A child of the screen, so the search upwards can find the screen's canvas.
        Kelvo::SceneObject* holder = Kelvo::SceneObject::Create("Effect", screen->transform());
        holder->SetActive(false);
        auto* effect = holder->AddComponent<AsyncEffectNode>();
        effect->LoadPath = "Prefabs/Spark.prefab";
        effect->IsRelativeOrder = c.relative;
        holder->SetActive(true);
        Frames(4);
        ASSERT_TRUE(effect->shown());
        std::vector<int> orders;
        for (const char* part : {"Glow", "Inline", "Dust"})
            orders.push_back(effect->shown()->transform()->Find(part)->sceneObject()->GetComponent<Kelvo::Canvas>()->sortingOrder);
        EXPECT_EQ(orders, c.orders);
        // Takes the holder and its effect along, and a frame passes before the next case creates
        // its own "Screen".
        Kelvo::Object::Destroy(screen);
        Frames(1);
    }
}

} // namespace
