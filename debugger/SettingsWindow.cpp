/*
 * Lets the user move, size and scale the debugger's window, and keeps that layout between runs.
 * Initialize reads the stored values and applies them to DebuggerSystem; DrawContent changes the
 * layout there and stores nothing itself. OnUpdate compares the live layout with the last known
 * values and writes what differs, so changes made elsewhere, such as by dragging, are saved too.
 */
#include "debugger/SettingsWindow.h"

#include <algorithm>
#include <cstdio>

#include "debugger/DebuggerSystem.h"
#include "debugger/gui/DebugGui.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"

namespace Debugger {
namespace {

using Kelvo::Prefs;


// Called for seven values on each update, so unchanged ones return before touching the store.
// Exact comparison is right here: the question is whether the value was set anew, not whether it
// is close.
void Save(const char* key, float value, float& last) {
    if (value == last) return;
    last = value;
    Prefs::SetFloat(key, value);
}

// A "-" slider "+" row; the value after this pass, clamped.
float SliderRow(const char* label, float value, float minimum, float maximum, float step, float height) {
    Gui::Cell(label, 90);
    // The step down goes in before the slider and the step up is added after it, so either takes
    // effect in this pass. The label after "##" gives each row's controls their own ImGui identity
    // without being drawn.
    const bool less = Gui::RepeatButton(std::string("-##") + label, 30, height);
    Gui::SameLine();
    float result = Gui::Slider((std::string("##") + label).c_str(), less ? value - step : value, minimum, maximum, 420);
    Gui::SameLine();
    if (Gui::RepeatButton(std::string("+##") + label, 30, height)) result += step;
    // Catches a step past either end: at a minimum of 100, "-" gives 99, which comes back as 100.
    return std::clamp(result, minimum, maximum);
}

} // namespace

void SettingsWindow::Initialize(const WindowArgs&) {
    DebuggerSystem* debugger = DebuggerSystem::I;
    // Without a debugger nothing is loaded or applied; the other two methods check the same way.
    if (!debugger) return;
    const Kelvo::Rect icon = DebuggerSystem::DefaultIconRect();
    const Kelvo::Rect window = DebuggerSystem::DefaultWindowRect;
    m_LastIconX = Prefs::GetFloat("Debugger.Icon.X", icon.x);
    m_LastIconY = Prefs::GetFloat("Debugger.Icon.Y", icon.y);
    m_LastWindowX = Prefs::GetFloat("Debugger.Window.X", window.x);
    m_LastWindowY = Prefs::GetFloat("Debugger.Window.Y", window.y);
    m_LastWindowWidth = Prefs::GetFloat("Debugger.Window.Width", window.width);
    m_LastWindowHeight = Prefs::GetFloat("Debugger.Window.Height", window.height);
    // With nothing stored, the scale the debugger has now is kept, while positions and sizes fall
    // back to the default rectangles.
    m_LastWindowScale = Prefs::GetFloat("Debugger.Window.Scale", debugger->WindowScale());
    debugger->WindowScale(m_LastWindowScale);
    // Only the icon's position is stored; its size comes from the default.
    debugger->IconRect({m_LastIconX, m_LastIconY, icon.width, icon.height});
    debugger->WindowRect({m_LastWindowX, m_LastWindowY, m_LastWindowWidth, m_LastWindowHeight});
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", m_LastWindowX, m_LastWindowY,
                  m_LastWindowWidth, m_LastWindowHeight);
    Kelvo::Log::Info(text);
}

void SettingsWindow::OnUpdate(float, float) {
    DebuggerSystem* debugger = DebuggerSystem::I;
    if (!debugger) return;
    const Kelvo::Rect& icon = debugger->IconRect();
    const Kelvo::Rect& window = debugger->WindowRect();
    Save("Debugger.Icon.X", icon.x, m_LastIconX);
    Save("Debugger.Icon.Y", icon.y, m_LastIconY);
    Save("Debugger.Window.X", window.x, m_LastWindowX);
    Save("Debugger.Window.Y", window.y, m_LastWindowY);
    Save("Debugger.Window.Width", window.width, m_LastWindowWidth);
    Save("Debugger.Window.Height", window.height, m_LastWindowHeight);
    Save("Debugger.Window.Scale", debugger->WindowScale(), m_LastWindowScale);
}

void SettingsWindow::DrawContent() {
    DebuggerSystem* debugger = DebuggerSystem::I;
    if (!debugger) return;
    Gui::Label("<b>Window Settings</b>");
    Gui::BeginBox();
    Gui::Cell("Position:", 90);
    Gui::Label("Drag window caption to move position.");
    Kelvo::Rect window = debugger->WindowRect();
    // The upper limit is read on each pass, so it follows the screen: 1920 wide allows 1900. A
    // window wider than that is clamped and so shrinks as soon as this page is drawn.
    const float width = SliderRow("Width:", window.width, 100, static_cast<float>(Kelvo::Screen::width()) - 20, 1,
                                  ElementHeight);
    const float height = SliderRow("Height:", window.height, 100, static_cast<float>(Kelvo::Screen::height()) - 20, 1,
                                   ElementHeight);
    // Set only on a change, and on a copy of the rectangle, so the position is kept.
    if (width != window.width || height != window.height) {
        window.width = width;
        window.height = height;
        debugger->WindowRect(window);
    }
    const float scale = SliderRow("Scale:", debugger->WindowScale(), 0.5f, 4.0f, 0.01f, ElementHeight);
    if (scale != debugger->WindowScale()) debugger->WindowScale(scale);
    static constexpr float presets[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
    for (std::size_t i = 0; i < std::size(presets); ++i) {
        char label[8];
        std::snprintf(label, sizeof label, "%.1fx", presets[i]);
        // Starts a new row at every fourth preset, here at 0.5x and 2.5x.
        if (i % 4 != 0) Gui::SameLine();
        if (Gui::Button(label, 80, 60)) debugger->WindowScale(presets[i]);
    }
    if (Gui::Button("Reset Layout", 0, 30)) debugger->ResetLayout();
    Gui::EndBox();
}

} // namespace Debugger
