#pragma once
// Kelvo::Touch — one finger (or the mouse, as touch 0) during one frame.
#include <glm/vec2.hpp>

namespace Kelvo {

// A touch goes Began -> (Moved | Stationary)* -> Ended or Canceled, one phase
// per frame; Ended and Canceled touches are gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};      // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f}; // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

} // namespace Kelvo
