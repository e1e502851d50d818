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
    default: return "Canceled";
    }
}

} // namespace

void InputTouchInformationWindow::DrawContent() {
    using namespace InfoFormat;
    using Kelvo::Input;
    std::string touches;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Kelvo::Touch touch = Input::GetTouch(i);
        touches += (touches.empty() ? "" : "; ") + Vector(touch.position.x, touch.position.y) + ", " +
                   Vector(touch.deltaPosition.x, touch.deltaPosition.y) + ", " +
                   Vector(touch.position.x, touch.position.y) + ", 1, " + PhaseName(touch.phase);
    }
    DrawSection("<b>Input Touch Information</b>", {{"Touch Supported", Bool(SDL_GetNumTouchDevices() > 0)},
                                                   {"Touch Pressure Supported", Bool(false)},
                                                   {"Stylus Touch Supported", Bool(false)},
                                                   {"Simulate Mouse With Touches", Bool(true)},
                                                   {"Multi Touch Enabled", Bool(true)},
                                                   {"Touch Count", std::to_string(Input::touchCount())},
                                                   {"Touches", touches}});
}

} // namespace Debugger
