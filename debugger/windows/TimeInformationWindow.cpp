/*
 * Turns the engine clock's current values into one section of text rows, using the number and time
 * scale texts of InfoFormat.
 */
#include "debugger/windows/TimeInformationWindow.h"

#include "debugger/windows/InfoFormat.h"
#include "engine/core/Time.h"

namespace Debugger {

void TimeInformationWindow::DrawContent() {
    using namespace InfoFormat;
    using Kelvo::Time;
    // The time scale is shown twice in its row, as a number and then in brackets as the text
    // TimeScale gives for it. A fixed step of zero or less shows as None.
    DrawSection("<b>Time Information</b>",
                {{"Time Scale", Number(Time::timeScale()) + " [" + TimeScale(Time::timeScale()) + "]"},
                 {"Realtime Since Startup", Number(Time::realtimeSinceStartup())},
                 {"Time", Number(Time::time())},
                 {"Unscaled Time", Number(Time::unscaledTime())},
                 {"Delta Time", Number(Time::deltaTime())},
                 {"Fixed Delta Time", Number(Time::fixedDeltaTime())},
                 {"Unscaled Delta Time", Number(Time::unscaledDeltaTime())},
                 {"Frame Count", std::to_string(Time::frameCount())},
                 {"Target Frame Rate", std::to_string(Time::targetFrameRate())},
                 {"Fixed Step", Time::fixedStep() > 0 ? Number(Time::fixedStep()) : "None"}});
}

} // namespace Debugger
