#pragma once
// TimeInformationWindow — a debugger window listing the engine's clocks and frame steps,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class TimeInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
