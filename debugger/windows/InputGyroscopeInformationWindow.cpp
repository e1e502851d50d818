/*
 * Connects the base window's two buttons to the gyroscope switch in Sensors and writes its reading
 * as rows, with the attitude quaternion turned into angles. While the switch is off, only the
 * "Enabled" row is returned.
 */
#include "debugger/windows/InputGyroscopeInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Sensors.h"

#include <cmath>

namespace Debugger {
namespace {

std::string Vector3(glm::vec3 v) { return InfoFormat::Vector(v.x, v.y, v.z); }

// Degrees in [0, 360), with no "-0".
float Degrees360(float radians) {
    // fmod keeps the sign of its input, so -90 degrees stays -90 here and becomes 270 in the next
    // step.
    float degrees = std::fmod(glm::degrees(radians), 360.0f);
    if (degrees < 0) degrees += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
    if (degrees >= 360.0f) degrees = 0;
    // Adding positive zero turns -0 into 0; otherwise the row could read "-0.00".
    return degrees + 0.0f;
}

} // namespace

void InputGyroscopeInformationWindow::Enable() { Kelvo::Sensors::SetGyroscopeEnabled(true); }
void InputGyroscopeInformationWindow::Disable() { Kelvo::Sensors::SetGyroscopeEnabled(false); }

ScrollableDebuggerWindowBase::Rows InputGyroscopeInformationWindow::CollectRows() const {
    using Kelvo::Sensors;
    Rows rows = {{"Enabled", InfoFormat::Bool(Sensors::gyroscopeEnabled())}};
    if (!Sensors::gyroscopeEnabled()) return rows;
    const Kelvo::GyroscopeReading gyro = Sensors::gyroscope();
    const glm::vec3 euler = glm::eulerAngles(gyro.attitude);
    rows.insert(rows.end(), {{"Update Interval", InfoFormat::Float(gyro.updateInterval)},
                             {"Attitude", InfoFormat::Vector(Degrees360(euler.x), Degrees360(euler.y), Degrees360(euler.z))},
                             {"Gravity", Vector3(gyro.gravity)},
                             {"Rotation Rate", Vector3(gyro.rotationRate)},
                             {"Rotation Rate Unbiased", Vector3(gyro.rotationRateUnbiased)},
                             {"User Acceleration", Vector3(gyro.userAcceleration)}});
    return rows;
}

} // namespace Debugger
