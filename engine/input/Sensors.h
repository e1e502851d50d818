#pragma once
// Kelvo::Sensors — the phone's accelerometer, location service, gyroscope
// and compass as the game reads them in the current frame.
//
// The phone (an ISensorDevice set with SetDevice) pushes measurements as
// they come, from any thread; they queue and are seen after the next
// NewFrame, which Input::NewFrame calls, like every other input. The
// acceleration events are those of the last frame only; every other value
// is the last one delivered. Without a device there are no measurements,
// location is not allowed and neither switch turns on.
#include "engine/input/ISensorDevice.h"
#include "engine/input/SensorReadings.h"

#include <memory>

namespace Kelvo {

class Sensors {
public:
    // ---- Accelerometer ---------------------------------------------------------------
    // The last measured acceleration, kept through frames without one.
    static glm::vec3 acceleration();
    // Measurements made during the last frame.
    static int accelerationEventCount();
    // Index 0..accelerationEventCount()-1; out of range gives a default event and a warning.
    static AccelerationEvent GetAccelerationEvent(int index);

    // ---- Location service ------------------------------------------------------------
    static bool isLocationEnabledByUser();
    static LocationServiceStatus locationStatus();
    // The last fix; meaningful while the status is Running.
    static LocationInfo lastLocation();
    // The device answers with its status (and fixes) in later pushes.
    static void StartLocation(float desiredAccuracy, float updateDistance);
    // Stopped at once; fixes still queued are dropped.
    static void StopLocation();

    // ---- Gyroscope -------------------------------------------------------------------
    static bool gyroscopeEnabled();
    static void SetGyroscopeEnabled(bool enabled);
    static GyroscopeReading gyroscope();

    // ---- Compass ---------------------------------------------------------------------
    static bool compassEnabled();
    static void SetCompassEnabled(bool enabled);
    static CompassReading compass();

    // ---- Device side -----------------------------------------------------------------
    static void SetDevice(std::shared_ptr<ISensorDevice> device);
    static void PushAcceleration(const AccelerationEvent& event);
    static void PushLocationStatus(LocationServiceStatus status);
    static void PushLocation(const LocationInfo& fix);
    // Readings of a switched-off sensor are dropped.
    static void PushGyroscope(const GyroscopeReading& reading);
    static void PushCompass(const CompassReading& reading);

    // ---- Engine side -----------------------------------------------------------------
    static void NewFrame();
    // Everything back to start-up state, the device kept (tests).
    static void Reset();
};

} // namespace Kelvo
