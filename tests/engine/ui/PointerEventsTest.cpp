/*
 * Feeds injected pointer and touch input through whole engine frames and checks which events reach
 * which object, and in what order. Input is injected first and takes effect in the frame that
 * follows, so each step is an inject call and then Frame. Boxes A and B carry a Recorder that
 * appends to one shared log, and a test compares that log with the full expected sequence, so a
 * surplus event fails it just like a missing one.
 */
#include "UITestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Kelvo::Input;
using Kelvo::PointerEventData;

std::vector<std::string>& Log() {
    // The log outlives each test because it is a function-local static, so SetUp has to clear it
    // before the first frame.
    static std::vector<std::string> log;
    return log;
}

// Writes every event it receives as "<object>:<event>".
class Recorder final : public Kelvo::Component,
                       public Kelvo::IPointerEnterHandler,
                       public Kelvo::IPointerExitHandler,
                       public Kelvo::IPointerDownHandler,
                       public Kelvo::IPointerUpHandler,
                       public Kelvo::IPointerClickHandler,
                       public Kelvo::IBeginDragHandler,
                       public Kelvo::IDragHandler,
                       public Kelvo::IEndDragHandler,
                       public Kelvo::IDropHandler,
                       public Kelvo::IScrollHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }
    void OnScroll(PointerEventData&) override { Add("scroll"); }

private:
    // The name is that of the object receiving the event, which tells the two boxes apart in the
    // shared log.
    void Add(const char* event) { Log().push_back(name() + ":" + event); }
};

// Two 200 x 200 boxes side by side, A at x 100..300 and B at x 400..600, y 500..700.
class PointerEventsTest : public UITest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        Log().clear();
        canvas_ = MakeCanvas();
        canvas_->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
        Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
        a_ = Box("A", {200, 600});
        b_ = Box("B", {500, 600});
        Frame();
    }
    Kelvo::SceneObject* Box(const char* name, glm::vec2 centre) {
        auto* rect = MakeRect(canvas_->transform(), name, {0, 0}, {0, 0}, {200, 200}, centre);
        // The image gives the raycaster a graphic to hit; the Recorder alone has no area on the
        // screen.
        rect->sceneObject()->AddComponent<Kelvo::Image>();
        rect->sceneObject()->AddComponent<Recorder>();
        return rect->sceneObject();
    }
    static void Frame() { Kelvo::Engine::RunFrame(); }

    Kelvo::Canvas* canvas_ = nullptr;
    Kelvo::SceneObject* a_ = nullptr;
    Kelvo::SceneObject* b_ = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(PointerEventsTest, PressAndReleaseInPlaceIsAClick) {
    Input::InjectPointerMove({200, 600});
    Frame();
    Input::InjectPointerDown({200, 600});
    Frame();
    // The release is 5 pixels across and 3 up from the press, about 5.8 in all. That stays below
    // the drag threshold of 10, so it still counts as a click.
    Input::InjectPointerUp({205, 603});
    Frame();
    EXPECT_EQ(Log(), (Events{"A:enter", "A:down", "A:up", "A:click"}));
    EXPECT_TRUE(Kelvo::EventSystem::current()->IsPointerOverSceneObject());
}

TEST_F(PointerEventsTest, MovingPastTheThresholdDragsAndNeverClicks) {
    Input::InjectPointerDown({200, 600});
    Frame();
    Input::InjectPointerMove({205, 600}); // under the 10-pixel threshold: no drag yet
    Frame();
    Input::InjectPointerMove({215, 600});
    Frame();
    Input::InjectPointerMove({450, 600}); // over B now
    Frame();
    Input::InjectPointerUp({450, 600});
    Frame();
    // The move to x 215 is 15 pixels from the press, so beginDrag and the first drag arrive in the
    // same frame. The drag stays with A after the pointer has left it: B gets enter and drop,
    // while A gets up and endDrag. No move comes before the press, so the press itself has to
    // bring A's enter.
    EXPECT_EQ(Log(), (Events{"A:enter", "A:down", "A:beginDrag", "A:drag", "A:exit", "B:enter", "A:drag", "A:up",
                             "B:drop", "A:endDrag"}));
}

