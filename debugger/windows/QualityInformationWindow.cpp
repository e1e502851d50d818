/*
 * Draws the quality box with direct Gui calls, then a rendering section in which the anti-aliasing
 * row is the only one asked of OpenGL.
 */
#include "debugger/windows/QualityInformationWindow.h"

#include <epoxy/gl.h>

#include "debugger/gui/DebugGui.h"
#include "debugger/windows/InfoFormat.h"

namespace Debugger {

// The engine draws at one quality level; the grid shows it and changes nothing.
void QualityInformationWindow::DrawContent() {
    using namespace InfoFormat;
    Gui::Label("<b>Quality Level</b>");
    Gui::BeginBox();
    DrawRow("Current Quality Level", "Default");
    // The state lives in a member because a local would start again at false on every draw.
    Gui::Toggle("Apply expensive changes on quality level change.", applyExpensiveChanges);
    Gui::SelectionGrid({"Default"}, 0, 3);
    Gui::EndBox();
    // OpenGL leaves the variable untouched when the query fails, so the row then reads 0. The
    // query needs a current context on this thread.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    DrawSection("<b>Rendering Information</b>", {{"Active Color Space", "Gamma"},
                                                 {"Desired Color Space", "Gamma"},
                                                 {"Max Queued Frames", "1"},
                                                 {"Pixel Light Count", "1"},
                                                 {"Anti Aliasing", std::to_string(samples)},
                                                 {"Soft Particles", Bool(false)},
                                                 {"Realtime Reflection Probes", Bool(false)},
                                                 {"Texture Streaming Enabled", Bool(false)}});
}

} // namespace Debugger
