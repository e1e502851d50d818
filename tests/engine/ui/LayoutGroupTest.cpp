/*
 * Runs the horizontal, vertical and grid layout groups on one box and checks where they put its
 * children, then checks that layout work is done only when something has changed. A test adds
 * children and a group to the box, sets the group's fields directly and calls ForceUpdateCanvases,
 * which has to notice the changes and place the children. Results are measured from the box's
 * top-left corner, so expected values read like padding, spacing and cell offsets, whatever the
 * box's pivot or height.
 */
#include "UITestScene.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Kelvo::RectTransform;

// A 300 x 200 box (pivot at its centre) whose children the groups place.
class LayoutGroupTest : public UITest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        box_ = MakeRect(MakeCanvas()->transform(), "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200});
    }
    std::vector<RectTransform*> Children(int count, glm::vec2 size) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) children.push_back(MakeRect(box_->transform(), "Child", {0, 0}, {0, 0}, size));
        return children;
    }
    // A child's lower-left corner and size in the box's own space, from its top-left.
    static glm::vec4 Placed(const RectTransform& box, const RectTransform& child) {
        const glm::vec3 low = box.transform()->InverseTransformPoint(child.GetWorldCorners()[1]); // upper-left
        return {low.x - box.rect().x, box.rect().y + box.rect().height - low.y, child.width(), child.height()};
    }
    RectTransform* box_ = nullptr;
};

void ExpectPlaced(glm::vec4 actual, glm::vec4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << "width";
    EXPECT_NEAR(actual.w, expected.w, 1e-3f) << "height";
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesWidthAndAligns) {
    auto children = Children(3, {40, 30});
    auto* group = box_->sceneObject()->AddComponent<Kelvo::HorizontalLayoutGroup>();
    // The first two values are the horizontal padding and the last two the vertical, leaving an
    // inner area of 280 x 190.
    group->padding = {10, 10, 5, 5};
    group->spacing = 5;
    // Expanding: (300 - 20 - 10) / 3 = 90 each, full inner height.
    Kelvo::Canvas::ForceUpdateCanvases();
    ExpectPlaced(Placed(*box_, *children[0]), {10, 5, 90, 190});
    // The third child starts after the padding and two steps of width plus spacing: 10 + 2 * (90 +
    // 5) = 200.
    ExpectPlaced(Placed(*box_, *children[2]), {200, 5, 90, 190});
    // Sizes kept (the driven ones stay until changed), centred as a block.
    for (RectTransform* child : children) child->setSizeDelta({40, 30});
    // With control and expansion off, the group only positions the children. Their block is 3 * 40
    // + 2 * 5 = 130 wide, so its left edge is at 85, and (200 - 30) / 2 puts the top at 85 as
    // well.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = Kelvo::TextAnchor::MiddleCenter;
    Kelvo::Canvas::ForceUpdateCanvases();
    ExpectPlaced(Placed(*box_, *children[0]), {(300 - 130) / 2.0f, 85, 40, 30});
    // A layout element's preferred size under child control, no expansion.
    group->childControlWidth = true;
    children[1]->sceneObject()->AddComponent<Kelvo::LayoutElement>()->preferredWidth_ = 100;
    Kelvo::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(children[1]->width(), 100, 1e-3f);
    EXPECT_NEAR(children[0]->width(), 0, 1e-3f); // no opinion: zero
}

TEST_F(LayoutGroupTest, VerticalGroupWithFitterGrowsToItsRows) {
    auto children = Children(4, {0, 0});
    for (RectTransform* child : children) {
        child->sceneObject()->AddComponent<Kelvo::LayoutElement>()->preferredHeight_ = 50;
    }
    auto* group = box_->sceneObject()->AddComponent<Kelvo::VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {0, 0, 8, 8};
    // Without forced expansion each row keeps its preferred 50 even if the box is taller than the
    // rows need.
    group->childForceExpandHeight = false;
    box_->sceneObject()->AddComponent<Kelvo::ContentSizeFitter>()->verticalFit =
        Kelvo::ContentSizeFitter::FitMode::PreferredSize;
    Kelvo::Canvas::ForceUpdateCanvases();
    // This comes to 246, so the fitter has to enlarge the box from its initial height of 200.
    EXPECT_NEAR(box_->height(), 8 + 4 * 50 + 3 * 10 + 8, 1e-3f);
    // Each earlier row takes 50 plus a spacing of 10, so the last one starts at 8 + 180 = 188. Its
    // width of 300 comes from the group, since the children are created with size zero.
    ExpectPlaced(Placed(*box_, *children[3]), {0, 8 + 3 * 60, 300, 50});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromItsStartCorner) {
    struct Case {
        const char* name;
        Kelvo::GridLayoutGroup::Corner corner;
        Kelvo::GridLayoutGroup::Axis axis;
        glm::vec2 third; // top-left of child 2 from the box's top-left
    };
    const Case cases[] = {
        {"rows from upper left", Kelvo::GridLayoutGroup::Corner::UpperLeft, Kelvo::GridLayoutGroup::Axis::Horizontal, {0, 50}},
        {"rows from upper right", Kelvo::GridLayoutGroup::Corner::UpperRight, Kelvo::GridLayoutGroup::Axis::Horizontal, {110, 50}},
        {"columns from upper left", Kelvo::GridLayoutGroup::Corner::UpperLeft, Kelvo::GridLayoutGroup::Axis::Vertical, {110, 0}},
        {"rows from lower left", Kelvo::GridLayoutGroup::Corner::LowerLeft, Kelvo::GridLayoutGroup::Axis::Horizontal, {0, 0}},
    };
    auto children = Children(4, {10, 10});
    auto* grid = box_->sceneObject()->AddComponent<Kelvo::GridLayoutGroup>();
    grid->cellSize = {100, 40};
    grid->spacing = {10, 10};
    grid->constraint = Kelvo::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // One step between cells is 110 across and 50 down. Child 2 opens the second row at (0, 50),
    // or at (110, 50) when rows run from the right. Filled by columns, it heads the second column
    // at (110, 0). From the lower left, the first two children take the bottom row and child 2
    // lands in the top one at (0, 0).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        Kelvo::Canvas::ForceUpdateCanvases();
        ExpectPlaced(Placed(*box_, *children[2]), {c.third.x, c.third.y, 100, 40});
    }
    // Four children in two columns make two rows for each of the cases, so the height is 90
    // whichever corner the filling starts from.
    EXPECT_NEAR(grid->preferredHeight(), 2 * 40 + 10, 1e-3f);
}

