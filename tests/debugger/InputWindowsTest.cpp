// The input windows' rows from the engine's sensors, which the simulated
// phone feeds: what each shows with the sensor there, switched, refused or
// missing, and frame by frame.
#include "debugger/windows/InputAccelerationInformationWindow.h"
#include "debugger/windows/InputCompassInformationWindow.h"
#include "debugger/windows/InputGyroscopeInformationWindow.h"
#include "debugger/windows/InputLocationInformationWindow.h"
#include "debugger/windows/InputTouchInformationWindow.h"
#include "engine/input/Input.h"
#include "engine/input/Sensors.h"
#include "tests/sdk/SdkTestHost.h"

#include <gtest/gtest.h>

namespace {

using Debugger::ScrollableDebuggerWindowBase;
using nlohmann::json;
using SdkTesting::SdkTestHost;
using Rows = ScrollableDebuggerWindowBase::Rows;

// Runs the input windows against a simulated phone and compares the rows they would show. Each
// test describes the phone's sensors in JSON, builds a host from it, runs frames so that the
// readings reach the engine, and then collects rows of label and value. The order matters: the
// host has to exist before a window is asked for rows, and a new reading appears after a frame has
// run. The sensor switches outlive a single window, so the fixture turns them off after each of
// its tests. Two small helpers pick the labels or one value out of the rows.
std::vector<std::string> Labels(const Rows& rows) {
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.first);
    return labels;
}

// Returns the first row with that label. A missing row gives a marker text instead of an empty
// string, because an empty value is a valid result, as with the events of a phone that has no
// accelerometer.
std::string Value(const Rows& rows, const std::string& label) {
    for (const auto& [name, value] : rows)
        if (name == label) return value;
    return "<no row " + label + ">";
}

struct SensorWindows : ::testing::Test {
    // Runs after the test body, when its host and windows are already gone. A failed check that
    // ends a test early still gets this cleanup.
    void TearDown() override {
        Kelvo::Sensors::SetGyroscopeEnabled(false);
        Kelvo::Sensors::SetCompassEnabled(false);
        Kelvo::Sensors::StopLocation();
    }
};

TEST_F(SensorWindows, AccelerationShowsTheLastFramesMeasurements) {
    using Window = Debugger::InputAccelerationInformationWindow;
    {
        // A phone without an accelerometer: no measurement in any frame.
        SdkTestHost host(json{{"sensors", {{"acceleration", nullptr}}}});
        host.Frames(2);
        const Rows rows = Window::CollectRows();
        EXPECT_EQ(Value(rows, "Acceleration"), "(0.00, 0.00, 0.00)");
        EXPECT_EQ(Value(rows, "Acceleration Event Count"), "0");
        // The row itself stays, with an empty value; no events means nothing to join.
        EXPECT_EQ(Value(rows, "Acceleration Events"), "");
    }
    // The first host lived in the inner block and is destroyed by now, so two simulated phones
    // never exist at once.
    SdkTestHost host(json{{"sensors", {{"acceleration", {0.25, -0.5, -0.75}}}}});
    host.Frames(2);
    const Rows rows = Window::CollectRows();
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Acceleration", "Acceleration Event Count", "Acceleration Events"}));
    EXPECT_EQ(Value(rows, "Acceleration"), "(0.25, -0.50, -0.75)");
    // Two frames have run but one event is shown: the list holds the last frame's measurements and
    // does not grow.
    EXPECT_EQ(Value(rows, "Acceleration Event Count"), "1");
    EXPECT_EQ(Value(rows, "Acceleration Events"), "(0.25, -0.50, -0.75), 0.02");
    // The vector has two fixed decimals, while the time after it keeps its own digits: 0.125 is
    // not shortened to 0.13.
    EXPECT_EQ(Window::DescribeAccelerationEvent({{1, 2, 3}, 0.125f}), "(1.00, 2.00, 3.00), 0.125");
}

TEST_F(SensorWindows, LocationRowsOnlyWhileTheServiceRuns) {
    // The rows present in each state other than running: refused, stopped and initialising all
    // show just these.
    const std::vector<std::string> two = {"Is Enabled By User", "Status"};
    {
        // Refused: Enable fails the service and no fix is shown.
        SdkTestHost host(json{{"sensors", {{"location", {{"allowed", false}}}}}});
        Debugger::InputLocationInformationWindow window;
        window.Enable();
        host.Frames(3);
        EXPECT_EQ(Labels(window.CollectRows()), two);
        EXPECT_EQ(Value(window.CollectRows(), "Is Enabled By User"), "False");
        EXPECT_EQ(Value(window.CollectRows(), "Status"), "Failed");
    }
    SdkTestHost host(json{{"sensors", {{"location", {{"latitude", 48.1374}, {"longitude", 11.5755}, {"altitude", 519.5}}}}}});
    Debugger::InputLocationInformationWindow window;
    // Building the window starts nothing, even on a phone that has a location.
    EXPECT_EQ(Value(window.CollectRows(), "Status"), "Stopped");
    window.Enable();
    // One frame after Enable the service is still starting; the fix comes with the next frame.
    host.Frames(1);
    EXPECT_EQ(Value(window.CollectRows(), "Status"), "Initializing");
    EXPECT_EQ(Labels(window.CollectRows()), two);
    // Set before the frame that delivers the fix, which takes its time from this clock. The clock
    // counts milliseconds and the row shows seconds, so 1700000123250 reads 1700000123.25.
    host.clockMs = 1'700'000'123'250;
    host.Frames(1);
    const Rows rows = window.CollectRows();
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Is Enabled By User", "Status", "Horizontal Accuracy", "Vertical Accuracy",
                                                      "Longitude", "Latitude", "Altitude", "Timestamp"}));
    EXPECT_EQ(Value(rows, "Is Enabled By User"), "True");
    // Coordinates keep all their digits and are not cut to two decimals like the vectors.
    EXPECT_EQ(Value(rows, "Latitude"), "48.1374");
    EXPECT_EQ(Value(rows, "Longitude"), "11.5755");
    EXPECT_EQ(Value(rows, "Altitude"), "519.5");
    EXPECT_EQ(Value(rows, "Timestamp"), "1700000123.25");
    window.Disable();
    // The status changes at once, without a frame in between. The frames that follow check that a
    // late fix does not bring the rows back.
    EXPECT_EQ(Value(window.CollectRows(), "Status"), "Stopped");
    host.Frames(2);
    EXPECT_EQ(Labels(window.CollectRows()), two);
}

