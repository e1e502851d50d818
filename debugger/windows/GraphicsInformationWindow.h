#pragma once
// GraphicsInformationWindow — a debugger window listing the GL device and what it supports,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class GraphicsInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
