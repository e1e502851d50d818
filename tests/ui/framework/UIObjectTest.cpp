// UI objects, rows and outlet tables: binding, look-ups, visibility by
// scale, row cloning that keeps the local placement, and OutletObjects.
#include "tests/support/ErrorLines.h"
#include "tests/ui/framework/UIRig.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/BaseItem.h"
#include "ui/framework/OutletObjects.h"
#include "ui/framework/UIOutlet.h"

#include <gtest/gtest.h>

namespace Framework::Testing {
namespace {

using ::Testing::ErrorLines;

// The three plain overrides do nothing but record their own name, and none of the four calls a
// base version, so hooks ends up holding the exact order in which binding ran them.
class RowItem : public BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", RowItem)
    std::vector<std::string> hooks;
    Kelvo::Text* title = nullptr;

protected:
    // The title is looked up inside the hook itself, so the outlet table must already answer Get
    // when this runs. The clone test relies on it by checking that title is set.
    void InitializeComponent() override {
        hooks.push_back("InitializeComponent");
        title = Get<Kelvo::Text>("txt_title");
    }
    void Initialize() override { hooks.push_back("Initialize"); }
    void InitializeSkin() override { hooks.push_back("InitializeSkin"); }
    void SetUp() override { hooks.push_back("SetUp"); }
};

class UIObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        Kelvo::UIComponents::Register();
        parent = Kelvo::SceneObject::Create("List");
        parent->AddComponent<Kelvo::RectTransform>();
        // A parent scale of 2 makes local and world placement differ. The clone keeps (30, 40)
        // only if it is placed by local values; keeping its world position would give other local
        // numbers.
        parent->transform()->setLocalScale(glm::vec3(2.0f));
        // The extra entry starts with a comma because it is spliced in after the first outlet. Its
        // path names a child the template does not have, so the name is known but leads to no
        // object.
        source = ScreenTemplate("Row", R"(, { "Name": "lost", "Object": "no/such/child" })");
        prefab = Kelvo::Object::Instantiate(*source);
        prefab->setName("Row");
        prefab->GetComponent<Kelvo::RectTransform>()->setAnchoredPosition({30, 40});
        prefab->transform()->setLocalScale({0.5f, 0.5f, 1});
    }
    void TearDown() override { Kelvo::Engine::Reset(); }

    Kelvo::SceneObject* parent = nullptr;
    Kelvo::SceneObject* prefab = nullptr;
    std::shared_ptr<const Kelvo::Template> source;
};

TEST_F(UIObjectTest, RowCloneKeepsItsLocalPlacementAndHasRunItsHooks) {
    RowItem row;
    EXPECT_EQ(row.UIPath(), "MainMenu/RowItem");
    row.Instantiate(*prefab, parent->transform());
    ASSERT_TRUE(row.gameObject);
    EXPECT_EQ(row.gameObject->parent(), parent);
    EXPECT_EQ(row.gameObject->GetComponent<Kelvo::RectTransform>()->anchoredPosition(), glm::vec2(30, 40));
    EXPECT_EQ(row.gameObject->transform()->localScale(), glm::vec3(1.0f)) << "binding normalises the scale";
    EXPECT_EQ(row.hooks, (std::vector<std::string>{"InitializeComponent", "Initialize", "InitializeSkin", "SetUp"}));
    ASSERT_NE(row.title, nullptr);
    EXPECT_EQ(row.title->sceneObject()->parent(), row.gameObject.get());
    // The raw pointer is taken before Dispose, since row.gameObject is empty afterwards. No frame
    // runs in between, so the object can still be asked whether its destruction was requested.
    Kelvo::SceneObject* clone = row.gameObject.get();
    row.Dispose();
    EXPECT_TRUE(clone->destroyRequested());
    EXPECT_FALSE(row.gameObject);
    EXPECT_TRUE(row.IsDispose());
}

TEST_F(UIObjectTest, LookupsLogUnknownNamesAndGiveNull) {
    RowItem row;
    // This binds the given object itself instead of a clone, which is why the visibility test can
    // check prefab directly.
    row.InstantiateNoNewItem(prefab);
    // Capture starts after binding, so a line logged while the row was being bound does not count
    // in the empty check below.
    ErrorLines errors;
    EXPECT_EQ(row.Get("lost"), nullptr) << "an entry whose object is not there";
    EXPECT_TRUE(errors.lines.empty()) << "a known name logs nothing";
    EXPECT_EQ(row.Get<Kelvo::Image>("txt_title"), nullptr) << "no such component";
    EXPECT_EQ(row.Get("txt_other"), nullptr);
    EXPECT_TRUE(errors.Contains("未找到SceneObject对象,请在UIOutlet中设置:txt_other"));
    EXPECT_NE(row.GetComponen<Kelvo::Text>("txt_title"), nullptr) << "no parent: under the object itself";
    EXPECT_EQ(row.GetComponen<Kelvo::Text>("nowhere", parent), nullptr);
    EXPECT_TRUE(errors.Contains("父对象[List],子路径[nowhere]下未找到["));
}

TEST_F(UIObjectTest, VisibilityIsByScaleAndAskedForBeforeBindingSticks) {
    RowItem row;
    // Nothing is bound yet, so the row has to remember the request and apply it on binding: prefab
    // goes from 0.5 to 0, not to the usual 1.
    row.SetVisible(false);
    row.InstantiateNoNewItem(prefab);
    EXPECT_EQ(prefab->transform()->localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(prefab->activeSelf());
    row.SetVisible(true);
    // Showing again gives scale 1, not the 0.5 the prefab had before it was bound.
    EXPECT_EQ(prefab->transform()->localScale(), glm::vec3(1.0f));
    row.HideAllObject();
    EXPECT_EQ(row.Get("txt_title")->transform()->localScale(), glm::vec3(0.0f));
    row.ShowObject({row.Get("txt_title")});
    EXPECT_EQ(row.Get("txt_title")->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(UIObjectTest, OutletObjectsWarnsForAnObjectWithoutOutlets) {
    std::vector<std::string> warnings;
    const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view line) {
        if (level == Kelvo::LogLevel::Warning) warnings.emplace_back(line);
    });
    Kelvo::SceneObject* bare = Kelvo::SceneObject::Create("Bare");
    OutletObjects none(bare);
    EXPECT_EQ(none.GetSceneObject("btn"), nullptr);
    OutletObjects outlets(prefab);
    EXPECT_NE(outlets.GetComponen<Kelvo::Text>("txt_title"), nullptr);
    outlets.Dispose();
    EXPECT_EQ(outlets.GetSceneObject("txt_title"), nullptr);
    // The listener holds a reference to the local warnings, and a failing ASSERT returns from the
    // test at once, so it is removed before the first ASSERT.
    Kelvo::Log::RemoveListener(listener);
    // The count also shows that the successful look-up of txt_title warned of nothing. The first
    // two lines are matched by text, the third only by the count.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("[Bare]对象未挂载Outlet组件"), std::string::npos);
    EXPECT_NE(warnings[1].find("在[Bare]未找到SceneObject对象,请在UIOutlet中设置:btn"), std::string::npos);
}

} // namespace
} // namespace Framework::Testing
