/*
 * Gathers sensor measurements pushed from outside and hands them to the game one frame at a time.
 * The Push methods only append to a pending list under a lock; NewFrame takes that list over and
 * applies it, oldest first, to one shared state that the getters read. The lock covers the pending
 * list alone, so NewFrame, the getters and the switches belong on one thread.
 */
#include "engine/input/Sensors.h"

#include "engine/core/Log.h"

#include <mutex>
#include <variant>
#include <vector>

namespace Kelvo {
namespace {

using Push = std::variant<AccelerationEvent, LocationServiceStatus, LocationInfo, GyroscopeReading, CompassReading>;

struct SensorState {
    std::shared_ptr<ISensorDevice> device;
    std::vector<AccelerationEvent> frameEvents;
    glm::vec3 acceleration{0.0f};
    LocationServiceStatus locationStatus = LocationServiceStatus::Stopped;
    LocationInfo location;
    bool gyroscopeEnabled = false;
    GyroscopeReading gyroscope;
    bool compassEnabled = false;
    CompassReading compass;
};

SensorState& S() {
    static SensorState state;
    return state;
}

// Pushes may come from the phone's sensor threads.
std::mutex& PendingLock() {
    static std::mutex lock;
    return lock;
}

// Hold PendingLock while touching this list. One list for all kinds keeps their order of arrival,
// so a status pushed before a fix is also applied before it.
std::vector<Push>& Pending() {
    static std::vector<Push> pending;
    return pending;
}

void Queue(Push push) {
    const std::lock_guard guard(PendingLock());
    Pending().push_back(std::move(push));
}

// Visitor for the kinds in Push; a kind added there needs an overload here for the std::visit in
// NewFrame.
struct Apply {
    SensorState& s;
    void operator()(const AccelerationEvent& event) const {
        s.frameEvents.push_back(event);
        s.acceleration = event.acceleration;
    }
    void operator()(LocationServiceStatus status) const { s.locationStatus = status; }
    void operator()(const LocationInfo& fix) const { s.location = fix; }
    void operator()(const GyroscopeReading& reading) const {
        // The switch counts when the push is applied, not when it was queued: a reading still
        // waiting when the gyroscope goes off is dropped.
        if (s.gyroscopeEnabled) s.gyroscope = reading;
    }
    void operator()(const CompassReading& reading) const {
        if (s.compassEnabled) s.compass = reading;
    }
};

} // namespace

// ---- Accelerometer ---------------------------------------------------------------------

glm::vec3 Sensors::acceleration() { return S().acceleration; }
int Sensors::accelerationEventCount() { return static_cast<int>(S().frameEvents.size()); }

AccelerationEvent Sensors::GetAccelerationEvent(int index) {
    if (index < 0 || index >= accelerationEventCount()) {
        Log::Warning("Sensors::GetAccelerationEvent: index " + std::to_string(index) + " out of range");
        return {};
    }
    return S().frameEvents[static_cast<size_t>(index)];
}

// ---- Location service ------------------------------------------------------------------

bool Sensors::isLocationEnabledByUser() { return S().device && S().device->IsLocationEnabledByUser(); }
LocationServiceStatus Sensors::locationStatus() { return S().locationStatus; }
LocationInfo Sensors::lastLocation() { return S().location; }

void Sensors::StartLocation(float desiredAccuracy, float updateDistance) {
    if (S().device) S().device->StartLocation(desiredAccuracy, updateDistance);
}

void Sensors::StopLocation() {
    // Called before the lock is taken, since a push made from inside this call locks the same
    // non-recursive mutex; the purge below then removes it too. Pushes of the other sensors stay
    // queued.
    if (S().device) S().device->StopLocation();
    {
        const std::lock_guard guard(PendingLock());
        std::erase_if(Pending(), [](const Push& push) {
            return std::holds_alternative<LocationServiceStatus>(push) || std::holds_alternative<LocationInfo>(push);
        });
    }
    S().locationStatus = LocationServiceStatus::Stopped;
}

// ---- Gyroscope and compass ---------------------------------------------------------------

bool Sensors::gyroscopeEnabled() { return S().gyroscopeEnabled; }

void Sensors::SetGyroscopeEnabled(bool enabled) {
    // The device is asked for off as well as on, but its answer counts only for on: off takes
    // effect whatever it returns.
    const bool accepted = S().device && S().device->SetGyroscopeEnabled(enabled);
    S().gyroscopeEnabled = enabled && accepted;
}

GyroscopeReading Sensors::gyroscope() { return S().gyroscope; }

bool Sensors::compassEnabled() { return S().compassEnabled; }

void Sensors::SetCompassEnabled(bool enabled) {
    const bool accepted = S().device && S().device->SetCompassEnabled(enabled);
    S().compassEnabled = enabled && accepted;
}

CompassReading Sensors::compass() { return S().compass; }

// ---- Device side ---------------------------------------------------------------------------

void Sensors::SetDevice(std::shared_ptr<ISensorDevice> device) { S().device = std::move(device); }
void Sensors::PushAcceleration(const AccelerationEvent& event) { Queue(event); }
void Sensors::PushLocationStatus(LocationServiceStatus status) { Queue(status); }
void Sensors::PushLocation(const LocationInfo& fix) { Queue(fix); }
void Sensors::PushGyroscope(const GyroscopeReading& reading) { Queue(reading); }
void Sensors::PushCompass(const CompassReading& reading) { Queue(reading); }

// ---- Engine side ---------------------------------------------------------------------------

void Sensors::NewFrame() {
    std::vector<Push> pending;
    {
        const std::lock_guard guard(PendingLock());
        // Swapping keeps the lock short; pushes arriving while these are applied wait for the next
        // frame.
        pending.swap(Pending());
    }
    SensorState& s = S();
    // Cleared even when nothing was pushed. After pushes of (0,0,1) and (0,0,2) the count is 2 and
    // the acceleration (0,0,2); an empty frame later the count is 0 and the acceleration still
    // (0,0,2).
    s.frameEvents.clear();
    for (const Push& push : pending) std::visit(Apply{s}, push);
}

void Sensors::Reset() {
    {
        const std::lock_guard guard(PendingLock());
        Pending().clear();
    }
    // Taken out first, because assigning a fresh state would release the device with the rest.
    std::shared_ptr<ISensorDevice> device = std::move(S().device);
    S() = SensorState{};
    S().device = std::move(device);
}

} // namespace Kelvo
