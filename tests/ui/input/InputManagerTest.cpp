// Input manager event tables, driven by injected mouse, touch and key input
// through whole engine frames.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"
#include "ui/input/InputManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace Framework;
using Kelvo::Input;
using Kelvo::KeyCode;
using Kelvo::TouchPhase;

namespace {

// Shared by the plain listener functions below, which have no fixture to write to. Run empties it
// before each frame.
std::vector<std::string> events;

// The stream prints whole floats without decimals, so 100.0f becomes "100" and the expected lists
// can say "(100,100)".
std::string Xy(float x, float y) {
    std::ostringstream out;
    out << "(" << x << "," << y << ")";
    return out.str();
}
void Begin(float x, float y) { events.push_back("begin" + Xy(x, y)); }
void Move(float x, float y) { events.push_back("move" + Xy(x, y)); }
void Hold(float x, float y) { events.push_back("hold" + Xy(x, y)); }
void End(float x, float y) { events.push_back("end" + Xy(x, y)); }
void Click(float x, float y) { events.push_back("click" + Xy(x, y)); }
// Only the number of touches is recorded, so the multi-touch tests check how many fingers were
// reported, not where they were.
void MulMove(int count, InputManager::MulTouchList) { events.push_back("mulmove" + std::to_string(count)); }
void MulHold(int count, InputManager::MulTouchList) { events.push_back("mulhold" + std::to_string(count)); }
void MulEnd() { events.push_back("mulend"); }
void Scale(float step) {
    std::ostringstream out;
    out << "scale" << step;
    events.push_back(out.str());
}
void KeyDown(KeyCode key) { events.push_back("down" + std::to_string(static_cast<int>(key))); }
void KeyUp(KeyCode key) { events.push_back("up" + std::to_string(static_cast<int>(key))); }
// Records how many keys are held, not which: with A and B down it gives "held2".
void KeyHold(const std::vector<KeyCode>& keys) { events.push_back("held" + std::to_string(keys.size())); }

// One engine frame: the input to inject before it, which may be empty, and the complete ordered
// list of events it must raise.
struct Frame {
    std::function<void()> inject;
    std::vector<std::string> expected;
};

class InputManagerTest : public ::testing::Test {
protected:
    // No listener is added for the start of a multi-touch or for debug text, so the expected lists
    // say nothing about those two unless a test adds its own.
    void SetUp() override {
        Kelvo::Engine::Reset();
        Input::Reset();
        events.clear();
        // The tap tests are written around this value: a release 49 away still counts as a click,
        // one 50 away does not.
        InputManager::MoveStep = 50;
        InputManager::UseTouchInput = false;
        InputManager::AddTouchBeginListener(&Begin);
        InputManager::AddTouchMoveListener(&Move);
        InputManager::AddTouchHoldListener(&Hold);
        InputManager::AddTouchEndListener(&End);
        InputManager::AddClickListener(&Click);
        InputManager::AddMulTouchMoveListener(&MulMove);
        InputManager::AddMulTouchHoldListener(&MulHold);
        InputManager::AddMulTouchEndListener(&MulEnd);
        InputManager::AddScaleListener(&Scale);
        InputManager::AddKeyDownListener(&KeyDown);
        InputManager::AddKeyUpListener(&KeyUp);
        InputManager::AddKeyHoldListener(&KeyHold);
    }
    void TearDown() override {
        // Drops the listeners. If they stayed, the next SetUp would register every handler a
        // second time and each event would be recorded twice.
        InputManager::Instance().Shutdown();
        InputManager::UseTouchInput = false;
        Input::Reset();
        Kelvo::Engine::Reset();
    }
    // Input is injected before the frame runs, so its events belong to that same frame. An empty
    // expected list asserts silence. Manager state carries over from frame to frame and from one
    // Run call to the next within a test.
    void Run(const std::vector<Frame>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            events.clear();
            if (frames[i].inject) frames[i].inject();
            Kelvo::Engine::RunFrame();
            EXPECT_EQ(events, frames[i].expected);
        }
    }
};

// The pointer ends 149 - 100 = 49 from where it began, under MoveStep, so the release is still a
// click although a move was reported on the way. A frame raises either hold or move here, not
// both.
TEST_F(InputManagerTest, MouseTapClickComesBeforeEnd) {
    Run({{[] { Input::InjectPointerDown({100, 100}); }, {"begin(100,100)"}},
         {{}, {"hold(100,100)"}},
         {[] { Input::InjectPointerMove({149, 100}); }, {"move(149,100)"}},
         {[] { Input::InjectPointerUp({149, 100}); }, {"click(149,100)", "end(149,100)"}}});
}

