#pragma once
// InputCompassInformationWindow — see InputSensorWindow.
#include "debugger/windows/InputSensorWindow.h"

namespace Debugger {

class InputCompassInformationWindow : public InputSensorWindow {
public:
    InputCompassInformationWindow() : InputSensorWindow("<b>Input Compass Information</b>", "Enabled", true) {}
};

} // namespace Debugger
