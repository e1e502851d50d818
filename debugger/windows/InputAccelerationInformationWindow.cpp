/*
 * Shows the accelerometer as three rows, built by static functions that draw nothing, so the texts
 * can be had without the GUI. DrawContent only hands them to DrawSection.
 */
#include "debugger/windows/InputAccelerationInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Sensors.h"

namespace Debugger {

std::string InputAccelerationInformationWindow::DescribeAccelerationEvent(const Kelvo::AccelerationEvent& event) {
    const glm::vec3 a = event.acceleration;
    return InfoFormat::Vector(a.x, a.y, a.z) + ", " + InfoFormat::Float(event.deltaTime);
}

std::string InputAccelerationInformationWindow::DescribeAccelerationEvents() {
    // Stays empty when there are no events. The separator goes before each event but the first, as
    // in "(0.00, 1.00, 0.00), 0.02; (0.00, 0.98, 0.00), 0.02".
    std::string text;
    for (int i = 0; i < Kelvo::Sensors::accelerationEventCount(); ++i)
        text += (i ? "; " : "") + DescribeAccelerationEvent(Kelvo::Sensors::GetAccelerationEvent(i));
    return text;
}

ScrollableDebuggerWindowBase::Rows InputAccelerationInformationWindow::CollectRows() {
    const glm::vec3 a = Kelvo::Sensors::acceleration();
    return {{"Acceleration", InfoFormat::Vector(a.x, a.y, a.z)},
            {"Acceleration Event Count", std::to_string(Kelvo::Sensors::accelerationEventCount())},
            {"Acceleration Events", DescribeAccelerationEvents()}};
}

void InputAccelerationInformationWindow::DrawContent() {
    DrawSection("<b>Input Acceleration Information</b>", CollectRows());
}

} // namespace Debugger
