#pragma once
// OperationsWindow — test-build switches: "测试包去广告" turns ads off and
// grants rewarded videos without showing them, for this run. A release build
// refuses with the log line "只有测试包才能去广告".
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class OperationsWindow : public ScrollableDebuggerWindowBase {
public:
    // The button's action; false when refused.
    static bool RemoveAds();

protected:
    void DrawContent() override;
};

} // namespace Debugger
