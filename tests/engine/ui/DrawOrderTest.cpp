/*
 * Checks that drawing and raycasting agree on which graphic lies on top. Each test builds a tree
 * of canvases and full-size images, then reads either the draw list, which runs from back to
 * front, or the raycast hits, which run from front to back. The sorting layers are shared by the
 * whole process, so the test that defines an extra one sets the plain list again at its end.
 */
#include "UITestScene.h"

#include "engine/render/SortingLayer.h"
#include "engine/ui/core/UIDrawList.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kelvo::Canvas;
using Kelvo::Image;

// Every graphic is a full-screen image, so each raycast hits all of them.
class DrawOrderTest : public UITest::UIScene {
protected:
    Image* AddImage(Kelvo::Transform* parent, const char* name) {
        auto* rect = MakeRect(parent, name, {0, 0}, {1, 1}, {0, 0});
        return rect->sceneObject()->AddComponent<Image>();
    }
    // Gives the nested canvas a raycaster of its own, without which its images would be drawn but
    // not hit. The order and layer passed in count only when overrideSorting is true.
    Canvas* Nested(Kelvo::Transform* parent, const char* name, bool overrideSorting, int order,
                   const char* layer = "Default") {
        auto* rect = MakeRect(parent, name, {0, 0}, {1, 1}, {0, 0});
        auto* canvas = rect->sceneObject()->AddComponent<Canvas>();
        canvas->overrideSorting = overrideSorting;
        canvas->sortingOrder = order;
        canvas->setSortingLayerName(layer);
        rect->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
        return canvas;
    }
    static std::vector<std::string> Names(const std::vector<Kelvo::UIDrawItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.graphic->name());
        return names;
    }
};

TEST_F(DrawOrderTest, SortingLayersOrdersAndNestingDecideTheOrder) {
    // The position in this list ranks the layers, so whatever is on UIWindow is drawn after
    // everything on Default.
    Kelvo::SortingLayer::Define({"Default", "UIWindow"});
    Canvas* a = MakeCanvas("A");
    a->sortingOrder = 0;
    a->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
    AddImage(a->transform(), "a1");
    Canvas* window = Nested(a->transform(), "Window", true, 5);
    AddImage(window->transform(), "w1");
    Canvas* inline_ = Nested(a->transform(), "Inline", false, 99); // its order is not used
    AddImage(inline_->transform(), "i1");
    AddImage(a->transform(), "a2");
    Canvas* top = Nested(a->transform(), "Top", true, -10, "UIWindow"); // a later layer beats any order
    AddImage(top->transform(), "t1");
    Canvas* b = MakeCanvas("B");
    b->sortingOrder = 2;
    b->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
    AddImage(b->transform(), "b1");
    Canvas* tie = Nested(b->transform(), "Tie", true, 2); // same order as its parent: after it
    AddImage(tie->transform(), "tie1");
    Canvas::ForceUpdateCanvases();

    const std::vector<std::string> drawn = Names(Kelvo::UIDrawList::Build(nullptr));
    // Sorted by layer, then order: A has order 0, B and Tie have 2, Window has 5, and Top comes
    // last on its later layer in spite of its -10. Inline does not override sorting, so i1 stays
    // at its place in the tree between a1 and a2.
    const std::vector<std::string> expected = {"a1", "i1", "a2", "b1", "tie1", "w1", "t1"};
    EXPECT_EQ(drawn, expected);

    // Raycasts see the same order backwards: what is drawn last is hit first.
    Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    Kelvo::PointerEventData pointer;
    pointer.position = {360, 640};
    std::vector<Kelvo::RaycastResult> hits;
    Kelvo::EventSystem::current()->RaycastAll(pointer, hits);
    std::vector<std::string> hitNames;
    for (const auto& hit : hits) hitNames.push_back(hit.gameObject->name());
    EXPECT_EQ(hitNames, (std::vector<std::string>{"t1", "w1", "tie1", "b1", "a2", "i1", "a1"}));

    // A nested canvas without a raycaster of its own is not hit (its graphics belong to it).
    Kelvo::Object::DestroyImmediate(window->GetComponent<Kelvo::GraphicRaycaster>());
    // The vector still holds the seven earlier hits; six are expected, so RaycastAll has to
    // replace the list and not append to it. With w1 gone, tie1 moves up to index 1, right behind
    // t1.
    Kelvo::EventSystem::current()->RaycastAll(pointer, hits);
    EXPECT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[1].gameObject->name(), "tie1");
    Kelvo::SortingLayer::Define({"Default"});
}

TEST_F(DrawOrderTest, RaycastsSkipNonTargetsHiddenObjectsAndBlockingGroups) {
    Canvas* canvas = MakeCanvas();
    canvas->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
    Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    Image* back = AddImage(canvas->transform(), "Back");
    Image* front = AddImage(canvas->transform(), "Front");
    Canvas::ForceUpdateCanvases();
    Kelvo::PointerEventData pointer;
    pointer.position = {10, 10};
    // Each call starts with an empty list and asks again, so a change to a flag must take effect
    // without another canvas update.
    auto first = [&] {
        std::vector<Kelvo::RaycastResult> hits;
        Kelvo::EventSystem::current()->RaycastAll(pointer, hits);
        return hits.empty() ? std::string("none") : hits.front().gameObject->name();
    };
    EXPECT_EQ(first(), "Front");
    // An image that is no raycast target lets the pointer through to the one behind it, as does an
    // inactive object below.
    front->raycastTarget = false;
    EXPECT_EQ(first(), "Back");
    front->raycastTarget = true;
    front->sceneObject()->SetActive(false);
    EXPECT_EQ(first(), "Back");
    front->sceneObject()->SetActive(true);
    auto* group = canvas->sceneObject()->AddComponent<Kelvo::CanvasGroup>();
    // The group sits on the canvas object, so it takes both images out of the raycast at once.
    group->blocksRaycasts = false;
    EXPECT_EQ(first(), "none");
    // A group that ignores its parents lets its own subtree be hit again.
    auto* own = back->sceneObject()->AddComponent<Kelvo::CanvasGroup>();
    // Only Back gets a group of its own. Front still follows the canvas's group and stays out of
    // reach, although it is drawn above Back.
    own->ignoreParentGroups = true;
    EXPECT_EQ(first(), "Back");
}

} // namespace
