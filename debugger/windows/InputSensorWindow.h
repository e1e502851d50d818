#pragma once
// InputSensorWindow — the base of the location, acceleration, gyroscope and
// compass windows. This desktop has none of those devices: the window says
// so, and its switch ("Enable" / "Disable", where the device has one) sets
// the flag a device would follow, with nothing to start.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class InputSensorWindow : public ScrollableDebuggerWindowBase {
protected:
    InputSensorWindow(const char* title, const char* flagLabel, bool hasSwitch)
        : title_(title), flagLabel_(flagLabel), hasSwitch_(hasSwitch) {}
    void DrawContent() override;

private:
    const char* title_;
    const char* flagLabel_;
    bool hasSwitch_;
    bool enabled_ = false;
};

} // namespace Debugger
