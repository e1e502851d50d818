#include "platform/sim/SimulatedSensors.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Sensors.h"
#include "engine/loop/Engine.h"

namespace Platform {
namespace {

using nlohmann::json;

glm::vec3 ToVec3(const json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

glm::vec3 Vec3(const json& node, const char* key, glm::vec3 fallback) {
    return node.contains(key) ? ToVec3(node.at(key)) : fallback;
}

// A sensor's settings: kept when absent, gone when null, else read over the defaults.
template <class T, class Read>
void ReadSensor(const json& sensors, const char* key, std::optional<T>& sensor, Read read) {
    if (!sensors.contains(key)) return;
    const json& node = sensors.at(key);
    if (node.is_null()) {
        sensor.reset();
        return;
    }
    sensor = read(node, sensor.value_or(T{}));
}

// A phone lying face up on a table in Hangzhou, its magnetometer pointing east.
Kelvo::LocationInfo DefaultLocation() { return {30.2741f, 120.1551f, 12.0f, 5.0f, 3.0f, 0.0}; }

Kelvo::GyroscopeReading DefaultGyroscope() {
    Kelvo::GyroscopeReading reading;
    reading.updateInterval = 1.0f / 60.0f;
    reading.gravity = {0.0f, 0.0f, -1.0f};
    return reading;
}

Kelvo::CompassReading DefaultCompass() { return {5.0f, 90.0f, 94.5f, {-18.5f, 2.0f, -42.0f}, 0.0}; }

} // namespace

SimulatedSensors::SimulatedSensors(std::function<std::int64_t()> nowMs)
    : location(DefaultLocation()), gyroscope(DefaultGyroscope()), compass(DefaultCompass()), nowMs_(std::move(nowMs)) {}

SimulatedSensors::~SimulatedSensors() {
    if (frameListener_ >= 0) Kelvo::Engine::frameStarting().Remove(frameListener_);
}

void SimulatedSensors::Configure(const json& settings) {
    if (!settings.is_object() || !settings.contains("sensors") || !settings["sensors"].is_object()) return;
    const json& sensors = settings["sensors"];
    try {
        // Read into copies: a setting that is not understood changes nothing.
        auto readAcceleration = acceleration;
        auto readLocation = location;
        auto readGyroscope = gyroscope;
        auto readCompass = compass;
        bool readAllowed = locationAllowed;
        ReadSensor(sensors, "acceleration", readAcceleration, [](const json& node, glm::vec3) { return ToVec3(node); });
        ReadSensor(sensors, "location", readLocation, [&](const json& node, Kelvo::LocationInfo fix) {
            readAllowed = node.value("allowed", readAllowed);
            fix.latitude = node.value("latitude", fix.latitude);
            fix.longitude = node.value("longitude", fix.longitude);
            fix.altitude = node.value("altitude", fix.altitude);
            fix.horizontalAccuracy = node.value("horizontalAccuracy", fix.horizontalAccuracy);
            fix.verticalAccuracy = node.value("verticalAccuracy", fix.verticalAccuracy);
            return fix;
        });
        ReadSensor(sensors, "gyroscope", readGyroscope, [](const json& node, Kelvo::GyroscopeReading reading) {
            reading.updateInterval = node.value("updateInterval", reading.updateInterval);
            if (node.contains("attitude")) {
                const json& q = node.at("attitude");
                reading.attitude = glm::quat(q.at(3).get<float>(), q.at(0).get<float>(), q.at(1).get<float>(), q.at(2).get<float>());
            }
            reading.gravity = Vec3(node, "gravity", reading.gravity);
            reading.rotationRate = Vec3(node, "rotationRate", reading.rotationRate);
            reading.rotationRateUnbiased = Vec3(node, "rotationRateUnbiased", reading.rotationRateUnbiased);
            reading.userAcceleration = Vec3(node, "userAcceleration", reading.userAcceleration);
            return reading;
        });
        ReadSensor(sensors, "compass", readCompass, [](const json& node, Kelvo::CompassReading reading) {
            reading.headingAccuracy = node.value("headingAccuracy", reading.headingAccuracy);
            reading.magneticHeading = node.value("magneticHeading", reading.magneticHeading);
            reading.trueHeading = node.value("trueHeading", reading.trueHeading);
            reading.rawVector = Vec3(node, "rawVector", reading.rawVector);
            return reading;
        });
        acceleration = readAcceleration;
        location = readLocation;
        gyroscope = readGyroscope;
        compass = readCompass;
        locationAllowed = readAllowed;
    } catch (const json::exception& error) {
        Kelvo::Log::Warning(std::string("Platform: the \"sensors\" settings are not understood, defaults kept: ") + error.what());
    }
}

void SimulatedSensors::Attach() {
    if (frameListener_ >= 0) return;
    frameListener_ = Kelvo::Engine::frameStarting().Add([this] { Measure(Kelvo::Time::unscaledDeltaTime()); });
}

double SimulatedSensors::NowSeconds() const { return static_cast<double>(nowMs_()) / 1000.0; }

void SimulatedSensors::Measure(float deltaTime) {
    using Kelvo::Sensors;
    if (acceleration) Sensors::PushAcceleration({*acceleration, deltaTime});
    // The frame a start is first seen in shows it initializing; the next one has the fix.
    if (locationRun_ == LocationRun::Requested) {
        locationRun_ = LocationRun::Starting;
    } else if (locationRun_ == LocationRun::Starting && location) {
        locationRun_ = LocationRun::Running;
        Kelvo::LocationInfo fix = *location;
        fix.timestamp = NowSeconds();
        Sensors::PushLocationStatus(Kelvo::LocationServiceStatus::Running);
        // The fix stays where it is: no further update distance is ever covered.
        Sensors::PushLocation(fix);
    }
    if (gyroscopeOn_ && gyroscope) Sensors::PushGyroscope(*gyroscope);
    if (compassOn_ && compass) {
        Kelvo::CompassReading reading = *compass;
        reading.timestamp = NowSeconds();
        Sensors::PushCompass(reading);
    }
}

// ---- Kelvo::ISensorDevice ------------------------------------------------------------------

bool SimulatedSensors::IsLocationEnabledByUser() const { return locationAllowed && location.has_value(); }

void SimulatedSensors::StartLocation(float, float) {
    if (locationRun_ != LocationRun::Off) return;
    if (!IsLocationEnabledByUser()) {
        Kelvo::Sensors::PushLocationStatus(Kelvo::LocationServiceStatus::Failed);
        return;
    }
    locationRun_ = LocationRun::Requested;
    Kelvo::Sensors::PushLocationStatus(Kelvo::LocationServiceStatus::Initializing);
}

void SimulatedSensors::StopLocation() { locationRun_ = LocationRun::Off; }

bool SimulatedSensors::SetGyroscopeEnabled(bool enabled) {
    if (!gyroscope) return false;
    gyroscopeOn_ = enabled;
    return true;
}

bool SimulatedSensors::SetCompassEnabled(bool enabled) {
    if (!compass) return false;
    compassOn_ = enabled;
    return true;
}

} // namespace Platform
