#pragma once
// ScrollableDebuggerWindowBase — the base of nearly every debugger window:
// empty life-cycle steps, the content drawn inside one scroll view, and two
// shared helpers, DrawRow (a label/value row) and FormatByteSize.
#include "debugger/windows/DebuggerWindow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Debugger {

class ScrollableDebuggerWindowBase : public IDebuggerWindow {
public:
    // Width of the label column of DrawRow.
    static constexpr float TitleWidth = 260;

    void Initialize(const WindowArgs&) override {}
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    // The scroll view around DrawContent.
    void OnDraw() final;

    static void DrawRow(std::string_view title, std::string_view content);
    // "1023 Bytes", "1.50 KB", "1.00 MB", ... up to "EB" (binary units).
    static std::string FormatByteSize(std::int64_t bytes);

    // A label and its value, as a row of a section.
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // The common look of a window or section: its title, then its rows in a box.
    static void DrawSection(std::string_view title, const Rows& rows);

protected:
    virtual void DrawContent() = 0;
};

} // namespace Debugger
