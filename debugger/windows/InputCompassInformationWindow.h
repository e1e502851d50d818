#pragma once
// InputCompassInformationWindow — the compass's switch and, while it is on,
// its last heading update.
#include "debugger/windows/InputSwitchWindow.h"

namespace Debugger {

class InputCompassInformationWindow : public InputSwitchWindow {
public:
    InputCompassInformationWindow() : InputSwitchWindow("<b>Input Compass Information</b>") {}
    void Enable() override;
    void Disable() override;
    Rows CollectRows() const override;
};

} // namespace Debugger
