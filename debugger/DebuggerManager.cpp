/*
 * Checks registrations, hands windows to the root group and passes updates on while active.
 */
#include "debugger/DebuggerManager.h"

#include "framework/core/FrameworkException.h"

namespace Debugger {

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_ActiveWindow) m_DebuggerWindowRoot.OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerManager::Shutdown() {
    // The flag drops first, so Update no longer reaches the windows being shut down.
    m_ActiveWindow = false;
    m_DebuggerWindowRoot.Shutdown();
}

void DebuggerManager::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window,
                                             const WindowArgs& args) {
    if (path.empty()) throw Framework::FrameworkException("Path is invalid.");
    if (!window) throw Framework::FrameworkException("Debugger window is invalid.");
    // Taken before the move empties window; the tree keeps the object alive for the Initialize
    // call.
    IDebuggerWindow* raw = window.get();
    m_DebuggerWindowRoot.RegisterDebuggerWindow(path, std::move(window));
    raw->Initialize(args);
}

} // namespace Debugger
