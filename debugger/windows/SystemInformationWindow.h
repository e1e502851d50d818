#pragma once
// SystemInformationWindow — a debugger window listing the device, processor, memory, operating system and battery of this machine,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class SystemInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
