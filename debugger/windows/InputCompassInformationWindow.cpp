/*
 * Connects the base window's two buttons to the compass switch in Sensors and turns the compass
 * reading into rows. The on/off state lives in Sensors, not in the window.
 */
#include "debugger/windows/InputCompassInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Sensors.h"

namespace Debugger {

void InputCompassInformationWindow::Enable() { Kelvo::Sensors::SetCompassEnabled(true); }
void InputCompassInformationWindow::Disable() { Kelvo::Sensors::SetCompassEnabled(false); }

ScrollableDebuggerWindowBase::Rows InputCompassInformationWindow::CollectRows() const {
    using namespace InfoFormat;
    using Kelvo::Sensors;
    Rows rows = {{"Enabled", Bool(Sensors::compassEnabled())}};
    // While the compass is off, the "Enabled" row stands alone.
    if (!Sensors::compassEnabled()) return rows;
    const Kelvo::CompassReading compass = Sensors::compass();
    // The timestamp goes through Double because near 1798675200.125 neighbouring floats lie 128
    // apart.
    rows.insert(rows.end(), {{"Heading Accuracy", Float(compass.headingAccuracy)},
                             {"Magnetic Heading", Float(compass.magneticHeading)},
                             {"Raw Vector", Vector(compass.rawVector.x, compass.rawVector.y, compass.rawVector.z)},
                             {"Timestamp", Double(compass.timestamp)},
                             {"True Heading", Float(compass.trueHeading)}});
    return rows;
}

} // namespace Debugger
