#pragma once
// QualityInformationWindow — a debugger window listing the quality level and the rendering settings,
// read afresh at every draw.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class QualityInformationWindow : public ScrollableDebuggerWindowBase {
protected:
    void DrawContent() override;

private:
    bool applyExpensiveChanges = false;
};

} // namespace Debugger
