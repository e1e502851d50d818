#pragma once
// InputSummaryInformationWindow — a debugger window listing keyboard, mouse and text input of this frame,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class InputSummaryInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
