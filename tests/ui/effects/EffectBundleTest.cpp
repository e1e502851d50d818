// Effect templates through the old loader: from their bundle in the
// asset-bundle module, slowly, or not at all.
#include "tests/resources/ResourcesTestSupport.h"

#include "framework/update/UpdateManager.h"
#include "resources/assetbundle/AssetbundleModule.h"
#include "ui/effects/EffectModule.h"
#include "ui/effects/EffectRunner.h"

namespace Framework {
namespace {

// All three bundles hold this same template, so Live("BundleFx") also counts objects that come
// from the slow or the broken one.
constexpr const char* kTemplate = R"({"name": "BundleFx", "children": [{"name": "Part"}]})";

class EffectBundleTest : public ResourcesTest::BundleTest {
protected:
    // The bundles and their scripted behaviour are in place before the bundle module starts, and
    // the effect module follows once that one is initialized.
    void SetUp() override {
        BundleTest::SetUp();
        UpdateManager::DestroyInstance();
        Build({{"effect/ui/bundlefx.prefab.ab", {{"BundleFx.prefab", kTemplate}}, {}},
               {"effect/ui/slowfx.prefab.ab", {{"SlowFx.prefab", kTemplate}}, {}},
               {"effect/ui/brokenfx.prefab.ab", {{"BrokenFx.prefab", kTemplate}}, {}}});
        Script({{"effect/ui/slowfx.prefab.ab", {3, false}}, {"effect/ui/brokenfx.prefab.ab", {0, true}}});
        auto& bundles = GameFrameEntry::GetModule<AssetbundleModule>();
        GameFrameEntry::Initialize(bundles, nullptr, {});
        Frames(5);
        ASSERT_TRUE(bundles.IsInitialized);
        effects = &GameFrameEntry::GetModule<EffectModule>();
        GameFrameEntry::Initialize(*effects, nullptr, {});
        std::map<int, EffectData> rows;
        // The bundle names are the lower-case form of these: "SlowFx" is loaded from
        // effect/ui/slowfx.prefab.ab.
        for (auto [id, res] : {std::pair{1, "BundleFx"}, {2, "SlowFx"}, {3, "BrokenFx"}}) {
            EffectData row;
            row.id = id;
            row.type = static_cast<int>(EffectType::Normal);
            row.res = res;
            row.duration = 2;
            rows[id] = row;
        }
        effects->SetEffectData(rows);
    }
    // Effects still running are disposed of before the base class takes down what they were loaded
    // from.
    void TearDown() override {
        EffectRunner::DisposeAll();
        UpdateManager::DestroyInstance();
        BundleTest::TearDown();
    }
    // Pairs each frame with one UpdateManager pass, so loading and effect updates advance
    // together.
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            UpdateManager::Instance().Update();
        }
    }
    // Objects already marked for destruction are left out, so a closed effect counts as gone at
    // once.
    static int Live(const std::string& name) {
        int count = 0;
        Kelvo::SceneObject::ForEachObject([&](Kelvo::SceneObject& object) {
            if (object.name() == name && !object.destroyRequested()) ++count;
        });
        return count;
    }
    EffectModule* effects = nullptr;
    ResourcesTest::ErrorLines errors;
};

// Follows one effect from load to expiry: one step brings the object, and the row's duration of 2
// then removes it without a call to Close.
TEST_F(EffectBundleTest, TemplatesComeFromTheirBundles) {
    const int uid = effects->Show(1, nullptr);
    Step(1);
    auto effect = effects->Get(uid);
    ASSERT_TRUE(effect);
    ASSERT_NE(effect->effectObject(), nullptr);
    EXPECT_EQ(effect->effectObject()->name(), "BundleFx");
    EXPECT_EQ(effect->effectObject()->parent()->name(), "_UIEffectRoot");
    EXPECT_TRUE(effect->IsPlaying());
    Step(3); // two seconds of one-second frames, and one more
    EXPECT_EQ(effects->Get(uid), nullptr);
    EXPECT_EQ(Live("BundleFx"), 0);
}

TEST_F(EffectBundleTest, AClosedSlowLoadAndABrokenBundleLeaveNothing) {
    const int slow = effects->Show(2, nullptr);
    const int broken = effects->Show(3, nullptr);
    Step(1);
    // The slow load is still under way here. The six steps that follow give its answer time to
    // arrive, and it must not create an object for the closed effect.
    effects->Close(slow);
    Step(6);
    EXPECT_EQ(Live("BundleFx"), 0);
    EXPECT_EQ(effects->Get(broken), nullptr);
    EXPECT_TRUE(errors.Contains("Effect:template Effect/UI/BrokenFx did not load"));
    // Both the module's own list and the runners have to be empty, since a leftover in either
    // would keep a dead effect.
    EXPECT_EQ(effects->EffectCount(), 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
}

TEST_F(EffectBundleTest, WithoutTheModuleTheLoadFailsAndTheEffectEnds) {
    GameFrameEntry::ShutdownModule<AssetbundleModule>();
    const int uid = effects->Show(1, nullptr);
    // The error is there before any step, so the failure is reported within Show itself; Show
    // still returns an id, and the effect behind it is gone after one step.
    EXPECT_TRUE(errors.Contains("Effect:the asset-bundle module is not running, cannot load Effect/UI/BundleFx"));
    Step(1);
    EXPECT_EQ(effects->Get(uid), nullptr);
}

} // namespace
} // namespace Framework
