#pragma once
// Platform::SimulatedSensors — the phone's accelerometer, location service,
// gyroscope and compass, handed to the engine (Kelvo::Sensors). As each
// frame starts it measures: one acceleration over the frame's time, and a
// gyroscope and a compass update while they are switched on. A started
// location service is initializing in the next frame, then running with its fix;
// it fails at once when the user refused location or the phone has none.
//
// Platform settings, every member optional; null takes the sensor away:
//   "sensors": {"acceleration": [0, 0, -1],
//               "location": {"allowed": true, "latitude": 30.27, "longitude": 120.16, "altitude": 12,
//                            "horizontalAccuracy": 5, "verticalAccuracy": 3},
//               "gyroscope": {"updateInterval": 0.0167, "attitude": [x, y, z, w], "gravity": [0, 0, -1],
//                             "rotationRate": [...], "rotationRateUnbiased": [...], "userAcceleration": [...]},
//               "compass": {"headingAccuracy": 5, "magneticHeading": 90, "trueHeading": 94, "rawVector": [...]}}
// Time stamps are the phone's clock.
#include "engine/input/ISensorDevice.h"
#include "engine/input/SensorReadings.h"

#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace Platform {

class SimulatedSensors : public Kelvo::ISensorDevice {
public:
    explicit SimulatedSensors(std::function<std::int64_t()> nowMs);
    ~SimulatedSensors() override;
    SimulatedSensors(const SimulatedSensors&) = delete;
    SimulatedSensors& operator=(const SimulatedSensors&) = delete;

    void Configure(const nlohmann::json& settings);
    // Measures at every frame start from now on.
    void Attach();
    // One frame's measurements (the frame-start listener; tests call it).
    void Measure(float deltaTime);

    // What the phone has and measures; empty: no such sensor.
    std::optional<glm::vec3> acceleration = glm::vec3(0.0f, 0.0f, -1.0f);
    std::optional<Kelvo::LocationInfo> location;
    bool locationAllowed = true;
    std::optional<Kelvo::GyroscopeReading> gyroscope;
    std::optional<Kelvo::CompassReading> compass;

    // ---- Kelvo::ISensorDevice ----------------------------------------------------------
    bool IsLocationEnabledByUser() const override;
    void StartLocation(float desiredAccuracy, float updateDistance) override;
    void StopLocation() override;
    bool SetGyroscopeEnabled(bool enabled) override;
    bool SetCompassEnabled(bool enabled) override;

private:
    enum class LocationRun { Off, Requested, Starting, Running };

    double NowSeconds() const;

    std::function<std::int64_t()> nowMs_;
    LocationRun locationRun_ = LocationRun::Off;
    bool gyroscopeOn_ = false;
    bool compassOn_ = false;
    int frameListener_ = -1;
};

} // namespace Platform
