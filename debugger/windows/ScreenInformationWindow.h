#pragma once
// ScreenInformationWindow — a debugger window listing the window's display: resolution, size in inches, DPI, cursor,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class ScreenInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
