/*
 * Collects window and injected events in one queue and turns them into per-frame state that the
 * getters read. NewFrame clears the last frame's edges, then applies events from the front until
 * one would switch the same button, key or touch a second time; that event and all behind it wait.
 * A press and release that arrive together are therefore seen in two successive frames. The left
 * mouse button also drives a touch. Nothing here locks, so feeding, NewFrame and reading must not
 * overlap across threads.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Sensors.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace Kelvo {
namespace {

constexpr long long kMouseSource = -1;
constexpr int kButtons = 3;

struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Finger };
    Kind kind;
    int code = 0; // button or key
    long long source = kMouseSource;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    float wheel = 0;
};

struct TouchRecord {
    Touch touch;
    long long source;
    bool changed;         // changed phase this frame
    glm::vec2 frameStart; // position when the frame began
};

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<TouchRecord> touches;
    glm::vec2 mouse{0.0f};
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    // Set by a press or a release, so a second switch of that button waits for the next frame.
    bool buttonChanged[kButtons] = {};
    std::set<int> keysHeld, keysDown, keysUp, keysChanged;
    float wheel = 0;
};

InputState& S() {
    static InputState state;
    return state;
}

TouchRecord* FindTouch(long long source) {
    for (auto& record : S().touches) {
        if (record.source == source) return &record;
    }
    return nullptr;
}

int FreeFingerId() {
    // The lowest number not in use: with 0 and 2 taken, the next touch gets 1. An ended touch
    // holds its number until NewFrame erases it.
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().touches.begin(), S().touches.end(), [id](auto& r) { return r.touch.fingerId == id; });
        if (!used) return id;
    }
}

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// One touch transition; false when the source already changed phase this
// frame (the event then waits for the next frame).
bool ApplyTouch(long long source, TouchPhase phase, glm::vec2 position) {
    TouchRecord* record = FindTouch(source);
    switch (phase) {
    case TouchPhase::Began:
        // Also covers a finger lifted and set down again within one frame: its ended record is
        // still listed, so the new touch waits until that record is gone.
        if (record && record->changed) return false;
        if (record) return true; // already down
        // Marked as changed from the start, so a lift in the same frame is held back and readers
        // get to see Began.
        S().touches.push_back({Touch{FreeFingerId(), position, {0, 0}, TouchPhase::Began, 1}, source, true, position});
        return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // A move without a live touch, such as the mouse hovering with no button held, is used up
        // without effect.
        if (record && !Ended(record->touch.phase)) {
            record->touch.position = position;
            // Began must survive a move in the same frame, or the start of the touch would be
            // missed. Moves do not set changed, so several can merge into one frame and an end can
            // still follow them.
            if (record->touch.phase != TouchPhase::Began) record->touch.phase = TouchPhase::Moved;
        }
        return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        // An end for a source that is not down is used up, not held back.
        if (!record || Ended(record->touch.phase)) return true;
        if (record->changed) return false;
        record->touch.phase = phase;
        record->touch.position = position;
        record->changed = true;
        return true;
    }
    return true;
}

// True means the event is finished with, even if it did nothing; false leaves it at the front of
// the queue. An event that can never apply must return true, or it would block everything behind
// it.
bool Apply(const InputEvent& event) {
    auto& s = S();
    switch (event.kind) {
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp: {
        int b = event.code;
        if (b < 0 || b >= kButtons) return true;
        bool press = event.kind == InputEvent::Kind::MouseDown;
        // A press of a held button, or a release of a free one, gives no edge.
        if (s.held[b] == press) return true;
        if (s.buttonChanged[b]) return false;
        // The touch goes first: if it has to wait, the button is still unchanged and the whole
        // event can be tried again next frame.
        if (b == 0 && !ApplyTouch(kMouseSource, press ? TouchPhase::Began : TouchPhase::Ended, event.position)) {
            return false;
        }
        s.held[b] = press;
        (press ? s.down : s.up)[b] = true;
        s.buttonChanged[b] = true;
        s.mouse = event.position;
        return true;
    }
    case InputEvent::Kind::MouseMove:
        s.mouse = event.position;
        // The result can be ignored, since a move is never held back.
        ApplyTouch(kMouseSource, TouchPhase::Moved, event.position);
        return true;
    case InputEvent::Kind::Wheel:
        s.wheel += event.wheel;
        return true;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
        bool press = event.kind == InputEvent::Kind::KeyDown;
        // The count in a set is 0 or 1, so this drops a press of a held key and a release of a key
        // that is up.
        if (s.keysHeld.count(event.code) == (press ? 1u : 0u)) return true;
        if (s.keysChanged.count(event.code)) return false;
        if (press) {
            s.keysHeld.insert(event.code);
            s.keysDown.insert(event.code);
        } else {
            s.keysHeld.erase(event.code);
            s.keysUp.insert(event.code);
        }
        s.keysChanged.insert(event.code);
        return true;
    }
    case InputEvent::Kind::Finger:
        return ApplyTouch(event.source, event.phase, event.position);
    }
    return true;
}

void Queue(InputEvent event) { S().queue.push_back(event); }

// SDL window coordinates (top-left origin, window points) to screen pixels
// with a bottom-left origin.
glm::vec2 FromWindow(Uint32 windowId, float x, float y) {
    // The scale stays 1 when the window is unknown or reports no size.
    float sx = 1, sy = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
            sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
        }
    }
    // With a 360x640 window on a 720x1280 screen, the point (90, 160) is scaled by 2 to (180, 320)
    // and flipped to (180, 960).
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

// SDL numbers the middle button before the right one, while this code has right as 1 and middle as
// 2, so subtracting one would swap them.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

// ---- Reading ---------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Warning("Input.GetTouch: index " + std::to_string(index) + " out of bounds");
        return {};
    }
    return S().touches[static_cast<size_t>(index)].touch;
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < kButtons && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < kButtons && S().down[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kButtons && S().up[button]; }
glm::vec3 Input::mousePosition() { return {S().mouse, 0.0f}; }
glm::vec2 Input::mouseScrollDelta() { return {0.0f, S().wheel}; }
float Input::GetAxis(std::string_view name) { return name == "Mouse ScrollWheel" ? S().wheel : 0.0f; }

bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
bool Input::anyKey() {
    auto& s = S();
    return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2];
}
bool Input::anyKeyDown() {
    auto& s = S();
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

// ---- Engine side ---------------------------------------------------------------------------

void Input::NewFrame() {
    auto& s = S();
    // Ended touches have been readable for a full frame by now. They go before the queue is
    // applied, so the same source can begin again in this frame.
    std::erase_if(s.touches, [](const TouchRecord& r) { return Ended(r.touch.phase); });
    for (auto& record : s.touches) {
        record.touch.phase = TouchPhase::Stationary;
        record.changed = false;
        // Taken before any event is applied, as the base for this frame's movement.
        record.frameStart = record.touch.position;
    }
    for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = s.buttonChanged[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.keysChanged.clear();
    s.wheel = 0;
    while (!s.queue.empty() && Apply(s.queue.front())) s.queue.pop_front();
    // Done after the queue, so the delta covers all moves of the frame: from x 100 by way of 110
    // to 125 gives 25. A new touch is measured from where it landed.
    for (auto& record : s.touches) {
        record.touch.deltaPosition = record.touch.position - record.frameStart;
    }
    Sensors::NewFrame();
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return; // the finger events carry it
        int button = ButtonIndex(event.button.button);
        if (button < 0) return;
        glm::vec2 at = FromWindow(event.button.windowID, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        Queue({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, button,
               kMouseSource, TouchPhase::Began, at});
        return;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Queue({InputEvent::Kind::MouseMove, 0, kMouseSource, TouchPhase::Moved,
               FromWindow(event.motion.windowID, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        return;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        float notches = static_cast<float>(event.wheel.y);
        // SDL negates the amount when the system scrolls in the flipped direction; negating it
        // again gives the same sign either way.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        InjectWheel(notches);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats the system sends for a held key are not new presses.
        if (event.key.repeat) return;
        SDL_Keycode sym = event.key.keysym.sym;
        // Android's back button is read as Escape.
        if (sym == SDLK_AC_BACK) sym = SDLK_ESCAPE;
        Queue({event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, static_cast<int>(sym)});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        // SDL gives finger positions as 0 to 1 from the top left, so the window size is not
        // needed: y 0.25 on a 1280 high screen becomes 960.
        glm::vec2 at{event.tfinger.x * static_cast<float>(Screen::width()),
                     (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
        InjectTouch(static_cast<long long>(event.tfinger.fingerId), phase, at);
        return;
    }
    default: return;
    }
}

void Input::Reset() {
    // Events still waiting in the queue are dropped too.
    S() = InputState{};
    Sensors::Reset();
}

// ---- Injection ---------------------------------------------------------------------------------

void Input::InjectPointerDown(glm::vec2 position, int button) {
    // Queued ahead of the press, so the pointer is already in place even if the press has to wait
    // a frame.
    Queue({InputEvent::Kind::MouseMove, 0, kMouseSource, TouchPhase::Moved, position});
    Queue({InputEvent::Kind::MouseDown, button, kMouseSource, TouchPhase::Began, position});
}
void Input::InjectPointerMove(glm::vec2 position) {
    Queue({InputEvent::Kind::MouseMove, 0, kMouseSource, TouchPhase::Moved, position});
}
void Input::InjectPointerUp(glm::vec2 position, int button) {
    Queue({InputEvent::Kind::MouseUp, button, kMouseSource, TouchPhase::Ended, position});
}
void Input::InjectKeyDown(KeyCode key) { Queue({InputEvent::Kind::KeyDown, static_cast<int>(key)}); }
void Input::InjectKeyUp(KeyCode key) { Queue({InputEvent::Kind::KeyUp, static_cast<int>(key)}); }
void Input::InjectWheel(float notches) {
    InputEvent event{InputEvent::Kind::Wheel};
    event.wheel = notches;
    Queue(event);
}
// Negative keys shift down by one, -1 to -2 and -2 to -3, which leaves -1 to the mouse and keeps
// the keys distinct.
void Input::InjectTouch(long long fingerKey, TouchPhase phase, glm::vec2 position) {
    // Finger keys never collide with the mouse's.
    Queue({InputEvent::Kind::Finger, 0, fingerKey < 0 ? fingerKey - 1 : fingerKey, phase, position});
}

} // namespace Kelvo
