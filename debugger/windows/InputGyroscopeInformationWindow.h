#pragma once
// InputGyroscopeInformationWindow — see InputSensorWindow.
#include "debugger/windows/InputSensorWindow.h"

namespace Debugger {

class InputGyroscopeInformationWindow : public InputSensorWindow {
public:
    InputGyroscopeInformationWindow() : InputSensorWindow("<b>Input Gyroscope Information</b>", "Enabled", true) {}
};

} // namespace Debugger
