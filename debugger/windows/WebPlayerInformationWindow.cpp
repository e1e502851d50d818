#include "debugger/windows/WebPlayerInformationWindow.h"

namespace Debugger {

// The desktop app has no page address.
void WebPlayerInformationWindow::DrawContent() { DrawSection("<b>Web Player Information</b>", {{"Absolute URL", ""}}); }

} // namespace Debugger
