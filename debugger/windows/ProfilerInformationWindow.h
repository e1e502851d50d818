#pragma once
// ProfilerInformationWindow — a debugger window listing the process's memory counters,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class ProfilerInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
