/*
 * Builds the text rows of the touch window on each draw. DrawContent asks SDL for touch devices
 * and the engine's Input for the touches, and DescribeTouches joins the text that DescribeTouch
 * makes for each one. Several rows are fixed answers rather than queries.
 */
#include "debugger/windows/InputTouchInformationWindow.h"

#include <SDL.h>

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Input.h"

namespace Debugger {
namespace {

const char* PhaseName(Kelvo::TouchPhase phase) {
    switch (phase) {
    case Kelvo::TouchPhase::Began: return "Began";
    case Kelvo::TouchPhase::Moved: return "Moved";
    case Kelvo::TouchPhase::Stationary: return "Stationary";
    case Kelvo::TouchPhase::Ended: return "Ended";
    // Canceled and any value not listed above end here, so the function returns a string for every
    // input.
    default: return "Canceled";
    }
}

} // namespace

std::string InputTouchInformationWindow::DescribeTouch(const Kelvo::Touch& touch) {
    using InfoFormat::Vector;
    return Vector(touch.position.x, touch.position.y) + ", " + Vector(touch.deltaPosition.x, touch.deltaPosition.y) + ", " +
           Vector(touch.position.x, touch.position.y) + ", 1, " + PhaseName(touch.phase);
}

std::string InputTouchInformationWindow::DescribeTouches() {
    std::string touches;
    // The separator goes before each touch but the first, so two touches give "A; B" and no
    // touches give an empty string.
    for (int i = 0; i < Kelvo::Input::touchCount(); ++i) touches += (i ? "; " : "") + DescribeTouch(Kelvo::Input::GetTouch(i));
    return touches;
}

void InputTouchInformationWindow::DrawContent() {
    using namespace InfoFormat;
    using Kelvo::Input;
    DrawSection("<b>Input Touch Information</b>", {{"Touch Supported", Bool(SDL_GetNumTouchDevices() > 0)},
                                                   {"Touch Pressure Supported", Bool(false)},
                                                   {"Stylus Touch Supported", Bool(false)},
                                                   {"Simulate Mouse With Touches", Bool(true)},
                                                   {"Multi Touch Enabled", Bool(true)},
                                                   {"Touch Count", std::to_string(Input::touchCount())},
                                                   {"Touches", DescribeTouches()}});
}

} // namespace Debugger
