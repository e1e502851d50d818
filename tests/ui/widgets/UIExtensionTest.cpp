// Listener helpers: object slots replace, button and value-change forms add,
// the button form sends "GF_UIButtonClick"; drags swallow their own click;
// arrow keys reach the selected object's move slot.
#include "framework/event/GlobalEventType.h"
#include "framework/event/MsgDispatcher.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/widgets/UIExtension.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Framework;

namespace {

// Events are sent to one object, and the slots append to calls, so a test compares both which
// slots ran and in what order.
class UIExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Engine::Reset();
        object = Kelvo::SceneObject::Create("btn_test");
    }
    void TearDown() override {
        // The handler captures the fixture. Left registered, it would be called on a destroyed
        // test by a later button click. Tests that never registered it pass through here too.
        MsgDispatcher::RemoveEventListener(GlobalEventType::GF_UIButtonClick, clickHandler);
        Kelvo::Engine::Reset();
    }
    // Events go through ExecuteEvents, so they reach the handlers that the helpers put on the
    // object and not one chosen by the test.
    template <class Handler, class Fn> void Send(Fn fn) {
        Kelvo::ExecuteEvents::Execute<Handler>(object, [&](Handler& handler) { fn(handler, data); });
    }
    void Click() {
        Send<Kelvo::IPointerClickHandler>([](auto& h, auto& d) { h.OnPointerClick(d); });
    }

    Kelvo::SceneObject* object = nullptr;
    Kelvo::PointerEventData data;
    std::vector<std::string> calls;
    // Kept as a member so that TearDown can hand the dispatcher the same handler that was
    // registered.
    MsgDispatcher::EventHandler clickHandler;
};

// A second AddClick on an object overwrites the click slot, so "first" is never recorded. AddEnter
// fills another slot of the same EventListener, hence the count of one.
TEST_F(UIExtensionTest, ObjectFormReplacesAndSlotsShareOneListener) {
    UIExtension::AddClick(object, [this] { calls.push_back("first"); });
    UIExtension::AddClick(object, [this] { calls.push_back("second"); });
    UIExtension::AddEnter(object, [this] { calls.push_back("enter"); });
    Click();
    Send<Kelvo::IPointerEnterHandler>([](auto& h, auto& d) { h.OnPointerEnter(d); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "enter"}));
    EXPECT_EQ(object->GetComponents<EventListener>().size(), 1u);
}

TEST_F(UIExtensionTest, ArrowKeysMoveTheSelectedObjectOnly) {
    auto* system = Kelvo::SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    std::vector<std::pair<Kelvo::MoveDirection, glm::vec2>> moves;
    EventListener::Get(object)->onMove = [&](Kelvo::AxisEventData& move) { moves.emplace_back(move.moveDir, move.moveVector); };
    // A press held for a few frames, as a player's.
    const auto press = [](Kelvo::KeyCode key) {
        Kelvo::Input::InjectKeyDown(key);
        for (int frame = 0; frame < 3; ++frame) Kelvo::Engine::RunFrame(); // held: one move only
        // The release gets a frame of its own. Without it the next press could look like the same
        // key still held and produce no move.
        Kelvo::Input::InjectKeyUp(key);
        Kelvo::Engine::RunFrame();
    };
    // The move slot is already filled at this point, so the missing selection is the only thing
    // that keeps it quiet.
    press(Kelvo::KeyCode::LeftArrow);
    EXPECT_TRUE(moves.empty()) << "nothing selected";
    system->SetSelectedSceneObject(object);
    struct Case {
        Kelvo::KeyCode key;
        Kelvo::MoveDirection dir;
        glm::vec2 vector;
    };
    const Case cases[] = {{Kelvo::KeyCode::LeftArrow, Kelvo::MoveDirection::Left, {-1, 0}},
                          {Kelvo::KeyCode::UpArrow, Kelvo::MoveDirection::Up, {0, 1}},
                          {Kelvo::KeyCode::RightArrow, Kelvo::MoveDirection::Right, {1, 0}},
                          {Kelvo::KeyCode::DownArrow, Kelvo::MoveDirection::Down, {0, -1}}};
    for (const Case& c : cases) {
        // The list is emptied per key, so a size of 1 means one move over all three held frames.
        moves.clear();
        press(c.key);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].first, c.dir);
        EXPECT_EQ(moves[0].second, c.vector);
    }
    // A handler that uses the frame's keys (a focused input field) keeps them.
    EventListener::Get(object)->onUpdateSelect = [](Kelvo::BaseEventData& data) { data.Use(); };
    moves.clear();
    // The object is still selected, so this press would give an Up move as before, had the update
    // slot not used the event.
    press(Kelvo::KeyCode::UpArrow);
    EXPECT_TRUE(moves.empty());
}

