#pragma once
// InputLocationInformationWindow — see InputSensorWindow.
#include "debugger/windows/InputSensorWindow.h"

namespace Debugger {

class InputLocationInformationWindow : public InputSensorWindow {
public:
    InputLocationInformationWindow() : InputSensorWindow("<b>Input Location Information</b>", "Is Enabled By User", true) {}
};

} // namespace Debugger
