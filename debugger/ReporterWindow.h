#pragma once
// ReporterWindow — the debugger's game-log window ("游戏日志"): every line of
// the engine's log, from any thread, with a sample of the app's state when it
// arrived (time, scene, memory, frame rate). Repeats collapse into one entry
// with a count; entries filter by kind and by a search text; the selected one
// shows in full and can be copied; all of them can be written to "logs.txt".
//
// Sections: records · capture and recording · filters · drawing.
//
// Threads: the log listener only appends to a queue under its own
// (re-entrant) lock; OnUpdate drains it on the main thread, and everything
// else is main-thread state. A line logged while draining (the budget line)
// lands in the same drain.
//
// Budget: a text seen before costs nothing, and every entry and sample is costed; when the
// estimate passes maxSize MB everything is cleared, the arriving entry is
// dropped and "Memory Usage Reach<N> mb So It is Cleared" is logged.
#include "debugger/LogNode.h"
#include "debugger/MultiKeyDictionary.h"
#include "debugger/windows/ScrollableDebuggerWindowBase.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace Debugger {

class ReporterWindow : public ScrollableDebuggerWindowBase {
public:
    // ---- records ------------------------------------------------------------------------
    using _LogType = LogType;
    enum class ReportView { None = 0, Logs = 1, Info = 2, Snapshot = 3, GameCustom = 4 };

    struct Log {
        int count = 1;
        _LogType logType = _LogType::Log;
        std::string condition;
        std::string stacktrace;
        int sampleId = 0;
        std::shared_ptr<Log> CreateCopy() const { return std::make_shared<Log>(*this); }
        float GetMemoryUsage() const {
            return static_cast<float>((condition.size() + stacktrace.size()) * 2 + 12);
        }
    };
    using LogPtr = std::shared_ptr<Log>;

    struct Sample {
        float time = 0;
        std::uint8_t loadedScene = 0; // 255: no scene
        float memory = 0;             // MB
        float fps = 0;
        std::string fpsText;
        static constexpr float MemSize() { return 13; }
    };

    // The extremes of the samples the graph shows.
    struct GraphExtremes {
        float maxFps = 0, minFps = 100000, maxMemory = 0, minMemory = 100000;
    };
    // Over at most `count` samples from `startFrame` on.
    static GraphExtremes Extremes(const std::vector<Sample>& samples, int startFrame, int count);

    static constexpr const char* SavedFileName = "logs.txt";
    // Lines kept for the next update at most; older ones are dropped.
    static constexpr std::size_t MaxQueuedLogs = 5000;

    ReporterWindow();
    ~ReporterWindow() override;

    // ---- window ---------------------------------------------------------------------------
    void Initialize(const WindowArgs& args) override;
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override { show = false; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // ---- capture and recording --------------------------------------------------------------
    // The engine log's listener: any thread.
    static void EnqueueThreadedLog(const std::string& condition, const std::string& stacktrace, _LogType type);
    void RecordLogEntry(const std::string& condition, const std::string& stacktrace, _LogType type);
    void ResetAll();
    // Every entry, repeats included, to <persistent data>/logs.txt; false
    // (logged) when the file cannot be written.
    bool WriteLogFile();
    static std::filesystem::path SavedFilePath();
    // "No log selected", or the message, two line ends and the stack trace.
    std::string SelectedLogText() const;
    void Select(const LogPtr& log) { selectedLog = log; }
    // Settings store.
    void LoadSettings();
    void SaveSettings() const;

    // ---- filters --------------------------------------------------------------------------
    void SetCollapse(bool on);
    void SetShow(_LogType type, bool on);
    void SetFilterText(const std::string& text);
    void RefilterLogs();
    static bool IsError(_LogType type) { return type == _LogType::Error || type == _LogType::Assert || type == _LogType::Exception; }

    float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }
    const std::vector<LogPtr>& CurrentLog() const { return currentLog; }
    const std::vector<LogPtr>& Logs() const { return logs; }
    const std::vector<LogPtr>& CollapsedLogs() const { return collapsedLogs; }

    // Flags and counters (the debugger's icon reads numOfLogsError).
    bool show = false, collapse = false, clearOnNewSceneLoaded = false, showTime = false, showScene = false;
    bool showMemory = false, showFps = false, showGraph = false, showLog = true, showWarning = true, showError = true;
    bool showClearOnNewSceneLoadedButton = true, showTimeButton = true, showSceneButton = true, showMemButton = true,
         showFpsButton = true, showSearchText = true, showCopyButton = true, showSaveButton = true;
    int numOfLogs = 0, numOfLogsWarning = 0, numOfLogsError = 0;
    int numOfCollapsedLogs = 0, numOfCollapsedLogsWarning = 0, numOfCollapsedLogsError = 0;
    float maxSize = 20;
    float graphSize = 4; // pixels per sample in the graph
    bool Initialized = false;

protected:
    void DrawContent() override;

private:
    bool PassesFilter(const Log& log) const;
    // What storing the text costs: nothing for a text seen before.
    float InternCost(const std::string& text);
    void RecordSample();
    std::uint8_t SceneIndex(const std::string& name);
    void RenderToolbar();
    void RenderLogList();
    void RenderDetail();
    // In place of the detail pane while showGraph is set.
    void RenderGraph();
    // "AssetBundleScene" for a sample taken without a scene.
    std::string SceneNameOf(const Sample& sample) const;

    // The player's data wiped: the lines kept and the saved file go too.
    void ForgetLogs();

    std::vector<LogPtr> logs, collapsedLogs, currentLog;
    std::vector<Sample> samples;
    int forgetting_ = 0;
    MultiKeyDictionary<std::string, std::string, LogPtr> logsDic;
    std::unordered_set<std::string> cachedString;
    std::vector<std::string> scenes;
    float logsMemUsage = 0, graphMemUsage = 0, gcTotalMemory = 0;
    float fps = 0;
    std::string fpsText;
    int frames = 0;
    double lastUpdate = 0;
    bool firstTime = true;
    ReportView currentView = ReportView::Logs;
    LogPtr selectedLog;
    std::string filterText;
    std::string currentScene;
    std::string logDate;
    bool followEnd = true;
    int startFrame = 0;
    int currentFrame = -1; // the sample picked in the graph
    bool graphFollowsEnd = true;
};

} // namespace Debugger
