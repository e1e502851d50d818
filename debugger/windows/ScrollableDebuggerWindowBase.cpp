/*
 * Draws a window's content inside one scroll view and gives the windows built on it their common
 * rows, boxed sections and size texts.
 */
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <cstdio>

#include "debugger/gui/DebugGui.h"

namespace Debugger {

void ScrollableDebuggerWindowBase::OnDraw() {
    Gui::BeginScroll("content");
    DrawContent();
    Gui::EndScroll();
}

void ScrollableDebuggerWindowBase::DrawRow(std::string_view title, std::string_view content) {
    Gui::Cell(title, TitleWidth);
    Gui::Label(content);
}

void ScrollableDebuggerWindowBase::DrawSection(std::string_view title, const Rows& rows) {
    Gui::Label(title);
    Gui::BeginBox();
    for (const auto& [label, value] : rows) DrawRow(label, value);
    Gui::EndBox();
}

std::string ScrollableDebuggerWindowBase::FormatByteSize(std::int64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " Bytes";
    static constexpr const char* units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    // Each unit holds values below 1024 of it; EB takes everything above.
    int unit = 0;
    while (unit < 5 && bytes >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
    // The loop's limit is one unit above this divisor: 1536 stays at unit 0, being below 1 << 20,
    // and is divided by 1 << 10 to give 1.50 KB. Unit 5 divides by 1 << 60, which still fits in 64
    // bits.
    const float value = static_cast<float>(bytes) / static_cast<float>(std::int64_t{1} << (10 * (unit + 1)));
    char text[48];
    std::snprintf(text, sizeof text, "%.2f %s", value, units[unit]);
    return text;
}

} // namespace Debugger
