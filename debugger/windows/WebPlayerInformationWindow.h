#pragma once
// WebPlayerInformationWindow — a debugger window listing the page address in a web build (none on the desktop),
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class WebPlayerInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
