#pragma once
// EnvironmentInformationWindow — a debugger window listing the app's build and run-time environment,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class EnvironmentInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;
};

} // namespace Debugger
