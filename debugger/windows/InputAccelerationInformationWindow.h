#pragma once
// InputAccelerationInformationWindow — the accelerometer: the last measured
// acceleration and every measurement of the last frame.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"
#include "engine/input/SensorReadings.h"

namespace Debugger {

class InputAccelerationInformationWindow : public ScrollableDebuggerWindowBase {
public:
    // "(x, y, z), deltaTime".
    static std::string DescribeAccelerationEvent(const Kelvo::AccelerationEvent& event);
    // The last frame's measurements in order, joined with "; ".
    static std::string DescribeAccelerationEvents();
    static Rows CollectRows();

protected:
    void DrawContent() override;
};

} // namespace Debugger
