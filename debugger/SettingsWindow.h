#pragma once
// SettingsWindow — the overlay's size, place and scale, kept in the settings
// store ("Debugger.Icon.X" ... "Debugger.Window.Scale"). Initialize loads the
// layout into the debugger; while this window is selected, every change (a
// slider, a preset, a drag of the window) is written at the next update.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class SettingsWindow : public ScrollableDebuggerWindowBase {
public:
    void Initialize(const WindowArgs& args) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    void DrawContent() override;

private:
    float m_LastIconX = 0, m_LastIconY = 0, m_LastWindowX = 0, m_LastWindowY = 0;
    float m_LastWindowWidth = 0, m_LastWindowHeight = 0, m_LastWindowScale = 0;
    static constexpr float ElementHeight = 40;
};

} // namespace Debugger