// The distance is exactly 150 - 100 = 50, which shows that the limit itself is already too far for
// a click.
TEST_F(InputManagerTest, MouseReleaseAtMoveStepIsNoClick) {
    Run({{[] { Input::InjectPointerDown({100, 100}); }, {"begin(100,100)"}},
         {[] { Input::InjectPointerUp({100, 150}); }, {"end(100,150)"}}});
}

// The second frame has no wheel input and raises nothing, yet ScaleDelta still reads -1
// afterwards: it keeps the last value instead of falling back to 0.
TEST_F(InputManagerTest, WheelRaisesScaleWithTheRawValue) {
    Run({{[] { Input::InjectWheel(-1.0f); }, {"scale-1"}}, {{}, {}}});
    EXPECT_EQ(InputManager::Instance().ScaleDelta(), -1.0f);
}

// For touch the order is end, then click, the reverse of the mouse. The multi-touch end follows
// one frame after the finger lifts, even though there was only one finger, and it comes once.
TEST_F(InputManagerTest, TouchTapEndComesBeforeClickThenMulTouchEnd) {
    InputManager::UseTouchInput = true;
    Run({{[] { Input::InjectTouch(7, TouchPhase::Began, {10, 10}); }, {"begin(10,10)"}},
         {{}, {"hold(10,10)"}},
         {{}, {"hold(10,10)"}},
         {[] { Input::InjectTouch(7, TouchPhase::Ended, {59, 10}); }, {"end(59,10)", "click(59,10)"}},
         {{}, {"mulend"}},
         {{}, {}}});
}

// The first touch ends 60 - 10 = 50 from its start, so there is an end but no click. The cancelled
// one raises neither, though the multi-touch end still follows a frame later in both cases.
TEST_F(InputManagerTest, TouchEndsFarAwayOrCancelled) {
    InputManager::UseTouchInput = true;
    Run({{[] { Input::InjectTouch(1, TouchPhase::Began, {10, 10}); }, {"begin(10,10)"}},
         {[] { Input::InjectTouch(1, TouchPhase::Moved, {60, 10}); }, {"move(60,10)"}},
         {[] { Input::InjectTouch(1, TouchPhase::Ended, {60, 10}); }, {"end(60,10)"}},
         {{}, {"mulend"}},
         {[] { Input::InjectTouch(2, TouchPhase::Began, {5, 5}); }, {"begin(5,5)"}},
         {[] { Input::InjectTouch(2, TouchPhase::Canceled, {5, 5}); }, {}},
         {{}, {"mulend"}}});
}

// The gap between the fingers grows from 200 - 100 = 100 to 250 - 50 = 200. Move and scale are
// raised in the same frame, move first. After both fingers lift, the next frame stays silent too,
// unlike after a single tap.
TEST_F(InputManagerTest, PinchApartBy100RaisesScale2) {
    InputManager::UseTouchInput = true;
    Run({{[] {
              Input::InjectTouch(1, TouchPhase::Began, {100, 100});
              Input::InjectTouch(2, TouchPhase::Began, {200, 100});
          },
          {"mulhold2"}},
         {[] {
              Input::InjectTouch(1, TouchPhase::Moved, {50, 100});
              Input::InjectTouch(2, TouchPhase::Moved, {250, 100});
          },
          {"mulmove2", "scale2"}},
         // Both lift together: the frame counts no active touch, so no end.
         {[] {
              Input::InjectTouch(1, TouchPhase::Ended, {50, 100});
              Input::InjectTouch(2, TouchPhase::Ended, {250, 100});
          },
          {}},
         {{}, {}}});
}

// The frame in which the first finger lifts raises nothing. From the next frame on the other
// finger is reported as a single touch, starting with hold and without a begin of its own.
TEST_F(InputManagerTest, RemainingFingerBecomesASingleTouch) {
    InputManager::UseTouchInput = true;
    Run({{[] {
              Input::InjectTouch(1, TouchPhase::Began, {100, 100});
              Input::InjectTouch(2, TouchPhase::Began, {300, 100});
          },
          {"mulhold2"}},
         {[] { Input::InjectTouch(1, TouchPhase::Ended, {100, 100}); }, {}},
         {{}, {"hold(300,100)"}},
         // Click is measured from the last recorded begin, (100,100): too far.
         {[] { Input::InjectTouch(2, TouchPhase::Ended, {300, 100}); }, {"end(300,100)"}}});
}

