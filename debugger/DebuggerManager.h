#pragma once
// DebuggerManager — owns the root of the debugger's window tree and its
// active flag. Registering validates, places the window and then calls its
// Initialize with the registration's arguments (not when placing failed).
// Path operations work active or not; only Update needs the flag.
#include "debugger/DebuggerWindowGroup.h"

namespace Debugger {

class DebuggerManager {
public:
    bool ActiveWindow() const { return m_ActiveWindow; }
    void ActiveWindow(bool active) { m_ActiveWindow = active; }
    IDebuggerWindowGroup& DebuggerWindowRoot() { return m_DebuggerWindowRoot; }

    // The windows on the selected path, when active.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Inactive, and every window of the tree shut down.
    void Shutdown();

    // Throws Framework::FrameworkException: "Path is invalid.", "Debugger
    // window is invalid." (no window), or the group's errors.
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                const WindowArgs& args);
    bool UnregisterDebuggerWindow(const std::string& path) { return m_DebuggerWindowRoot.UnregisterDebuggerWindow(path); }
    IDebuggerWindow* GetDebuggerWindow(const std::string& path) const { return m_DebuggerWindowRoot.GetDebuggerWindow(path); }
    bool SelectDebuggerWindow(const std::string& path) { return m_DebuggerWindowRoot.SelectDebuggerWindow(path); }

private:
    DebuggerWindowGroup m_DebuggerWindowRoot;
    bool m_ActiveWindow = false;
};

} // namespace Debugger
