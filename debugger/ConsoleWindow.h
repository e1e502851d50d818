#pragma once
// ConsoleWindow — a plainer log window: the newest MaxLine engine log
// messages, filtered by kind, with the selected one's message and stack trace
// and a copy button. Its lock-scroll and kind filters are kept in the settings
// store ("Debugger.Console.*", 1 on, 0 off). The debugger registers the game
// log (ReporterWindow) instead; this one is for a tool that wants it.
//
// Lines may be logged on any thread; they are kept under a lock and read on
// the main thread.
#include "debugger/windows/DebuggerWindow.h"
#include "debugger/LogNode.h"
#include "debugger/gui/RichText.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Debugger {

class ConsoleWindow : public IDebuggerWindow {
public:
    void Initialize(const WindowArgs& args) override;
    void Shutdown() override;
    void OnEnter() override {}
    void OnLeave() override {}
    // Writes each setting that changed since it was last written.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override;

    void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, LogType type);
    void ClearLogs();
    // Every kept node, oldest first; with a count, the newest `count` of them.
    // A count of 0 or less logs "Count is invalid." and leaves the list.
    void GetRecentLogs(std::vector<LogNode>& results) const;
    void GetRecentLogs(std::vector<LogNode>& results, int count) const;
    void RefreshCount();
    // "[HH:mm:ss.fff][frame] message", coloured unless it is an info line.
    std::string FormatLogLine(const LogNode& node) const;
    RichColor GetLogColor(LogType type) const;
    // Message, an empty line, the stack trace.
    static std::string CopyText(const LogNode& node);

    int InfoCount() const { return m_InfoCount; }
    int WarningCount() const { return m_WarningCount; }
    int ErrorCount() const { return m_ErrorCount; }
    int FatalCount() const { return m_FatalCount; }
    bool Listed(const LogNode& node) const;

    bool m_LockScroll = true;
    int m_MaxLine = 100;
    bool m_InfoFilter = true, m_WarningFilter = true, m_ErrorFilter = true, m_FatalFilter = true;
    RichColor m_InfoColor{255, 255, 255, 255}, m_WarningColor{255, 235, 4, 255}, m_ErrorColor{255, 0, 0, 255},
        m_FatalColor{178, 51, 51, 255};

private:
    struct Setting {
        const char* key;
        bool ConsoleWindow::*value;
        bool last;
    };

    mutable std::mutex m_Lock;
    std::deque<LogNode> m_LogNodes;
    int m_InfoCount = 0, m_WarningCount = 0, m_ErrorCount = 0, m_FatalCount = 0;
    int m_Selected = -1;
    int m_Listener = 0;
    std::vector<Setting> m_Settings;
};

} // namespace Debugger
