// Nested canvases sorted above their parent, and the covering background.
#include "engine/core/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/UIUtils.h"
#include "ui/widgets/RelativeUICanvas.h"
#include "ui/widgets/UIBGScaler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Framework;

namespace {

class CanvasHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { Kelvo::Engine::Reset(); }
    void TearDown() override {
        Kelvo::Engine::Reset();
        // The screen size is global and the background test changes it.
        Kelvo::Screen::Reset();
    }
    static Kelvo::SceneObject* RootCanvas() {
        auto* root = Kelvo::SceneObject::Create("GFUICanvas");
        root->AddComponent<Kelvo::Canvas>();
        return root;
    }
};

TEST_F(CanvasHelpersTest, NestedCanvasFollowsItsWindow) {
    auto* window = RootCanvas();
    auto* windowCanvas = window->GetComponent<Kelvo::Canvas>();
    // The nested canvas is expected at the window's order plus the offset: 100 + 5 = 105.
    windowCanvas->sortingOrder = 100;
    windowCanvas->setSortingLayerName("UIWindow");
    auto* effect = Kelvo::SceneObject::Create("obj_effect", window->transform());
    effect->AddComponent<Kelvo::RectTransform>();
    auto* relative = effect->AddComponent<RelativeUICanvas>();
    relative->offset = 5;
    // Asks for a raycaster next to the nested canvas. The test adds neither of the two: both have
    // to come from the component once a frame has run.
    relative->addGraRay = true;
    Kelvo::Engine::RunFrame();
    auto* own = effect->GetComponent<Kelvo::Canvas>();
    // The checks below read through this pointer, so the test stops here when no canvas was made.
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 105);
    EXPECT_EQ(own->sortingLayerID, windowCanvas->sortingLayerID);
    EXPECT_NE(effect->GetComponent<Kelvo::GraphicRaycaster>(), nullptr);

    windowCanvas->sortingOrder = 300; // the UI module renumbers the window
    Kelvo::Engine::RunFrame();
    // The offset is added to the window's new order, not to the old sum: 300 + 5 = 305. The order
    // is therefore followed after the first frame too.
    EXPECT_EQ(own->sortingOrder, 305);
}

TEST_F(CanvasHelpersTest, BackgroundCoversTheCanvasCentred) {
    struct Case {
        const char* name;
        int width, height;
        glm::vec2 picture, expected;
    };
    // The picture keeps its shape and grows by the larger of the two ratios, so no edge stays
    // bare. For 2048 x 1024 on 1080 x 1920 the ratios are about 0.53 and 1.875. The second wins
    // and gives 3840 x 1920, with the extra width running past the sides.
    const Case cases[] = {
        {"portrait canvas, square picture", 1080, 1920, {2048, 2048}, {1920, 1920}},
        {"landscape canvas, square picture", 1920, 1080, {2048, 2048}, {1920, 1920}},
        {"portrait canvas, wide picture", 1080, 1920, {2048, 1024}, {3840, 1920}},
        {"landscape canvas, tall picture", 1920, 1080, {1000, 3000}, {1920, 5760}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the last row's scene, so only one canvas and one background exist when the frame
        // runs.
        Kelvo::Engine::Reset();
        Kelvo::Screen::SetSize(c.width, c.height);
        auto* root = RootCanvas();
        auto* background = Kelvo::SceneObject::Create("img_bg", root->transform());
        background->AddComponent<Kelvo::Image>();
        auto* scaler = background->AddComponent<UIBGScaler>();
        // The Image has no sprite here, so the picture's size comes from this field alone.
        scaler->textureOriginSize = c.picture;
        Kelvo::Engine::RunFrame();
        const auto* rect = background->GetComponent<Kelvo::RectTransform>();
        EXPECT_EQ(rect->rect().size(), c.expected);
        // Centred on the display, not put at its corner.
        const glm::vec3 at = background->transform()->position();
        // On a 1080 x 1920 screen the centre is (540, 960). Half a pixel is allowed for rounding.
        EXPECT_NEAR(at.x, c.width / 2.0f, 0.5f);
        EXPECT_NEAR(at.y, c.height / 2.0f, 0.5f);
    }
}

// A list row as RefreshList sees it.
struct Row {
    // RefreshList is a template and reaches the object it shows or hides through this member, so
    // the name is part of the contract.
    Kelvo::ObjectRef<Kelvo::SceneObject> gameObject;
    std::string shown;
};

TEST_F(CanvasHelpersTest, RefreshListReusesRowsAndAsksForMore) {
    struct Case {
        const char* name;
        int rows;
        std::vector<std::string> data;
        bool bind;
        std::vector<bool> active;
        std::vector<std::string> created;
    };
    // Rows are filled from the front. Rows beyond the data are hidden, and data beyond the rows
    // goes to the create callback in order: with 2 rows and 4 entries, "c" and "d" are asked for.
    const Case cases[] = {
        {"5 rows, 3 entries", 5, {"a", "b", "c"}, true, {true, true, true, false, false}, {}},
        {"2 rows, 4 entries", 2, {"a", "b", "c", "d"}, true, {true, true}, {"c", "d"}},
        {"no bind still shows and hides", 3, {"a"}, false, {true, false, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sized up front, because rows holds pointers into it and growing it later would leave
        // them dangling.
        std::vector<Row> storage(static_cast<std::size_t>(c.rows));
        std::vector<Row*> rows;
        for (auto& row : storage) {
            row.gameObject = Kelvo::SceneObject::Create("item");
            rows.push_back(&row);
        }
        std::vector<std::string> created;
        // Stays empty when the case has no bind. RefreshList has to accept that and still set
        // which rows are active.
        std::function<void(Row*, const std::string&)> bind;
        if (c.bind) bind = [](Row* row, const std::string& entry) { row->shown = entry; };
        UIUtils::RefreshList<Row, std::string>(rows, c.data, bind,
                                               [&](const std::string& entry) { created.push_back(entry); });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->gameObject->activeSelf(), c.active[i]) << i;
            // The active check also keeps the index in range: with 5 rows and 3 entries, rows 3
            // and 4 have no data to compare with.
            if (c.bind && c.active[i]) {
                EXPECT_EQ(rows[i]->shown, c.data[i]);
            }
        }
        EXPECT_EQ(created, c.created);
    }
}

} // namespace