TEST_F(UIExtensionTest, ButtonFormAddsAndSendsAfterEachAction) {
    auto* button = object->AddComponent<Kelvo::Button>();
    // Each AddClick on a button adds a listener that runs its action and then sends the event. Two
    // actions therefore give a, event, b, event, and one click sends the event twice.
    clickHandler = [this, button](const EventArgs* args) {
        // ASSERT returns from this lambda only, which must return void for that; the test itself
        // goes on.
        ASSERT_NE(args, nullptr);
        ASSERT_EQ(args->size(), 1u);
        // An argument of another type gives a null pointer, which is recorded as a wrong argument
        // and not dereferenced.
        const auto* sent = (*args)[0].TryGet<Kelvo::Button*>();
        calls.push_back(sent && *sent == button ? "event" : "event(wrong arg)");
    };
    MsgDispatcher::AddEventListener(GlobalEventType::GF_UIButtonClick, clickHandler);
    UIExtension::AddClick(button, [this] { calls.push_back("a"); });
    UIExtension::AddClick(button, [this] { calls.push_back("b"); });
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "event", "b", "event"}));
}

TEST_F(UIExtensionTest, ValuesAreCapturedWhenBound) {
    int level = 3;
    std::string name = "row";
    // The action takes its values by copy. Both variables are changed after the binding, so a call
    // that read them late would give "changed9" and not "row3".
    UIExtension::AddClick(object, std::function<void(int, std::string)>([this](int n, std::string s) {
                              calls.push_back(s + std::to_string(n));
                          }),
                          level, name);
    level = 9;
    name = "changed";
    Click();
    EXPECT_EQ(calls, std::vector<std::string>{"row3"});
}

TEST_F(UIExtensionTest, ArgFormPassesArgAndEvent) {
    // The form works on a component that is not a Button; a Toggle stands in for any such one.
    auto* component = object->AddComponent<Kelvo::Toggle>();
    data.position = {12, 34};
    UIExtension::AddClick(
        component,
        [this](const AnyValue& arg, Kelvo::PointerEventData& event) {
            // The x position is cast to int so that the text is "12", where a float would give
            // "12.000000".
            calls.push_back(arg.ToString() + "@" + std::to_string(static_cast<int>(event.position.x)));
        },
        AnyValue(7));
    Click();
    // Fatal because back() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "7@12");
}

TEST_F(UIExtensionTest, DragSwallowsItsOwnClick) {
    // The value 5 is there only to be cleared: AddDragEnd reaches the same listener and resets its
    // arg to null.
    auto* drag = DragEventListener::Get(object, AnyValue(5));
    drag->onClick = [this](Kelvo::PointerEventData&) { calls.push_back("click"); };
    UIExtension::AddDragEnd(object, [this] { calls.push_back("end"); });
    EXPECT_TRUE(drag->arg.IsNull()) << "AddDragEnd clears the value";

    struct Step {
        const char* event;
        std::vector<std::string> expected;
    };
    // The rows share one listener, so each depends on the state left by those before it. After a
    // begin the click is swallowed; an end lifts that, and so does a drop without an end. The drop
    // itself records nothing, as its slot is not set.
    const Step steps[] = {{"click", {"click"}}, {"begin", {}}, {"click", {}},      {"end", {"end"}},
                          {"click", {"click"}}, {"begin", {}}, {"drop", {}},       {"click", {"click"}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.event);
        calls.clear();
        // A std::string makes the comparisons below compare text; two const char* would compare
        // addresses.
        const std::string e = step.event;
        if (e == "click") drag->OnPointerClick(data);
        if (e == "begin") drag->OnBeginDrag(data);
        if (e == "end") drag->OnEndDrag(data);
        if (e == "drop") drag->OnDrop(data);
        EXPECT_EQ(calls, step.expected);
    }
}

TEST_F(UIExtensionTest, ToggleChangePassesTheToggle) {
    auto* toggle = object->AddComponent<Kelvo::Toggle>();
    Kelvo::Toggle* seen = nullptr;
    // Value-change listeners add up: this one and the next both run on the single click.
    UIExtension::AddChange(toggle, [&](bool, Kelvo::Toggle* which) { seen = which; });
    UIExtension::AddChange(toggle, [this](bool on, Kelvo::Toggle*) { calls.push_back(on ? "on" : "off"); });
    // The starting state is read, not assumed, and the expected text is its opposite.
    const bool before = toggle->isOn();
    toggle->OnPointerClick(data);
    EXPECT_EQ(seen, toggle);
    EXPECT_EQ(calls, std::vector<std::string>{before ? "off" : "on"});
}

} // namespace