// Calls OnKeyEvent directly, with no engine frame in between, so each step shows what a single key
// event raises by itself.
TEST_F(InputManagerTest, KeysDownHoldUp) {
    const auto a = std::to_string(static_cast<int>(KeyCode::A));
    const auto b = std::to_string(static_cast<int>(KeyCode::B));
    auto& manager = InputManager::Instance();
    struct Step {
        KeyCode key;
        bool down;
        std::vector<std::string> expected;
    };
    // The steps build on each other. Every accepted press or release is followed by a hold event
    // while at least one key is still down, so releasing A leaves "held1" for B and releasing B
    // leaves none.
    const Step steps[] = {
        {KeyCode::A, true, {"down" + a, "held1"}},
        {KeyCode::A, true, {"held1"}}, // repeat of a held key
        {KeyCode::B, true, {"down" + b, "held2"}},
        {KeyCode::A, false, {"up" + a, "held1"}},
        {KeyCode::B, false, {"up" + b}},
        {KeyCode::B, false, {"up" + b}}, // release of a key not held
        {KeyCode::None, true, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(static_cast<int>(step.key)) + (step.down ? " down" : " up"));
        events.clear();
        manager.OnKeyEvent(step.key, step.down);
        EXPECT_EQ(events, step.expected);
    }
}

// The middle frame is silent although Escape is still down: hold comes with the press and is not
// repeated on every frame.
TEST_F(InputManagerTest, KeysArePolledEachFrame) {
    const auto esc = std::to_string(static_cast<int>(KeyCode::Escape));
    Run({{[] { Input::InjectKeyDown(KeyCode::Escape); }, {"down" + esc, "held1"}},
         {{}, {}},
         {[] { Input::InjectKeyUp(KeyCode::Escape); }, {"up" + esc}}});
}

// The debug and multi-touch begin listeners are registered but must not show up, since a single
// mouse press and release raises neither event.
TEST_F(InputManagerTest, ListenersAreAnOrderedMulticastList) {
    InputManager::AddClickListener(&Click); // a second registration runs twice
    InputManager::AddTouchDebugListener([](const std::string&) { events.push_back("debug"); });
    InputManager::AddMulTouchBeginListener([](int, InputManager::MulTouchList) { events.push_back("mulbegin"); });
    Run({{[] { Input::InjectPointerDown({0, 0}); }, {"begin(0,0)"}},
         {[] { Input::InjectPointerUp({0, 0}); }, {"click(0,0)", "click(0,0)", "end(0,0)"}}});

    // Click was registered in SetUp and again above, so two removals are made before the one that
    // finds nothing.
    InputManager::RemoveClickListener(&Click);
    InputManager::RemoveClickListener(&Click);
    InputManager::RemoveClickListener(&Click); // nothing left: no effect
    Run({{[] { Input::InjectPointerDown({0, 0}); }, {"begin(0,0)"}},
         {[] { Input::InjectPointerUp({0, 0}); }, {"end(0,0)"}}});
}

TEST_F(InputManagerTest, HandlerAddedDuringRaiseCountsFromNextEvent) {
    // Being static, the counter can be used by a lambda without captures. It is set to 0
    // explicitly because it would keep its value if the test ran again in the same process.
    static int added = 0;
    added = 0;
    InputManager::AddTouchBeginListener([](float, float) {
        // Only the first begin adds the late handler. That raise must not reach it although the
        // list has just grown; the second press then calls it, after Begin.
        if (added++ == 0) InputManager::AddTouchBeginListener([](float, float) { events.push_back("late"); });
    });
    Run({{[] { Input::InjectPointerDown({1, 1}); }, {"begin(1,1)"}},
         {[] { Input::InjectPointerUp({1, 1}); }, {"click(1,1)", "end(1,1)"}},
         {[] { Input::InjectPointerDown({1, 1}); }, {"begin(1,1)", "late"}}});
}

TEST_F(InputManagerTest, ShutdownDropsListenersAndDestroyedManagerIsRebuilt) {
    InputManager::Instance().Shutdown();
    Run({{[] { Input::InjectPointerDown({0, 0}); }, {}}});
    // Shutdown removes the listeners but leaves the scene object, so it can still be found by
    // name.
    Kelvo::SceneObject* object = Kelvo::SceneObject::Find("InputManager");
    ASSERT_NE(object, nullptr);
    // The object is gone at once, without waiting for a frame, so Instance() has to notice this
    // and build a new manager instead of returning the destroyed one.
    Kelvo::Object::DestroyImmediate(object);
    auto& rebuilt = InputManager::Instance();
    EXPECT_EQ(rebuilt.sceneObject()->name(), "InputManager");
}

} // namespace
