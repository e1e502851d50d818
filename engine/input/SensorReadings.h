#pragma once
// The records a phone's motion and position sensors deliver to the engine.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Kelvo {

// One accelerometer measurement: the acceleration (in g) and the time it covers.
struct AccelerationEvent {
    glm::vec3 acceleration{0.0f};
    float deltaTime = 0;
};

// The location service's state; only Running has a fix to read.
enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

// One location fix: degrees, metres, and seconds since 1970.
struct LocationInfo {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    double timestamp = 0;
};

// One gyroscope update: the device's attitude and motion.
struct GyroscopeReading {
    float updateInterval = 0; // seconds between updates
    glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 gravity{0.0f};
    glm::vec3 rotationRate{0.0f};         // radians per second
    glm::vec3 rotationRateUnbiased{0.0f}; // without drift correction
    glm::vec3 userAcceleration{0.0f};
};

// One compass update: headings in degrees, the raw field in microtesla.
struct CompassReading {
    float headingAccuracy = 0;
    float magneticHeading = 0;
    float trueHeading = 0;
    glm::vec3 rawVector{0.0f};
    double timestamp = 0; // seconds since 1970
};

} // namespace Kelvo
