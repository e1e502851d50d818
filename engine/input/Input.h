#pragma once
// Kelvo::Input — the state of pointer, touches, keys and wheel for the
// current frame.
//
// Positions are pixels of the screen (Screen::width/height) with the origin
// at the BOTTOM-LEFT corner, y growing upward, as the game's engine had it;
// SDL's top-left window coordinates are flipped on the way in.
// The left mouse button is also touch 0, so touch code works on the desktop;
// SDL touch events are touches too (SDL's mouse events synthesised from
// touches are dropped). Every source changes phase at most once per frame: a
// press and release within one frame read as Began on this frame and Ended
// on the next.
//
// Real events (HandleEvent) and injected ones (tests) queue alike and are
// seen after the next NewFrame, which the frame loop calls at frame start;
// it brings the sensors' measurements (Sensors) into the frame too.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

union SDL_Event;

namespace Kelvo {

class Input {
public:
    // ---- Touches -----------------------------------------------------------------
    static int touchCount();
    // Index 0..touchCount()-1; out of range gives a default Touch and a warning.
    static Touch GetTouch(int index);

    // ---- Mouse ---------------------------------------------------------------------
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition(); // z is 0
    static glm::vec2 mouseScrollDelta();
    // "Mouse ScrollWheel": wheel notches of this frame (up positive); other names 0.
    static float GetAxis(std::string_view name);

    // ---- Keys ------------------------------------------------------------------------
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // ---- Engine side -----------------------------------------------------------------
    static void HandleEvent(const SDL_Event& event);
    static void NewFrame();
    static void Reset();

    // ---- Injection (tests, tools) ------------------------------------------------------
    static void InjectPointerDown(glm::vec2 position, int button = 0);
    static void InjectPointerMove(glm::vec2 position);
    static void InjectPointerUp(glm::vec2 position, int button = 0);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectWheel(float notches);
    // A finger other than the mouse; fingerKey tells fingers apart.
    static void InjectTouch(long long fingerKey, TouchPhase phase, glm::vec2 position);
};

} // namespace Kelvo
