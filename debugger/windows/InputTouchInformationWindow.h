#pragma once
// InputTouchInformationWindow — a debugger window listing the touches of this frame,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"
#include "engine/input/Touch.h"

namespace Debugger {

class InputTouchInformationWindow : public ScrollableDebuggerWindowBase {
public:
    // "position, delta, raw position, pressure, phase"; this engine keeps no
    // raw position apart and reads no pressure (1).
    static std::string DescribeTouch(const Kelvo::Touch& touch);
    // Every current touch in the engine's order, joined with "; ".
    static std::string DescribeTouches();

protected:
    void DrawContent() override;
};

} // namespace Debugger
