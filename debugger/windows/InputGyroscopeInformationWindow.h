#pragma once
// InputGyroscopeInformationWindow — the gyroscope's switch and, while it is
// on, its last update: attitude (Euler angles in degrees, 0 to 360),
// gravity, rotation rates and the user's acceleration.
#include "debugger/windows/InputSwitchWindow.h"

namespace Debugger {

class InputGyroscopeInformationWindow : public InputSwitchWindow {
public:
    InputGyroscopeInformationWindow() : InputSwitchWindow("<b>Input Gyroscope Information</b>") {}
    void Enable() override;
    void Disable() override;
    Rows CollectRows() const override;
};

} // namespace Debugger
