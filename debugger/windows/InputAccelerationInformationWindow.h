#pragma once
// InputAccelerationInformationWindow — see InputSensorWindow.
#include "debugger/windows/InputSensorWindow.h"

namespace Debugger {

class InputAccelerationInformationWindow : public InputSensorWindow {
public:
    InputAccelerationInformationWindow() : InputSensorWindow("<b>Input Acceleration Information</b>", "Acceleration", false) {}
};

} // namespace Debugger
