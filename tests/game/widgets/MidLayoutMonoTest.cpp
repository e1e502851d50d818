/*
 * Checks how MidLayoutMono shares out space among the children of a container, by comparing exact
 * positions and sizes. Make builds the scene, a test sets the fields of the layout, and
 * ResetLayOut then does the work in one call, with no frame run. A container of fixed size solves
 * for either the gap or the item size, while a free one takes its own size from its children.
 * Switched-off children take no part in the sums.
 */
#include "game/widgets/MidLayoutMono.h"

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using UtilityMono::LayDir;
using UtilityMono::MidLayoutMono;

// The items stand in creation order, the switched-on ones first, so with three active children
// items[3] is the first inactive one.
struct Layout {
    MidLayoutMono* mono = nullptr;
    Kelvo::RectTransform* box = nullptr;
    std::vector<Kelvo::RectTransform*> items;
};

// A container of the given size (a child of a 1000 x 1000 root) with `active`
// children switched on and `inactive` more switched off.
Layout Make(glm::vec2 size, int active, int inactive = 0) {
    Kelvo::SceneObject* root = Kelvo::SceneObject::Create("root");
    root->AddComponent<Kelvo::RectTransform>()->SetRootSize({1000, 1000});
    Kelvo::SceneObject* box = Kelvo::SceneObject::Create("objCoin", root->transform());
    Layout layout;
    layout.box = box->AddComponent<Kelvo::RectTransform>();
    layout.box->setSizeDelta(size);
    for (int i = 0; i < active + inactive; ++i) {
        Kelvo::SceneObject* child = Kelvo::SceneObject::Create("item", box->transform());
        auto* rect = child->AddComponent<Kelvo::RectTransform>();
        rect->setSizeDelta({40, 40});
        if (i >= active) child->SetActive(false);
        layout.items.push_back(rect);
    }
    // The layout component goes on last, when the container has its size and its children.
    layout.mono = box->AddComponent<MidLayoutMono>();
    return layout;
}

class MidLayoutMonoTest : public ::testing::Test {
protected:
    void TearDown() override { Kelvo::Engine::Reset(); }
};

TEST_F(MidLayoutMonoTest, AFixedColumnSpreadsItsGapsOverTheHeight) {
    Layout l = Make({200, 500}, 3, 1);
    l.mono->layDir = LayDir::Ver;
    l.mono->topGap = l.mono->downGap = 20;
    l.mono->perItemH = 100;
    l.mono->ResetLayOut();
    // The gap is what the items and margins leave over, shared between neighbours: (500 - 20 - 20
    // - 3 * 100) / 2 = 80. Counting the switched-off child as a fourth would give 20.
    EXPECT_FLOAT_EQ(l.mono->verGap, 80);
    // Positions count down from the top edge: the first lies at the top gap, and each next one is
    // an item plus a gap lower, 100 + 80 = 180.
    const float ys[] = {-20, -200, -380};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(l.items[i]->anchoredPosition().y, ys[i]);
        EXPECT_FLOAT_EQ(l.items[i]->height(), 100);
        EXPECT_EQ(l.items[i]->anchorMin(), glm::vec2(0.5f, 1.0f));
    }
    EXPECT_FLOAT_EQ(l.items[3]->height(), 40); // switched off: left alone
}

TEST_F(MidLayoutMonoTest, AFixedColumnCanFitItsItemHeightInstead) {
    Layout l = Make({200, 500}, 4);
    l.mono->layDir = LayDir::Ver;
    l.mono->isFitItemH = true;
    l.mono->topGap = l.mono->downGap = 20;
    l.mono->verGap = 10;
    l.mono->ResetLayOut();
    // Here the gap is given and the height is solved: (500 - 20 - 20 - 3 * 10) / 4 = 107.5.
    EXPECT_FLOAT_EQ(l.mono->perItemH, 107.5f);
    EXPECT_FLOAT_EQ(l.mono->verGap, 10);
}

TEST_F(MidLayoutMonoTest, AFreeRowSizesTheContainerToItsChildren) {
    Layout l = Make({10, 60}, 3);
    l.mono->IsContentFix = false;
    l.mono->perItemW = 50;
    l.mono->horGap = 10;
    l.mono->leftGap = l.mono->rightGap = 5;
    l.mono->ResetLayOut();
    // Two margins, three items and the two gaps between them: 5 + 3 * 50 + 2 * 10 + 5 = 180. The
    // container's starting width of 10 plays no part.
    EXPECT_FLOAT_EQ(l.mono->contentW, 180);
    EXPECT_FLOAT_EQ(l.box->width(), 180);
    EXPECT_FLOAT_EQ(l.items[2]->anchoredPosition().x, 5 + 60 * 2);
}

TEST_F(MidLayoutMonoTest, ASingleChildOfAFixedColumnKeepsTheGap) {
    Layout l = Make({200, 500}, 1);
    l.mono->layDir = LayDir::Ver;
    l.mono->topGap = 30;
    l.mono->perItemH = 100;
    l.mono->verGap = 7;
    // One item has no neighbour, so sharing the space over count - 1 gaps would divide by zero.
    // The given gap has to stay as it was.
    l.mono->ResetLayOut();
    EXPECT_FLOAT_EQ(l.mono->verGap, 7);
    EXPECT_FLOAT_EQ(l.items[0]->anchoredPosition().y, -30);
}

} // namespace
