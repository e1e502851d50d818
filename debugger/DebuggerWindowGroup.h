#pragma once
// DebuggerWindowGroup — an inner node of the window tree: children in
// registration order, a name at most once, and the index of the selected
// child. Paths are "/"-separated names compared exactly; a name followed by a
// final "/" is a name that ends in "/", not a group.
//
// Registering fails with Framework::FrameworkException:
//   "Path is invalid."                                  empty path
//   "Debugger window has been registered."              the last name exists
//   "Debugger window has been registered, can not create debugger window group."
//                                                       a group name is a window
// Lookups, unregistering and selecting never throw: a missing name answers
// none or false.
#include "debugger/windows/DebuggerWindow.h"

#include <utility>

namespace Debugger {

class DebuggerWindowGroup : public IDebuggerWindowGroup {
public:
    // ---- window ------------------------------------------------------------------------
    void Initialize(const WindowArgs&) override {}
    // Shuts every child down in order, then forgets them.
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Groups are drawn by the debugger system, one toolbar each.
    void OnDraw() override {}

    // ---- group -------------------------------------------------------------------------
    int DebuggerWindowCount() const override { return static_cast<int>(m_DebuggerWindows.size()); }
    int SelectedIndex() const override { return m_SelectedIndex; }
    void SelectedIndex(int index) override { m_SelectedIndex = index; }
    IDebuggerWindow* SelectedWindow() const override;
    const std::vector<std::string>& GetDebuggerWindowNames() const override { return m_DebuggerWindowNames; }
    IDebuggerWindow* GetDebuggerWindow(const std::string& path) const override;
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) override;
    // True when a window was removed (and shut down).
    bool UnregisterDebuggerWindow(const std::string& path);
    // Selects along the path; selections made on the way stay when a later
    // name is missing. Neither OnLeave nor OnEnter runs.
    bool SelectDebuggerWindow(const std::string& path);

private:
    using Entry = std::pair<std::string, std::shared_ptr<IDebuggerWindow>>;
    // -1 when absent.
    int IndexOf(const std::string& name) const;
    DebuggerWindowGroup* ChildGroup(const std::string& name) const;
    void RefreshNames();

    std::vector<Entry> m_DebuggerWindows;
    int m_SelectedIndex = 0;
    std::vector<std::string> m_DebuggerWindowNames;
};

} // namespace Debugger
