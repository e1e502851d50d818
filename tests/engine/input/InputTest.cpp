/*
 * Feeds pointer, touch, key and raw SDL input into Input and checks what a game would read from
 * it. The tests inject first, then call Input::NewFrame, and look at the state after that; a flag
 * such as "key down" is expected to last one such frame, while "held" lasts until the release.
 * Input keeps static state, so the fixture resets it around each test.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // One test sets a screen size, which would otherwise carry over into the next.
        Screen::Reset();
    }
    void TearDown() override { Input::Reset(); }
};

// Lists the touches by index as "id:phase", for example "0:Canceled 1:Stationary", or "-" when
// there are none. The order in the text is therefore the order of the touch list, not of the ids.
std::string Phases() {
    std::string text;
    for (int i = 0; i < Input::touchCount(); ++i) {
        // Indexed by the enum's value, so the names must stay in the order in which TouchPhase
        // declares its phases.
        const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        Touch touch = Input::GetTouch(i);
        text += (text.empty() ? "" : " ") + std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)];
    }
    return text.empty() ? "-" : text;
}

TEST_F(InputTest, PointerIsTouchZeroWithOnePhasePerFrame) {
    // One row is one frame: inject runs before NewFrame, and the other fields are what must be
    // readable after it.
    struct Frame {
        std::function<void()> inject;
        const char* phases;
        bool held, down, up;
    };
    const Frame frames[] = {
        {[] { Input::InjectPointerDown({100, 200}); }, "0:Began", true, true, false},
        {[] {}, "0:Stationary", true, false, false},
        {[] { Input::InjectPointerMove({110, 220}); }, "0:Moved", true, false, false},
        {[] { Input::InjectPointerUp({110, 220}); }, "0:Ended", false, false, true},
        {[] {}, "-", false, false, false},
        // Press and release within one frame: Began now, Ended next frame.
        {[] {
             // Both events arrive before the same NewFrame. A touch has one phase per frame, so
             // the release waits for the next one; without that a quick tap would be lost or have
             // no Began.
             Input::InjectPointerDown({5, 5});
             Input::InjectPointerUp({5, 5});
         }, "0:Began", true, true, false},
        {[] {}, "0:Ended", false, false, true},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        frames[i].inject();
        Input::NewFrame();
        EXPECT_EQ(Phases(), frames[i].phases);
        EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[i].down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[i].up);
    }
}

TEST_F(InputTest, MovedTouchCarriesItsDelta) {
    Input::InjectPointerDown({100, 200});
    // The press gets a frame of its own, so the move that follows is reported as Moved and not
    // merged into Began.
    Input::NewFrame();
    Input::InjectPointerMove({130, 160});
    Input::NewFrame();
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.position, glm::vec2(130, 160));
    // The change since the previous frame: 130 - 100 = 30 and 160 - 200 = -40.
    EXPECT_EQ(touch.deltaPosition, glm::vec2(30, -40));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(130, 160, 0));
}

TEST_F(InputTest, FingersGetTheLowestFreeIds) {
    // 71 and 72 are the ids of the input source; the game sees them as 0 and 1.
    Input::InjectTouch(71, TouchPhase::Began, {10, 10});
    Input::InjectTouch(72, TouchPhase::Began, {20, 20});
    Input::NewFrame();
    EXPECT_EQ(Phases(), "0:Began 1:Began");
    Input::InjectTouch(71, TouchPhase::Canceled, {10, 10});
    Input::NewFrame();
    EXPECT_EQ(Phases(), "0:Canceled 1:Stationary");
    // The cancelled finger gave id 0 back after its last frame, so the new finger takes it. It is
    // still listed after the older touch, which keeps id 1.
    Input::InjectTouch(73, TouchPhase::Began, {30, 30});
    Input::NewFrame();
    EXPECT_EQ(Phases(), "1:Stationary 0:Began");
}

TEST_F(InputTest, KeysDownHeldUpAndBackIsEscape) {
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    // The code SDL reports for Android's back button.
    back.key.keysym.sym = SDLK_AC_BACK;
    Input::HandleEvent(back);
    Input::InjectKeyDown(KeyCode::A);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    // A frame without new events clears the down flag but leaves both keys held.
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKeyUp(KeyCode::Escape);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // A had no release of its own, so letting go of Escape must not affect it.
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, SdlEventsAreFlippedToABottomLeftOrigin) {
    Screen::SetSize(720, 1280);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    // SDL gives finger positions as fractions from the top left. On 720 x 1280 this becomes x =
    // 0.25 * 720 = 180 and y = (1 - 0.25) * 1280 = 960.
    finger.tfinger.y = 0.25f; // a quarter down from the top
    Input::HandleEvent(finger);
    SDL_Event synthesized{};
    synthesized.type = SDL_MOUSEBUTTONDOWN;
    synthesized.button.which = SDL_TOUCH_MOUSEID; // SDL's copy of the finger: dropped
    synthesized.button.button = SDL_BUTTON_LEFT;
    Input::HandleEvent(synthesized);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Input::HandleEvent(wheel);
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(180, 960));
    // A finger does not press the mouse button by itself, and the copy that SDL makes of it would
    // have, had it been let through.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    // The wheel is a per-frame amount, so it reads zero after a frame in which it did not turn.
    Input::NewFrame();
    EXPECT_EQ(Input::mouseScrollDelta().y, 0.0f);
}

} // namespace
