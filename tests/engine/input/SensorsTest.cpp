// The sensors as the game reads them: a frame sees what the device pushed
// before it, acceleration events last one frame, and a switch stays off
// when the device has no such sensor.
#include "engine/input/Sensors.h"

#include <gtest/gtest.h>

namespace {

using Kelvo::LocationServiceStatus;
using Kelvo::Sensors;

// Answers the sensor layer from plain fields and counts the location calls that reach it. Its
// gyroscope switch succeeds by default, while its compass switch fails even when asked to turn on.
struct FakeDevice : Kelvo::ISensorDevice {
    bool allowed = true;
    bool hasGyroscope = true;
    int starts = 0;
    int stops = 0;
    bool IsLocationEnabledByUser() const override { return allowed; }
    void StartLocation(float, float) override { ++starts; }
    void StopLocation() override { ++stops; }
    bool SetGyroscopeEnabled(bool) override { return hasGyroscope; }
    bool SetCompassEnabled(bool) override { return false; }
};

class SensorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sensors::SetDevice(device);
        Sensors::Reset();
    }
    void TearDown() override {
        // Sensors is reached through static calls, so the device and its readings are cleared here
        // rather than carried into the next test.
        Sensors::SetDevice(nullptr);
        Sensors::Reset();
    }
    // The fixture holds its own share, so a test can still read the counters after
    // Sensors::SetDevice(nullptr).
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
};

TEST_F(SensorsTest, AccelerationEventsLastOneFrameTheLastValueStays) {
    Sensors::PushAcceleration({{0, 0, -1}, 0.01f});
    // Two samples arrive before one frame: x is 0 in the first and 0.5 in the second, so index 1
    // and the current value both show the later push.
    Sensors::PushAcceleration({{0.5f, 0, -1}, 0.01f});
    EXPECT_EQ(Sensors::accelerationEventCount(), 0); // not before the frame
    Sensors::NewFrame();
    ASSERT_EQ(Sensors::accelerationEventCount(), 2);
    EXPECT_EQ(Sensors::GetAccelerationEvent(1).acceleration.x, 0.5f);
    EXPECT_EQ(Sensors::acceleration().x, 0.5f);
    Sensors::NewFrame();
    EXPECT_EQ(Sensors::accelerationEventCount(), 0);
    EXPECT_EQ(Sensors::acceleration().x, 0.5f);
    EXPECT_EQ(Sensors::GetAccelerationEvent(0).deltaTime, 0.0f); // out of range: a default event
}

TEST_F(SensorsTest, StoppingTheLocationDropsWhatIsStillQueued) {
    Sensors::StartLocation(10, 10);
    EXPECT_EQ(device->starts, 1);
    Sensors::PushLocationStatus(LocationServiceStatus::Running);
    Sensors::PushLocation({1, 2, 3, 4, 5, 6});
    // Both pushes above are still waiting when the stop comes; if the next frame applied them, the
    // status would read Running instead of Stopped.
    Sensors::StopLocation();
    Sensors::NewFrame();
    EXPECT_EQ(Sensors::locationStatus(), LocationServiceStatus::Stopped);
    EXPECT_EQ(Sensors::lastLocation().latitude, 0.0f);
    EXPECT_EQ(device->stops, 1);
}

TEST_F(SensorsTest, ReadingsOfASwitchedOffSensorAreDropped) {
    Kelvo::GyroscopeReading reading;
    reading.updateInterval = 0.5f;
    // Pushed while the switch is off, so the interval stays 0 after the frame; the same 0.5
    // reading gets through once the switch is on.
    Sensors::PushGyroscope(reading);
    Sensors::NewFrame();
    EXPECT_EQ(Sensors::gyroscope().updateInterval, 0.0f);
    Sensors::SetGyroscopeEnabled(true);
    Sensors::PushGyroscope(reading);
    Sensors::NewFrame();
    EXPECT_EQ(Sensors::gyroscope().updateInterval, 0.5f);
    // The device has no compass: the switch stays off.
    Sensors::SetCompassEnabled(true);
    EXPECT_FALSE(Sensors::compassEnabled());
}

TEST_F(SensorsTest, WithoutADeviceNothingIsAllowedOrSwitchedOn) {
    Sensors::SetDevice(nullptr);
    Sensors::StartLocation(10, 10);
    Sensors::SetGyroscopeEnabled(true);
    Sensors::NewFrame();
    EXPECT_FALSE(Sensors::isLocationEnabledByUser());
    EXPECT_EQ(Sensors::locationStatus(), LocationServiceStatus::Stopped);
    EXPECT_FALSE(Sensors::gyroscopeEnabled());
    // The fake would allow location and accept the gyroscope, so the refusals above show that it
    // is no longer asked; the untouched count confirms it.
    EXPECT_EQ(device->starts, 0);
}

} // namespace
