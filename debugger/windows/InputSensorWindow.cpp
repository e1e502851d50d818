/*
 * Draws the title, the optional switch and two rows in one box; the buttons come before the flag's
 * row, so a click shows in the same pass.
 */
#include "debugger/windows/InputSensorWindow.h"

#include "debugger/gui/DebugGui.h"
#include "debugger/windows/InfoFormat.h"

namespace Debugger {

void InputSensorWindow::DrawContent() {
    Gui::Label(title_);
    Gui::BeginBox();
    if (hasSwitch_) {
        if (Gui::Button("Enable", 0, 30)) enabled_ = true;
        Gui::SameLine();
        if (Gui::Button("Disable", 0, 30)) enabled_ = false;
    }
    DrawRow(flagLabel_, hasSwitch_ ? InfoFormat::Bool(enabled_) : "Unavailable");
    DrawRow("Device", "Not present on this desktop");
    Gui::EndBox();
}

} // namespace Debugger
