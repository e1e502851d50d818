#pragma once
// IDebuggerWindow — one node of the debugger's window tree, and
// IDebuggerWindowGroup, an inner node whose children are named and ordered.
//
// Hooks, in the order they fire for a window:
//   Initialize  once, right after the window was placed in the tree
//   OnEnter     it became the selected window of the drawn path
//   OnUpdate    every frame while it lies on the selected path
//   OnDraw      every GUI pass while it lies on the selected path
//   OnLeave     it stopped being the selected window
//   Shutdown    it was unregistered, or its group shut down
#include "framework/core/AnyValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Debugger {

// The arguments a registration hands to Initialize.
using WindowArgs = Framework::EventArgs;

class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;
    virtual void Initialize(const WindowArgs& args) = 0;
    virtual void Shutdown() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDraw() = 0;
};

class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    virtual int DebuggerWindowCount() const = 0;
    virtual int SelectedIndex() const = 0;
    // No range test: an index at or past the count selects nothing.
    virtual void SelectedIndex(int index) = 0;
    virtual IDebuggerWindow* SelectedWindow() const = 0;
    virtual const std::vector<std::string>& GetDebuggerWindowNames() const = 0;
    virtual IDebuggerWindow* GetDebuggerWindow(const std::string& path) const = 0;
    virtual void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> window) = 0;
};

} // namespace Debugger