// A fitter that counts the layout passes reaching it.
class CountingFitter final : public Kelvo::ContentSizeFitter {
public:
    // The base call must stay: it does the actual fitting, and without it the box would not follow
    // its rows.
    void SetLayoutVertical() override {
        ++passes;
        ContentSizeFitter::SetLayoutVertical();
    }
    int passes = 0;
};

// A column whose height follows its rows: each change below must be laid
// out at the next call, and once the layout holds still a call lays out
// nothing.
TEST_F(LayoutGroupTest, LaysOutWhatChangedAndNothingElse) {
    auto children = Children(3, {0, 0});
    std::vector<Kelvo::LayoutElement*> rows;
    for (RectTransform* child : children) {
        rows.push_back(child->sceneObject()->AddComponent<Kelvo::LayoutElement>());
        rows.back()->preferredHeight_ = 20;
    }
    auto* group = box_->sceneObject()->AddComponent<Kelvo::VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    auto* fitter = box_->sceneObject()->AddComponent<CountingFitter>();
    fitter->verticalFit = Kelvo::ContentSizeFitter::FitMode::PreferredSize;
    // Up to three calls are allowed for the layout to come to rest; the fourth is the one counted
    // and must not reach the fitter.
    const auto settle = [&] {
        for (int call = 0; call < 3; ++call) Kelvo::Canvas::ForceUpdateCanvases();
        fitter->passes = 0;
        Kelvo::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(fitter->passes, 0) << "laid out with nothing changed";
    };
    settle();
    EXPECT_NEAR(box_->height(), 60, 1e-3f);

    struct Case {
        const char* name;
        std::function<void()> change;
        float height; // of the box once laid out
    };
    // The cases build on each other, so their order matters. The rows 20, 50 and 20 give 90; two
    // gaps of 5 make 100; hiding the last row takes away 20 and a gap, leaving 75; a new row of 10
    // with its gap brings back 90. The remaining cases disturb values that the layout sets itself,
    // so the height must return to 90.
    const Case cases[] = {
        {"a row's size changed in place", [&] { rows[1]->preferredHeight_ = 50; }, 90},
        {"the group's spacing changed in place", [&] { group->spacing = 5; }, 100},
        {"a row hidden", [&] { children[2]->sceneObject()->SetActive(false); }, 75},
        {"a row added", [&] {
             auto* added = MakeRect(box_->transform(), "Added", {0, 0}, {0, 0}, {0, 0});
             added->sceneObject()->AddComponent<Kelvo::LayoutElement>()->preferredHeight_ = 10;
         }, 90},
        {"a row moved by hand", [&] { children[0]->setAnchoredPosition({33, 44}); }, 90},
        {"a row's transform moved", [&] { children[0]->transform()->setLocalPosition({1, 2, 0}); }, 90},
        {"the box resized by hand", [&] { box_->setSizeDelta({300, 500}); }, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the change as the reference. No case alters the first row's own size, and
        // its place is measured from the box's top, so it must come out the same even when the
        // box's height differs.
        const glm::vec4 first = Placed(*box_, *children[0]);
        fitter->passes = 0;
        c.change();
        Kelvo::Canvas::ForceUpdateCanvases();
        EXPECT_GT(fitter->passes, 0);
        EXPECT_NEAR(box_->height(), c.height, 1e-3f);
        ExpectPlaced(Placed(*box_, *children[0]), first); // put back where the group places it
        settle();
    }
}

} // namespace
