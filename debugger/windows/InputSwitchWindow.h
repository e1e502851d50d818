#pragma once
// InputSwitchWindow — the base of the location, gyroscope and compass
// windows: the title, then in one box the buttons "Enable" and "Disable"
// side by side, then the rows. A button acts in the pass it is clicked in,
// before the rows are read, so they show the new state at once.
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

namespace Debugger {

class InputSwitchWindow : public ScrollableDebuggerWindowBase {
public:
    // What the buttons do to the device facility.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The rows of the facility's present state.
    virtual Rows CollectRows() const = 0;

protected:
    explicit InputSwitchWindow(const char* title) : title_(title) {}
    void DrawContent() final;

private:
    const char* title_;
};

} // namespace Debugger
