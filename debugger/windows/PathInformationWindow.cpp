/*
 * Lists the app's folders in one section, asking Paths for them again on every draw.
 */
#include "debugger/windows/PathInformationWindow.h"

#include "engine/io/Paths.h"

namespace Debugger {

// The console log is the session's file in the data folder.
void PathInformationWindow::DrawContent() {
    using Kelvo::Paths;
    // The packaged folder fills two rows, Data Path and Streaming Assets Path, and the log path is
    // put together from the persistent folder.
    DrawSection("<b>Path Information</b>", {{"Data Path", Paths::packagedDataPath()},
                                              {"Persistent Data Path", Paths::persistentDataPath()},
                                              {"Streaming Assets Path", Paths::packagedDataPath()},
                                              {"Temporary Cache Path", Paths::temporaryCachePath()},
                                              {"Console Log Path", Paths::persistentDataPath() + "/Log/vemt.log"}});
}

} // namespace Debugger
