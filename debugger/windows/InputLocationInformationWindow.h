#pragma once
// InputLocationInformationWindow — the device's location service: whether
// the user allows it and its status; while it runs, the last fix.
#include "debugger/windows/InputSwitchWindow.h"

namespace Debugger {

class InputLocationInformationWindow : public InputSwitchWindow {
public:
    InputLocationInformationWindow() : InputSwitchWindow("<b>Input Location Information</b>") {}
    // Starts the service for 10 m accuracy and 10 m between updates.
    void Enable() override;
    void Disable() override;
    Rows CollectRows() const override;
};

} // namespace Debugger
