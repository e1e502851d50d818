// The effect module: the table and its bad rows, showing and the registry,
// the three roots, and how an effect's draw order fits the canvas it lands in.
#include "tests/ui/effects/EffectRig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/core/RectTransform.h"

namespace Framework::Testing {
namespace {

class EffectModuleTest : public EffectRig {};

TEST_F(EffectModuleTest, BadRowsAreLoggedAndTheRestIsKept) {
    // Each row but the first breaks one rule. Two kinds of outcome are mixed: some rows are
    // dropped, others are kept with the bad field replaced or left as it is.
    tableText = Table(R"(
        {"id": 1, "type": 3, "res": "First", "duration": 1},
        {"id": 1, "type": 0, "res": "Second", "duration": 2},
        {"id": 2, "type": 7, "res": "Odd", "duration": 1},
        {"id": 3, "type": 0, "res": "", "duration": 1},
        {"id": 4, "type": 0, "res": "../../secret", "duration": 1},
        {"id": 5, "type": 0, "res": "Fine", "duration": "long"},
        {"id": 6, "type": "zero", "res": "Fine"},
        "not a row",
        {"type": 0, "res": "NoId"})");
    EffectModule& module = Module();
    module.ReadEffectData();
    ASSERT_TRUE(module.IsEffectDataLoaded());

    struct Case {
        int id;
        bool kept;
        // An unknown number such as 7 is kept as read, while a type that is no whole number
        // becomes 3, a scene effect, with the matching folder.
        int type;
        std::string path;
        double duration;
    };
    const Case cases[] = {
        {1, true, 3, "Effect/Scene/First", 1},   // the first of two rows wins
        {2, true, 7, "Effect/Odd", 1},           // unknown kind: a scene effect without folder
        {3, false, 0, "", 0},                    // no template
        {4, false, 0, "", 0},                    // leaves the asset root
        {5, true, 0, "Effect/UI/Fine", 0},       // a duration that is no number lives until closed
        {6, true, 3, "Effect/Scene/Fine", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const EffectData* row = module.GetEffectDataById(c.id);
        // Compares presence with the expectation first, so a dropped row ends its case here and is
        // not dereferenced.
        ASSERT_EQ(row != nullptr, c.kept);
        if (!row) continue;
        EXPECT_EQ(row->type, c.type);
        EXPECT_EQ(row->TemplatePath(), c.path);
        EXPECT_EQ(row->duration, c.duration);
    }
    // Matches parts of the logged lines. The last one comes from looking up id 3 in the loop
    // above, so this loop has to stay after it. The string row and the row without an id share one
    // message.
    for (const char* line : {"表[EffectConfig]中有相同键(1)", "row 2: type 7 is not 0-3", "row 3: no res", "row 4: res leaves the asset root",
                             "row 5: duration is not a number", "row 6: type is not a whole number", "without an object and a number id",
                             "未找到ID[3]为的特效"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(errors.Contains(line));
    }
}

TEST_F(EffectModuleTest, WithoutAConfigurationSourceEachReadTriesAgain) {
    AppSetting::UseNewRes = false; // and no configuration bundle
    tableText = Table(R"({"id": 1, "type": 3, "res": "A", "duration": 1})");
    EffectModule& module = Module();
    module.ReadEffectData();
    // A failed read must not mark the table as loaded. The second call therefore tries again and
    // logs the same line once more, which makes two.
    module.ReadEffectData();
    EXPECT_FALSE(module.IsEffectDataLoaded());
    int lines = 0;
    for (const auto& line : errors.lines) lines += line.find("Effect:配置文件AB资源为null") != std::string::npos;
    EXPECT_EQ(lines, 2);

    // Once a source is there, the same module recovers with a plain read, without being rebuilt.
    AppSetting::UseNewRes = true;
    module.ReadEffectData();
    EXPECT_TRUE(module.IsEffectDataLoaded());
    EXPECT_NE(module.GetEffectDataById(1), nullptr);
}

TEST_F(EffectModuleTest, ShowGivesRunWideIdsAndUnknownNumbersShowNothing) {
    UseTestRows();
    EffectModule& module = Module();
    // The counter is shared by all effects of the process, so ids are checked against its value at
    // the start and not against fixed numbers.
    const int before = BaseEffect::LastUID();
    const int a = module.Show(14, nullptr);
    const int b = module.Show(14, nullptr);
    const int c = module.Show(10, nullptr);
    EXPECT_EQ(a, before + 1);
    EXPECT_EQ(b, before + 2);
    EXPECT_EQ(c, before + 3);
    EXPECT_EQ(module.EffectCount(), 3);

    EXPECT_EQ(module.Show(9999, nullptr), EffectModule::NoEffect);
    EXPECT_TRUE(errors.Contains("未找到ID[9999]为的特效"));
    // A line starts from its parent's position: without one nothing is built.
    EXPECT_EQ(module.Show(13, nullptr), EffectModule::NoEffect);
    EXPECT_TRUE(errors.Contains("line effect 13 needs a parent node"));
    EXPECT_EQ(module.EffectCount(), 3);
    // Neither the unknown row nor the line without a parent may use up an id or leave an entry in
    // the registry.
    EXPECT_EQ(BaseEffect::LastUID(), before + 3);
}

TEST_F(EffectModuleTest, EachKindLandsUnderItsRoot) {
    UseTestRows();
    Kelvo::Canvas* canvas = UICanvas();
    EffectModule& module = Module();
    Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen", canvas->transform());
    const int scene = module.Show(14, nullptr);
    const int ui = module.Show(10, nullptr);
    const int fly = module.Show(12, {}, {}, {100, 0, 0}, 1, nullptr, -1, -1);
    const int line = module.Show(13, {}, {}, {100, 0, 0}, 0, screen->transform(), -1, -1);
    // The same row as the one above but with a parent given, which takes the place of the UI root.
    const int mine = module.Show(10, screen->transform());
    // Templates that load at once have their objects after one frame. The helper below reads those
    // objects without a null check.
    Frame();

    auto parentOf = [&](int uid) { return module.Get(uid)->effectObject()->parent()->name(); };
    EXPECT_EQ(parentOf(scene), "__WorldEffectRoot");
    EXPECT_EQ(parentOf(ui), "_UIEffectRoot");
    EXPECT_EQ(parentOf(fly), "_UIEffectRoot");
    EXPECT_EQ(parentOf(line), "_LineEffectRoot");
    EXPECT_EQ(parentOf(mine), "Screen");
    EXPECT_EQ(module.UIEffectRoot()->parent(), canvas->transform());
    // The copy carries the template's plain name with no suffix. Counting leftovers with
    // LiveObjects("TestFx") depends on that.
    EXPECT_EQ(module.Get(scene)->effectObject()->name(), "TestFx");

    Kelvo::RectTransform* lineRoot = module.LineEffectRoot();
    auto* lineCanvas = lineRoot->sceneObject()->GetComponent<Kelvo::Canvas>();
    ASSERT_NE(lineCanvas, nullptr);
    // Without the override the nested canvas would take its sorting from the canvas above it, and
    // its own layer and order would have no effect.
    EXPECT_TRUE(lineCanvas->overrideSorting);
    EXPECT_EQ(lineCanvas->sortingOrder, 100);
    EXPECT_EQ(lineCanvas->sortingLayerName(), "Top");
}

TEST_F(EffectModuleTest, CloseAndCloseAllStopWithoutCompletion) {
    UseTestRows();
    EffectModule& module = Module();
    const int a = module.Show(11, nullptr);
    const int b = module.Show(11, nullptr);
    const int c = module.Show(11, nullptr);
    Frames(2);
    EXPECT_EQ(module.GetEffectDuration(a), 0);
    // An unknown id gives the same 0 as an effect that lives until closed, so this value cannot be
    // used to tell whether an effect exists.
    EXPECT_EQ(module.GetEffectDuration(9999), 0);
    // Held before the close, because afterwards the registry no longer hands it out.
    auto first = module.Get(a);
    module.Close(a);
    EXPECT_EQ(module.Get(a), nullptr);
    EXPECT_TRUE(first->IsDisposed());
    module.Close(a); // already gone: nothing happens
    module.CloseAll();
    EXPECT_EQ(module.EffectCount(), 0);
    Frames(2);
    EXPECT_EQ(LiveObjects("TestFx"), 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);
    (void)b;
    (void)c;
}

TEST_F(EffectModuleTest, ShutdownDisposesEffectsAndLeavesTheTableMarkedRead) {
    UseTestRows();
    EffectModule& module = Module();
    module.Show(11, nullptr);
    module.Show(10, nullptr);
    module.Show(16, nullptr); // still loading
    Frame();
    module.OnModuleShutdown(); // as the registry's shutdown does
    // Runs past the arrival of the slow template, so an effect shut down in the middle of its load
    // is shown to create nothing afterwards.
    Frames(kSlowFrames + 2);
    EXPECT_EQ(LiveObjects("TestFx"), 0);
    EXPECT_EQ(LiveObjects("__WorldEffectRoot") + LiveObjects("_UIEffectRoot"), 0);
    EXPECT_EQ(EffectRunner::RunningCount(), 0);

    // Shutdown drops the rows but leaves the loaded mark set, so the next show finds no row and
    // fails with the usual message. A failed read, in contrast, leaves the mark unset.
    EXPECT_TRUE(module.IsEffectDataLoaded());
    EXPECT_EQ(module.Show(10, nullptr), EffectModule::NoEffect);
    EXPECT_TRUE(errors.Contains("未找到ID[10]为的特效"));
}

// ---- sorting --------------------------------------------------------------------------

struct SortCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other cases.
    const char* name;
    const char* layer; // by name; null: -1
    int order;
    std::string rendererLayer;
    // The renderer's order is set outright: the template's 3 becomes 6 in the first case, not 9.
    int rendererOrder;
    // An inner canvas keeps its distance from the effect by adding its own order of 2 to the new
    // one: 6 + 2 = 8, 20 + 2 = 22, 4 + 2 = 6. With -9999 it stays at 2.
    int innerCanvasOrder;
};

class EffectSortingTest : public EffectRig, public ::testing::WithParamInterface<SortCase> {};

TEST_P(EffectSortingTest, FitsTheCanvasItLandsIn) {
    const SortCase& c = GetParam();
    UseTestRows();
    // Layer and order differ from the template's own "Default" and 3, so a copy that was fitted
    // can be told from one left untouched.
    Kelvo::Canvas* canvas = UICanvas("UIWindow", 5);
    Kelvo::SceneObject* screen = Kelvo::SceneObject::Create("Screen", canvas->transform());
    EffectModule& module = Module();
    // The layer travels as an id, with -1 for none. What -1 leads to depends on the order beside
    // it: the canvas's layer, no change at all, or "Top".
    const int layer = c.layer ? Kelvo::SortingLayer::NameToID(c.layer) : -1;
    const int uid = module.Show(11, {}, {}, screen->transform(), layer, c.order);
    Frame();
    Kelvo::SceneObject* fx = module.Get(uid)->effectObject();
    ASSERT_NE(fx, nullptr);
    auto* renderer = fx->GetComponentInChildren<Kelvo::SpriteRenderer>();
    // The nested canvas is fetched apart from the renderer because the two follow different rules
    // for their order.
    auto* inner = fx->transform()->Find("Inner")->sceneObject()->GetComponent<Kelvo::Canvas>();
    EXPECT_EQ(renderer->sortingLayerName(), c.rendererLayer);
    EXPECT_EQ(renderer->sortingOrder, c.rendererOrder);
    EXPECT_EQ(inner->sortingLayerName(), c.rendererLayer);
    EXPECT_EQ(inner->sortingOrder, c.innerCanvasOrder);
}

INSTANTIATE_TEST_SUITE_P(Orders, EffectSortingTest,
                         ::testing::Values(
                             // -1: the canvas's layer, its order + 1; inner canvases add it to their own.
                             SortCase{"FitToCanvas", nullptr, -1, "UIWindow", 6, 8},
                             // -9999: the template's sorting is left alone.
                             SortCase{"KeepTemplate", nullptr, -9999, "Default", 3, 2},
                             // An order with layer -1 goes on "Top".
                             SortCase{"TopLayer", nullptr, 20, "Top", 20, 22},
                             SortCase{"LayerById", "UIWindow", 4, "UIWindow", 4, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectModuleTest, OrdersSetBeforeTheLoadApplyWhenItArrivesAndNeverPileUp) {
    UseTestRows();
    EffectModule& module = Module();
    const int uid = module.Show(16, nullptr); // slow, lives 0.5 s
    auto effect = module.Get(uid);
    // The template has not arrived, so the order has to be kept and applied to the object later.
    effect->SetOrder("UIWindow", 7);
    EXPECT_EQ(effect->effectObject(), nullptr);
    // One frame past the arrival is enough to see the order, and well inside the 0.5 s the effect
    // lives, so its object is still there.
    Frames(kSlowFrames + 1);
    Kelvo::SceneObject* fx = effect->effectObject();
    ASSERT_NE(fx, nullptr);
    auto* inner = fx->transform()->Find("Inner")->sceneObject()->GetComponent<Kelvo::Canvas>();
    EXPECT_EQ(fx->GetComponentInChildren<Kelvo::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(inner->sortingOrder, 9);
    // Set again: the template's own order plus the new one, not a sum of all.
    effect->SetOrder("UIWindow", 7);
    effect->SetOrder("UIWindow", 3);
    // The template's own 2 plus the latest 3 makes 5. Adding up all the calls would give 2 + 7 + 7
    // + 3 = 19, so the original order has to be remembered apart from the current one.
    EXPECT_EQ(inner->sortingOrder, 5);
}

} // namespace
} // namespace Framework::Testing