TEST_F(SensorWindows, GyroscopeRowsFollowItsSwitch) {
    // A quarter turn one way about z, and about x the other way: angles come in 0..360.
    const float half = std::sqrt(0.5f);
    // The attitude is a quaternion in the order x, y, z, w. With x = -0.7071 and w = 0.7071 it is
    // a turn of -90 degrees about x, which the row shows as 360 - 90 = 270.
    SdkTestHost host(json{{"sensors",
                           {{"gyroscope", {{"updateInterval", 0.05}, {"attitude", {-half, 0, 0, half}}, {"rotationRate", {0.5, 0, 0}}}}}}});
    Debugger::InputGyroscopeInformationWindow window;
    // Before Enable the sensor is off, and the readings are left out instead of shown as zeros.
    EXPECT_EQ(Labels(window.CollectRows()), std::vector<std::string>{"Enabled"});
    window.Enable();
    host.Frames(1);
    const Rows rows = window.CollectRows();
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Enabled", "Update Interval", "Attitude", "Gravity", "Rotation Rate",
                                                      "Rotation Rate Unbiased", "User Acceleration"}));
    EXPECT_EQ(Value(rows, "Enabled"), "True");
    EXPECT_EQ(Value(rows, "Update Interval"), "0.05");
    EXPECT_EQ(Value(rows, "Attitude"), "(270.00, 0.00, 0.00)");
    EXPECT_EQ(Value(rows, "Gravity"), "(0.00, 0.00, -1.00)");
    EXPECT_EQ(Value(rows, "Rotation Rate"), "(0.50, 0.00, 0.00)");
    // Disabled: every row below "Enabled" goes at once.
    window.Disable();
    EXPECT_EQ(Labels(window.CollectRows()), std::vector<std::string>{"Enabled"});
    EXPECT_EQ(Value(window.CollectRows(), "Enabled"), "False");
}

TEST_F(SensorWindows, CompassRowsAndAPhoneWithoutOne) {
    {
        SdkTestHost host(json{{"sensors", {{"compass", nullptr}}}});
        Debugger::InputCompassInformationWindow window;
        // Enabling a compass the phone does not have has no effect: the switch still reads False
        // and no reading rows appear.
        window.Enable();
        host.Frames(1);
        EXPECT_EQ(Labels(window.CollectRows()), std::vector<std::string>{"Enabled"});
        EXPECT_EQ(Value(window.CollectRows(), "Enabled"), "False");
    }
    SdkTestHost host(json{{"sensors", {{"compass", {{"magneticHeading", 271.5}, {"rawVector", {1, 2, 3}}}}}}});
    Debugger::InputCompassInformationWindow window;
    window.Enable();
    host.Frames(1);
    const Rows rows = window.CollectRows();
    EXPECT_EQ(Labels(rows),
              (std::vector<std::string>{"Enabled", "Heading Accuracy", "Magnetic Heading", "Raw Vector", "Timestamp", "True Heading"}));
    EXPECT_EQ(Value(rows, "Magnetic Heading"), "271.5");
    EXPECT_EQ(Value(rows, "Raw Vector"), "(1.00, 2.00, 3.00)");
    // This test leaves the host's clock alone, so the reading carries the clock's starting time,
    // in seconds.
    EXPECT_EQ(Value(rows, "Timestamp"), "1700000000");
}

TEST_F(SensorWindows, SettingsNotUnderstoodKeepThePhonesSensors) {
    // The word "north" is no vector, and that one mistake discards the whole sensors block. The
    // acceleration of 1, 2, 3 is well formed but is dropped as well, so the row shows the phone's
    // own reading of (0, 0, -1).
    SdkTestHost host(json{{"sensors", {{"acceleration", {1, 2, 3}}, {"compass", {{"rawVector", "north"}}}}}});
    host.Frames(1);
    EXPECT_EQ(Value(Debugger::InputAccelerationInformationWindow::CollectRows(), "Acceleration"), "(0.00, 0.00, -1.00)");
}

// Needs no fixture, as it switches no sensor on.
TEST(TouchWindow, EachTouchDescribedAndJoined) {
    SdkTestHost host;
    EXPECT_EQ(Debugger::InputTouchInformationWindow::DescribeTouches(), "");
    // An injected touch is picked up by the next frame, so the text is read after one has run.
    Kelvo::Input::InjectTouch(7, Kelvo::TouchPhase::Began, {10, 20});
    Kelvo::Input::InjectTouch(8, Kelvo::TouchPhase::Began, {30, 40});
    host.Frames(1);
    // Touches are joined with "; " in the order they came, and their ids 7 and 8 are not part of
    // the text.
    EXPECT_EQ(Debugger::InputTouchInformationWindow::DescribeTouches(),
              "(10.00, 20.00), (0.00, 0.00), (10.00, 20.00), 1, Began; (30.00, 40.00), (0.00, 0.00), (30.00, 40.00), 1, Began");
}

} // namespace