// What replays log: each click sent, once, to the object that takes it; a
// press let go over another object, or dragged off, is no click.
TEST_F(PointerEventsTest, ClickDeliveredSeesEachClickOnce) {
    std::vector<std::string> clicked;
    const int hook = Kelvo::EventSystem::clickDelivered().Add(
        [&](Kelvo::SceneObject& object) { clicked.push_back(object.name() + ":" + (Log().empty() ? "" : Log().back())); });
    // Each press: where it goes down, moves to, and is let go.
    struct Press {
        glm::vec2 down, moved, up;
    };
    // The first press stays on A. The second goes down on B and is dragged to A before the
    // release. The third stays on B until the release itself lands on A. Only the first may count
    // as a click.
    for (const Press& press : {Press{{200, 600}, {200, 600}, {200, 600}}, Press{{500, 600}, {200, 600}, {200, 600}},
                               Press{{500, 600}, {500, 600}, {200, 600}}}) {
        Input::InjectPointerDown(press.down);
        Frame();
        Input::InjectPointerMove(press.moved);
        Frame();
        Input::InjectPointerUp(press.up);
        Frame();
    }
    // The hook refers to the local vector, while the event it is attached to is static and
    // outlives the test, so it has to be removed before the vector goes out of scope.
    Kelvo::EventSystem::clickDelivered().Remove(hook);
    // Seen before A's own handler ran: the last event then was A's "up".
    EXPECT_EQ(clicked, (std::vector<std::string>{"A:A:up"}));
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "A:click"), 1);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "B:click"), 0);
}

TEST_F(PointerEventsTest, HoverEntersAndExitsAlongTheWay) {
    for (glm::vec2 at : {glm::vec2{50, 50}, {200, 600}, {210, 600}, {500, 600}, {700, 50}}) {
        Input::InjectPointerMove(at);
        Frame();
    }
    // The pointer visits empty space, A twice, B, and empty space again. The second stop inside A
    // adds nothing, and going straight from A to B sends the exit before the enter.
    EXPECT_EQ(Log(), (Events{"A:enter", "A:exit", "B:enter", "B:exit"}));
    EXPECT_FALSE(Kelvo::EventSystem::current()->IsPointerOverSceneObject());
}

TEST_F(PointerEventsTest, ATouchEntersOnPressAndExitsOnRelease) {
    Input::InjectTouch(7, Kelvo::TouchPhase::Began, {500, 600});
    Frame();
    EXPECT_TRUE(Kelvo::EventSystem::current()->IsPointerOverSceneObject());
    Input::InjectTouch(7, Kelvo::TouchPhase::Ended, {500, 600});
    Frame();
    // Unlike the mouse, a finger leaves no pointer behind: the exit follows right after the click,
    // although the position has not changed.
    EXPECT_EQ(Log(), (Events{"B:enter", "B:down", "B:up", "B:click", "B:exit"}));
    Frame();
    EXPECT_FALSE(Kelvo::EventSystem::current()->IsPointerOverSceneObject());
}

TEST_F(PointerEventsTest, ABlockingCanvasGroupStopsEverything) {
    a_->AddComponent<Kelvo::CanvasGroup>()->blocksRaycasts = false;
    Input::InjectPointerDown({200, 600});
    Frame();
    Input::InjectPointerUp({200, 600});
    Frame();
    // The group takes A out of the raycast, so not even enter is sent.
    EXPECT_TRUE(Log().empty());
}

TEST_F(PointerEventsTest, ButtonsClickOnlyWhileInteractable) {
    auto* button = a_->AddComponent<Kelvo::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A full press and release in place, with a frame after each so that the two are handled
    // separately.
    auto click = [] {
        Input::InjectPointerDown({200, 600});
        Frame();
        Input::InjectPointerUp({200, 600});
        Frame();
    };
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Kelvo::EventSystem::current()->currentSelectedSceneObject(), a_);
    button->interactable = false;
    click();
    EXPECT_EQ(clicks, 1);
    // The button is switched on again so that the next click can be refused only because of the
    // group. That group leaves blocksRaycasts alone; it is its interactable flag that must keep
    // the button from firing.
    button->interactable = true;
    a_->AddComponent<Kelvo::CanvasGroup>()->interactable = false;
    click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
