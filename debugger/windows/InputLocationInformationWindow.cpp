/*
 * Connects the base window's two buttons to the location service in Sensors and writes its state
 * as rows. Permission and status are listed at any time, the position only while the service runs.
 */
#include "debugger/windows/InputLocationInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/input/Sensors.h"

namespace Debugger {
namespace {

const char* StatusName(Kelvo::LocationServiceStatus status) {
    switch (status) {
    case Kelvo::LocationServiceStatus::Stopped: return "Stopped";
    case Kelvo::LocationServiceStatus::Initializing: return "Initializing";
    case Kelvo::LocationServiceStatus::Running: return "Running";
    // Takes in Failed and any value without a case above.
    default: return "Failed";
    }
}

} // namespace

// The service may still be initializing after this call, so CollectRows goes by the status and not
// by the button pressed.
void InputLocationInformationWindow::Enable() { Kelvo::Sensors::StartLocation(10, 10); }
void InputLocationInformationWindow::Disable() { Kelvo::Sensors::StopLocation(); }

ScrollableDebuggerWindowBase::Rows InputLocationInformationWindow::CollectRows() const {
    using namespace InfoFormat;
    using Kelvo::Sensors;
    Rows rows = {{"Is Enabled By User", Bool(Sensors::isLocationEnabledByUser())},
                 {"Status", StatusName(Sensors::locationStatus())}};
    // Stopped, initializing and failed services end here with two rows, so lastLocation is asked
    // only of a running one.
    if (Sensors::locationStatus() != Kelvo::LocationServiceStatus::Running) return rows;
    const Kelvo::LocationInfo fix = Sensors::lastLocation();
    rows.insert(rows.end(), {{"Horizontal Accuracy", Float(fix.horizontalAccuracy)},
                             {"Vertical Accuracy", Float(fix.verticalAccuracy)},
                             {"Longitude", Float(fix.longitude)},
                             {"Latitude", Float(fix.latitude)},
                             {"Altitude", Float(fix.altitude)},
                             {"Timestamp", Double(fix.timestamp)}});
    return rows;
}

} // namespace Debugger
