/*
 * Draws one section of rows from the engine's input state and SDL, with a few fixed values among
 * them.
 */
#include "debugger/windows/InputSummaryInformationWindow.h"

#include <SDL.h>

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Input.h"

namespace Debugger {

void InputSummaryInformationWindow::DrawContent() {
    using namespace InfoFormat;
    using Kelvo::Input;
    // The position has three components and the wheel two, so they pick different Vector
    // overloads: a mouse at (640, 360, 0) reads "(640.00, 360.00, 0.00)".
    const glm::vec3 mouse = Input::mousePosition();
    const glm::vec2 wheel = Input::mouseScrollDelta();
    DrawSection("<b>Input Summary Information</b>",
                {{"Back Button Leaves App", Bool(false)},
                 {"Device Orientation", "Portrait"},
                 {"Mouse Present", Bool(true)},
                 {"Mouse Position", Vector(mouse.x, mouse.y, mouse.z)},
                 {"Mouse Scroll Delta", Vector(wheel.x, wheel.y)},
                 {"Any Key", Bool(Input::anyKey())},
                 {"Any Key Down", Bool(Input::anyKeyDown())},
                 {"IME Is Selected", Bool(SDL_IsTextInputActive() == SDL_TRUE)},
                 {"Compensate Sensors", Bool(false)}});
}

} // namespace Debugger
