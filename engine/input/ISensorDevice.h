#pragma once
// Kelvo::ISensorDevice — what the engine asks of the phone's sensors: the
// user's location permission and the switches of the location service, the
// gyroscope and the compass. The phone answers through Sensors' Push calls.
namespace Kelvo {

class ISensorDevice {
public:
    virtual ~ISensorDevice() = default;
    // Whether the user allows this app the location.
    virtual bool IsLocationEnabledByUser() const = 0;
    virtual void StartLocation(float desiredAccuracy, float updateDistance) = 0;
    virtual void StopLocation() = 0;
    // False when the device has no such sensor: the flag then stays off.
    virtual bool SetGyroscopeEnabled(bool enabled) = 0;
    virtual bool SetCompassEnabled(bool enabled) = 0;
};

} // namespace Kelvo
