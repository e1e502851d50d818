/*
 * Draws the shared layout and leaves the switching and the rows to the derived window's Enable,
 * Disable and CollectRows.
 */
#include "debugger/windows/InputSwitchWindow.h"

#include "debugger/gui/DebugGui.h"

namespace Debugger {

void InputSwitchWindow::DrawContent() {
    Gui::Label(title_);
    Gui::BeginBox();
    if (Gui::Button("Enable", 0, 30)) Enable();
    Gui::SameLine();
    if (Gui::Button("Disable", 0, 30)) Disable();
    for (const auto& [label, value] : CollectRows()) DrawRow(label, value);
    Gui::EndBox();
}

} // namespace Debugger
