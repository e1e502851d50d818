/*
 * Collects engine log messages through a listener, keeps the newest in m_LogNodes and draws them
 * as a filtered list above the selected entry's details. Messages are appended under m_Lock;
 * OnDraw recounts, copies the list and draws from the copy, so the lock is not held while widgets
 * are drawn. m_Selected is an index into the unfiltered list, so trimming, clearing and hiding
 * lines all have to adjust it. Initialize loads the toggles from Prefs, and OnUpdate writes
 * changes back.
 */
#include "debugger/ConsoleWindow.h"

#include <imgui.h>

#include <cstdio>
#include <ctime>

#include "framework/log/CLog.h"
#include "debugger/gui/DebugGui.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace Debugger {
namespace {

std::string Clock(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    // The remainder keeps only the part below a second: 12045 ms since the epoch gives 45, printed
    // as ".045".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

// Two digits per channel, alpha last: the warning colour 255, 235, 4, 255 becomes "ffeb04ff".
std::string Hex(const RichColor& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace

void ConsoleWindow::Initialize(const WindowArgs&) {
    // The listener receives no stack trace, so these nodes carry an empty one. It captures this
    // and must be removed in Shutdown before the window goes away.
    m_Listener = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view message) {
        OnLogMessageReceived(std::string(message), {}, LogTypeOf(level));
    });
    // Each entry ties a store key to a member through a member pointer, so loading and saving can
    // share one loop.
    m_Settings = {{"Debugger.Console.LockScroll", &ConsoleWindow::m_LockScroll, true},
                  {"Debugger.Console.InfoFilter", &ConsoleWindow::m_InfoFilter, true},
                  {"Debugger.Console.WarningFilter", &ConsoleWindow::m_WarningFilter, true},
                  {"Debugger.Console.ErrorFilter", &ConsoleWindow::m_ErrorFilter, true},
                  {"Debugger.Console.FatalFilter", &ConsoleWindow::m_FatalFilter, true}};
    for (Setting& setting : m_Settings) {
        // A key not yet stored reads as 1, so a toggle starts on; a stored value other than 1
        // turns it off.
        setting.last = Kelvo::Prefs::GetInt(setting.key, 1) == 1;
        this->*setting.value = setting.last;
    }
}

void ConsoleWindow::Shutdown() {
    // The listener goes first, so that new messages do not refill the list after it is cleared.
    Kelvo::Log::RemoveListener(m_Listener);
    ClearLogs();
}

void ConsoleWindow::OnUpdate(float, float) {
    for (Setting& setting : m_Settings) {
        if (this->*setting.value == setting.last) continue;
        setting.last = this->*setting.value;
        Kelvo::Prefs::SetInt(setting.key, setting.last ? 1 : 0);
    }
}

void ConsoleWindow::OnLogMessageReceived(const std::string& message, const std::string& stackTrace, LogType type) {
    // Asserts are stored as errors because the counts, colours and filters have no case for them.
    if (type == LogType::Assert) type = LogType::Error;
    const std::lock_guard guard(m_Lock);
    m_LogNodes.push_back(LogNode::Create(type, message, stackTrace));
    while (static_cast<int>(m_LogNodes.size()) > m_MaxLine) {
        m_LogNodes.pop_front();
        if (m_Selected >= 0) --m_Selected;
    }
}

void ConsoleWindow::ClearLogs() {
    const std::lock_guard guard(m_Lock);
    m_LogNodes.clear();
    m_Selected = -1;
}

void ConsoleWindow::GetRecentLogs(std::vector<LogNode>& results) const {
    const std::lock_guard guard(m_Lock);
    results.assign(m_LogNodes.begin(), m_LogNodes.end());
}

void ConsoleWindow::GetRecentLogs(std::vector<LogNode>& results, int count) const {
    if (count <= 0) {
        Framework::CLog::Error("Count is invalid.");
        return;
    }
    const std::lock_guard guard(m_Lock);
    // With 10 nodes and a count of 3, the first 7 are skipped; a count of 20 skips none and
    // returns all 10.
    const std::size_t skip = m_LogNodes.size() > static_cast<std::size_t>(count) ? m_LogNodes.size() - count : 0;
    results.assign(m_LogNodes.begin() + static_cast<std::ptrdiff_t>(skip), m_LogNodes.end());
}

void ConsoleWindow::RefreshCount() {
    const std::lock_guard guard(m_Lock);
    // Counted afresh from the kept nodes, so trimmed lines drop out, while lines hidden by a
    // filter still count.
    m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
    for (const LogNode& node : m_LogNodes) {
        switch (node.logType) {
        case LogType::Error: ++m_ErrorCount; break;
        case LogType::Warning: ++m_WarningCount; break;
        case LogType::Log: ++m_InfoCount; break;
        case LogType::Exception: ++m_FatalCount; break;
        default: break;
        }
    }
}

RichColor ConsoleWindow::GetLogColor(LogType type) const {
    switch (type) {
    case LogType::Error: return m_ErrorColor;
    case LogType::Warning: return m_WarningColor;
    case LogType::Log: return m_InfoColor;
    case LogType::Exception: return m_FatalColor;
    default: return {};
    }
}

std::string ConsoleWindow::FormatLogLine(const LogNode& node) const {
    const std::string line =
        "[" + Clock(node.LogTime) + "][" + std::to_string(node.LogFrameCount) + "] " + node.LogMessage;
    if (node.logType == LogType::Log) return line;
    return "<color=#" + Hex(GetLogColor(node.logType)) + ">" + line + "</color>";
}

std::string ConsoleWindow::CopyText(const LogNode& node) { return node.LogMessage + "\n\n" + node.StackTrack; }

bool ConsoleWindow::Listed(const LogNode& node) const {
    switch (node.logType) {
    case LogType::Error: return m_ErrorFilter;
    case LogType::Warning: return m_WarningFilter;
    case LogType::Log: return m_InfoFilter;
    case LogType::Exception: return m_FatalFilter;
    // A kind without a filter of its own is shown rather than hidden.
    default: return true;
    }
}

void ConsoleWindow::OnDraw() {
    RefreshCount();
    if (Gui::Button("Clear All", 100, 0)) ClearLogs();
    Gui::SameLine();
    Gui::Toggle("Lock Scroll", m_LockScroll);
    Gui::SameLine();
    Gui::Toggle("Info (" + std::to_string(m_InfoCount) + ")", m_InfoFilter);
    Gui::SameLine();
    Gui::Toggle("Warning (" + std::to_string(m_WarningCount) + ")", m_WarningFilter);
    Gui::SameLine();
    Gui::Toggle("Error (" + std::to_string(m_ErrorCount) + ")", m_ErrorFilter);
    std::vector<LogNode> nodes;
    GetRecentLogs(nodes);
    // The list takes 70% of the remaining height; the stack area below gets the rest.
    Gui::BeginScroll("console", ImGui::GetContentRegionAvail().y * 0.7f, m_LockScroll);
    bool anySelected = false;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (!Listed(nodes[i])) continue;
        // Rows share the label "##line", so the index is what gives each its own identity.
        ImGui::PushID(i);
        const bool selected = i == m_Selected;
        // Pressing the selected row again clears the selection.
        if (Gui::SelectableRow("##line", FormatLogLine(nodes[i]), selected)) m_Selected = selected ? -1 : i;
        anySelected = anySelected || i == m_Selected;
        ImGui::PopID();
    }
    if (!anySelected) m_Selected = -1; // a filtered-out or removed line deselects
    Gui::EndScroll();
    Gui::BeginScroll("stack", 0);
    // Checked against this frame's copy, since m_Selected may not fit the nodes copied earlier.
    if (m_Selected >= 0 && m_Selected < static_cast<int>(nodes.size())) {
        const LogNode& node = nodes[m_Selected];
        Gui::Label("<color=#" + Hex(GetLogColor(node.logType)) + "><b>" + node.LogMessage + "</b></color>");
        Gui::SameLine();
        if (Gui::Button("COPY", 60, 30)) ImGui::SetClipboardText(CopyText(node).c_str());
        Gui::WrappedLabel(node.StackTrack);
    }
    Gui::EndScroll();
}

} // namespace Debugger
