/*
 * Turns the engine log into a browsable, filterable list for the debugger. A process-wide listener
 * queues each line; OnUpdate drains the queue through RecordLogEntry, which takes a sample of the
 * app's state, checks the memory budget, files the entry and adds it to the shown list if it
 * passes the filters. Drawing reads the shown list, so a change of collapse, kind or search text
 * has to go through its setter, which rebuilds that list. Entries refer to samples by index, so
 * the two are stored and cleared together. Settings are loaded on the first Initialize and written
 * back by Shutdown.
 */
#include "debugger/ReporterWindow.h"

#include "data/text/StringTools.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "debugger/windows/EngineMemory.h"
#include "debugger/gui/DebugGui.h"
#include "debugger/gui/ImGuiLayer.h"
#include "data/text/LogRedaction.h"
#include "engine/io/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Debugger {
namespace {

// ---- the capture queue, shared by the app run's one log listener ---------------------------

struct ThreadedLogs {
    // Re-entrant because OnUpdate holds it while recording, and RecordLogEntry may itself log; the
    // listener then locks it again on the same thread. A plain mutex would deadlock or worse
    // there.
    std::recursive_mutex lock;
    std::deque<ReporterWindow::Log> queue;
    // Set once the listener is added, so a second window, or one initialized again, does not add
    // another and queue every line twice.
    bool created = false;
};

// A function-local static: it is built on first use, and the language makes that first
// construction thread-safe, so a line arriving from another thread finds it ready.
ThreadedLogs& Queue() {
    static ThreadedLogs logs;
    return logs;
}

// Names for the saved file. A value outside the four named cases reads as "Log".
const char* TypeName(ReporterWindow::_LogType type) {
    switch (type) {
    case ReporterWindow::_LogType::Error: return "Error";
    case ReporterWindow::_LogType::Assert: return "Assert";
    case ReporterWindow::_LogType::Warning: return "Warning";
    case ReporterWindow::_LogType::Exception: return "Exception";
    default: return "Log";
    }
}

// A finger or the mouse dragged over the current child scrolls it, as a
// touch screen's lists do. True while it drags.
bool DragToScroll(bool horizontal) {
    // IsMouseDragging waits for ImGui's drag threshold, so a plain click with a slight wobble does
    // not scroll.
    if (!ImGui::IsWindowHovered() || !ImGui::IsMouseDragging(ImGuiMouseButton_Left)) return false;
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    // Subtracting makes the content follow the pointer: a 5 pixel move to the right lowers the
    // scroll offset by 5.
    if (horizontal) ImGui::SetScrollX(ImGui::GetScrollX() - delta.x);
    else ImGui::SetScrollY(ImGui::GetScrollY() - delta.y);
    return true;
}

// The format must hold exactly one floating-point conversion. With the default, 2.5 gives "2.500";
// a text longer than 31 characters is cut by snprintf, not written past the buffer.
std::string Fixed(float value, const char* format = "%.3f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

constexpr float kMegabyte = 1024.0f * 1024.0f;

// ---- settings -------------------------------------------------------------------------------

struct FlagKey {
    // One row ties a stored key to a member through a pointer to member, so loading and saving can
    // share a table. The two booleans say separately whether LoadSettings reads the key and
    // whether SaveSettings writes it.
    const char* key;
    bool ReporterWindow::*flag;
    bool read;
    bool written;
};

// Not every row goes both ways: "Reporter_show" is written but not read, since OnEnter and OnLeave
// set that flag, while collapse and the copy and save buttons are read but not written. A new
// persistent flag needs a row here with both set.
const FlagKey kFlags[] = {
    {"Reporter_show", &ReporterWindow::show, false, true},
    {"Reporter_collapse", &ReporterWindow::collapse, true, false},
    {"Reporter_clearOnNewSceneLoaded", &ReporterWindow::clearOnNewSceneLoaded, true, true},
    {"Reporter_showTime", &ReporterWindow::showTime, true, true},
    {"Reporter_showScene", &ReporterWindow::showScene, true, true},
    {"Reporter_showMemory", &ReporterWindow::showMemory, true, true},
    {"Reporter_showFps", &ReporterWindow::showFps, true, true},
    {"Reporter_showGraph", &ReporterWindow::showGraph, true, true},
    {"Reporter_showLog", &ReporterWindow::showLog, true, true},
    {"Reporter_showWarning", &ReporterWindow::showWarning, true, true},
    {"Reporter_showError", &ReporterWindow::showError, true, true},
    {"Reporter_showClearOnNewSceneLoadedButton", &ReporterWindow::showClearOnNewSceneLoadedButton, true, true},
    {"Reporter_showTimeButton", &ReporterWindow::showTimeButton, true, true},
    {"Reporter_showSceneButton", &ReporterWindow::showSceneButton, true, true},
    {"Reporter_showMemButton", &ReporterWindow::showMemButton, true, true},
    {"Reporter_showFpsButton", &ReporterWindow::showFpsButton, true, true},
    {"Reporter_showSearchText", &ReporterWindow::showSearchText, true, true},
    {"Reporter_showCopyButton", &ReporterWindow::showCopyButton, true, false},
    {"Reporter_showSaveButton", &ReporterWindow::showSaveButton, true, false},
};

} // namespace

ReporterWindow::ReporterWindow() = default;

// The registered callback holds this window's address, so it must be gone before the window is.
// After Shutdown the handle is 0 and nothing is left to remove.
ReporterWindow::~ReporterWindow() {
    if (forgetting_) Kelvo::Log::historyForgotten().Remove(forgetting_);
}

// ---- window -----------------------------------------------------------------------------------

void ReporterWindow::Initialize(const WindowArgs&) {
    // Stands before the Initialized check on purpose: Shutdown drops this subscription but leaves
    // Initialized set, so a later Initialize subscribes again without reloading the settings. A
    // non-zero handle means already subscribed.
    if (!forgetting_) forgetting_ = Kelvo::Log::historyForgotten().Add([this] { ForgetLogs(); });
    if (Initialized) return;
    ThreadedLogs& threaded = Queue();
    if (!threaded.created) {
        threaded.created = true;
        // Once per app run; the queue outlives every window.
        Kelvo::Log::AddListener([](Kelvo::LogLevel level, std::string_view message) {
            // The listener captures nothing and calls a static method, so it stays valid after any
            // window is destroyed. The engine's log gives no stack trace here, hence the empty
            // second argument.
            EnqueueThreadedLog(std::string(message), {}, LogTypeOf(level));
        });
    }
    if (auto scene = Kelvo::SceneManager::GetActiveScene()) currentScene = scene->name();
    LoadSettings();
    Initialized = true;
}

// Runs when the engine reports its log history forgotten. Queued lines must go as well as recorded
// ones, or the next OnUpdate would bring them back into the window.
void ReporterWindow::ForgetLogs() {
    ThreadedLogs& threaded = Queue();
    {
        std::lock_guard guard(threaded.lock);
        threaded.queue.clear();
    }
    ResetAll();
    std::error_code error;
    // The error_code overload keeps a missing or locked file from throwing; the result is not
    // looked at.
    std::filesystem::remove(SavedFilePath(), error);
}

void ReporterWindow::LoadSettings() {
    currentView = static_cast<ReportView>(Kelvo::Prefs::GetInt("Reporter_currentView", 1));
    for (const FlagKey& entry : kFlags) {
        if (!entry.read) continue;
        // The member's present value is passed as the default, so a key never stored leaves the
        // flag as the header initializes it. A stored value other than 1 counts as false.
        this->*entry.flag = Kelvo::Prefs::GetInt(entry.key, this->*entry.flag ? 1 : 0) == 1;
    }
    filterText = Kelvo::Prefs::GetString("Reporter_filterText", "");
}

// Flags are stored as 1 or 0, the form LoadSettings compares against. Save comes last so that it
// covers every value set before it.
void ReporterWindow::SaveSettings() const {
    Kelvo::Prefs::SetInt("Reporter_currentView", static_cast<int>(currentView));
    for (const FlagKey& entry : kFlags)
        if (entry.written) Kelvo::Prefs::SetInt(entry.key, this->*entry.flag ? 1 : 0);
    Kelvo::Prefs::SetString("Reporter_filterText", filterText);
    Kelvo::Prefs::SetFloat("Reporter_size", 21.5f);
    Kelvo::Prefs::Save();
}

// Zeroing the handle is what lets a later Initialize subscribe again and keeps the destructor from
// removing the same subscription twice.
void ReporterWindow::Shutdown() {
    Kelvo::Log::historyForgotten().Remove(forgetting_);
    forgetting_ = 0;
    SaveSettings();
}

void ReporterWindow::OnEnter() {
    Kelvo::Log::Info("EnterReporter");
    show = true;
}

void ReporterWindow::OnUpdate(float, float) {
    // Text, memory and scene are refreshed before the drain because RecordSample copies them into
    // each sample. The frame rate itself changes only at the end of this method, so within a
    // sample fps and fpsText agree.
    fpsText = Fixed(fps);
    gcTotalMemory = static_cast<float>(EngineMemory::TotalAllocatedMemory()) / kMegabyte;
    if (auto scene = Kelvo::SceneManager::GetActiveScene()) currentScene = scene->name();
    ThreadedLogs& threaded = Queue();
    {
        const std::lock_guard guard(threaded.lock);
        // A line logged while recording joins this drain.
        while (!threaded.queue.empty()) {
            // Moved out and popped before recording: recording may log, which appends to this
            // queue and, when it is full, drops its front. A reference to the front would not
            // survive that.
            const Log next = std::move(threaded.queue.front());
            threaded.queue.pop_front();
            RecordLogEntry(next.condition, next.stacktrace, next.logType);
        }
    }
    const double now = Kelvo::Time::realtimeSinceStartup();
    // The first update only sets the starting point of the measurement; without it the first rate
    // would be taken over the whole time since startup.
    if (firstTime) {
        firstTime = false;
        lastUpdate = now;
        frames = 0;
        return;
    }
    ++frames;
    const double passed = now - lastUpdate;
    // Both conditions must hold, so the rate is averaged over more than a quarter second and at
    // least 11 frames. At a steady 20 frames a second, 0.25 s brings only 5 frames, so the value
    // changes after about 0.55 s: 11 / 0.55 = 20. Until the first such span ends, fps stays 0.
    if (passed > 0.25 && frames > 10) {
        fps = static_cast<float>(frames / passed);
        lastUpdate = now;
        frames = 0;
    }
}

// ---- capture and recording ---------------------------------------------------------------------

void ReporterWindow::EnqueueThreadedLog(const std::string& condition, const std::string& stacktrace, _LogType type) {
    ThreadedLogs& threaded = Queue();
    const std::lock_guard guard(threaded.lock);
    // Nothing drains the queue while the debugger is off (a player's game):
    // it keeps the newest lines only.
    if (threaded.queue.size() >= ReporterWindow::MaxQueuedLogs) threaded.queue.pop_front();
    Log log;
    log.condition = condition;
    log.stacktrace = stacktrace;
    log.logType = type;
    threaded.queue.push_back(std::move(log));
}

// Returns bytes, not megabytes; the caller divides. A new 10-character text costs 10 * 2 + 8 = 28
// with 8-byte pointers, and the same text again costs 0. The insert both tests for the text and
// remembers it.
float ReporterWindow::InternCost(const std::string& text) {
    if (!cachedString.insert(text).second) return 0;
    return static_cast<float>(text.size() * 2 + sizeof(void*));
}

// Maps a scene name to a small number so that a sample stores one byte in place of a string. 255
// is kept as "no scene", so indexes run from 0 to 254; with 255 names known, a further one also
// gets 255. Existing indexes must not shift, since stored samples refer to them.
std::uint8_t ReporterWindow::SceneIndex(const std::string& name) {
    if (name.empty()) return 255;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<std::uint8_t>(i);
    if (scenes.size() >= 255) return 255;
    scenes.push_back(name);
    return static_cast<std::uint8_t>(scenes.size() - 1);
}

// Called once for each recorded entry, before the entry is made, so the entry can point at the
// last sample.
void ReporterWindow::RecordSample() {
    Sample sample;
    sample.fps = fps;
    sample.fpsText = fpsText;
    sample.loadedScene = SceneIndex(currentScene);
    sample.time = static_cast<float>(Kelvo::Time::realtimeSinceStartup());
    sample.memory = gcTotalMemory;
    samples.push_back(std::move(sample));
    // Recomputed from the sample count instead of added up, so it cannot drift: 1000 samples count
    // as 13000 bytes, about 0.012 MB.
    graphMemUsage = Sample::MemSize() * static_cast<float>(samples.size()) / kMegabyte;
}

// Files one line on the main thread. Every accepted line is kept in logs, while collapsedLogs and
// logsDic share one object for each pair of message and stack trace, whose count tells how often
// it came.
void ReporterWindow::RecordLogEntry(const std::string& condition, const std::string& stacktrace, _LogType type) {
    const float textCost = InternCost(condition) + InternCost(stacktrace);
    RecordSample();
    auto log = std::make_shared<Log>();
    log->logType = type;
    log->condition = condition;
    log->stacktrace = stacktrace;
    // An index and not a pointer, because samples may reallocate as it grows. The sample just
    // added is the last one.
    log->sampleId = static_cast<int>(samples.size()) - 1;
    logsMemUsage += (textCost + log->GetMemoryUsage()) / kMegabyte;
    // Checked after the new costs are added but before the entry enters a list, so ResetAll also
    // discards the sample just taken. The message logged next goes back through the listener into
    // the queue; with the default limit it reads "Memory Usage Reach20 mb So It is Cleared".
    if (TotalMemUsage() > maxSize) {
        ResetAll();
        Kelvo::Log::Info("Memory Usage Reach" + Fixed(maxSize, "%g") + " mb So It is Cleared");
        return;
    }
    // Looked up before any operator[] on logsDic, since that would add an empty inner dictionary
    // for a new message.
    const bool repeat = logsDic.ContainsKey(condition, stacktrace);
    if (repeat) {
        // Only the first occurrence's count grows; the repeat is still stored in logs with a count
        // of 1. Three equal lines give three entries in logs and one collapsed entry with count 3.
        ++logsDic[condition][stacktrace]->count;
    } else {
        collapsedLogs.push_back(log);
        logsDic[condition][stacktrace] = log;
        if (type == _LogType::Warning) ++numOfCollapsedLogsWarning;
        else if (type == _LogType::Log) ++numOfCollapsedLogs;
        else ++numOfCollapsedLogsError;
    }
    // These totals include repeats, unlike the collapsed ones above. Assert and Exception fall
    // into the error counters.
    if (type == _LogType::Warning) ++numOfLogsWarning;
    else if (type == _LogType::Log) ++numOfLogs;
    else ++numOfLogsError;
    logs.push_back(log);
    // In collapsed view the entry already stands in the list and shows its new count through the
    // shared pointer, so a repeat must not add a row. This keeps currentLog equal to what
    // RefilterLogs would build.
    if (collapse && repeat) return;
    if (!PassesFilter(*log)) return;
    currentLog.push_back(log);
}

// Entries and samples must be cleared together, as a kept entry would point at a sample of the
// next run. The scene names stay, so their indexes continue. Filters and other settings are
// untouched.
void ReporterWindow::ResetAll() {
    logs.clear();
    collapsedLogs.clear();
    currentLog.clear();
    logsDic.clear();
    samples.clear();
    selectedLog.reset();
    logsMemUsage = graphMemUsage = 0;
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
}

std::filesystem::path ReporterWindow::SavedFilePath() {
    return std::filesystem::path(Kelvo::Paths::persistentDataPath()) / SavedFileName;
}

// Writes from logs, so neither the filters nor collapse affect the file. Each entry takes the
// type, the message and the stack trace, each ended by a newline; an empty trace leaves a blank
// line.
bool ReporterWindow::WriteLogFile() {
    const std::filesystem::path path = SavedFilePath();
    // This line is only queued by the listener, so logs does not change under the loop below and
    // the line itself is not in this file.
    Kelvo::Log::Info("Saving logs to " + path.string());
    // Lines logged before a personal value was known to the redaction are
    // masked now; the file is the player's alone.
    std::string text;
    for (const LogPtr& log : logs)
        text += std::string(TypeName(log->logType)) + '\n' + Framework::LogRedaction::Redact(log->condition) + '\n' +
                Framework::LogRedaction::Redact(log->stacktrace) + '\n';
    if (!Kelvo::WriteFileAtomic(path, text)) {
        Kelvo::Log::Error("[Debugger] cannot write " + path.string());
        return false;
    }
    return true;
}

std::string ReporterWindow::SelectedLogText() const {
    if (!selectedLog) return "No log selected";
    return selectedLog->condition + "\n\n" + selectedLog->stacktrace;
}

// ---- filters ----------------------------------------------------------------------------------

bool ReporterWindow::PassesFilter(const Log& log) const {
    // Error, Assert and Exception share showError, the same three-way split as the counters and
    // SetShow. All of them must agree, or a toggle would show a count for entries it does not
    // control.
    const bool kindShown = log.logType == _LogType::Warning ? showWarning
                           : log.logType == _LogType::Log   ? showLog
                                                            : showError;
    if (!kindShown) return false;
    if (filterText.empty()) return true;
    using Framework::StringTools;
    // Both sides are folded, so the search ignores case: "TEX" finds "Missing texture". Only the
    // message is searched, not the stack trace.
    return StringTools::FoldCase(log.condition).find(StringTools::FoldCase(filterText)) != std::string::npos;
}

void ReporterWindow::SetCollapse(bool on) {
    collapse = on;
    RefilterLogs();
}

// The conditional yields the member itself, not a copy, so the assignment sets the matching flag.
// Assert and Exception set showError.
void ReporterWindow::SetShow(_LogType type, bool on) {
    (type == _LogType::Warning ? showWarning : type == _LogType::Log ? showLog : showError) = on;
    RefilterLogs();
}

void ReporterWindow::SetFilterText(const std::string& text) {
    filterText = text;
    RefilterLogs();
}

// Rebuilds the shown list from its source, in arrival order. It walks every entry, so it runs on a
// change of filter and not per frame; between changes RecordLogEntry keeps the list up to date.
// The selection is left alone, so the detail pane can show an entry the filter now hides.
void ReporterWindow::RefilterLogs() {
    currentLog.clear();
    for (const LogPtr& log : collapse ? collapsedLogs : logs)
        if (PassesFilter(*log)) currentLog.push_back(log);
}

// ---- drawing ------------------------------------------------------------------------------------

void ReporterWindow::DrawContent() {
    if (!show || currentView != ReportView::Logs) return;
    RenderToolbar();
    RenderLogList();
    if (showGraph) RenderGraph();
    else RenderDetail();
}

void ReporterWindow::RenderToolbar() {
    if (Gui::Button("Clear")) ResetAll();
    Gui::SameLine();
    // Works on a copy so that the change goes through SetCollapse and its refilter. The toggles in
    // the table below write their members directly, as these do not decide which entries are
    // listed.
    if (bool on = collapse; Gui::Toggle("Collapse", on)) SetCollapse(on);
    // The optional toggles, each behind its own button flag.
    const struct {
        bool offered;
        std::string label;
        bool* flag;
    } toggles[] = {{showClearOnNewSceneLoadedButton, "Clear on new scene", &clearOnNewSceneLoaded},
                   {showTimeButton, "Time", &showTime},
                   {showSceneButton, "Scene", &showScene},
                   {showMemButton, "Memory", &showMemory},
                   {showFpsButton, "FPS " + fpsText, &showFps}};
    for (const auto& toggle : toggles) {
        if (!toggle.offered) continue;
        Gui::SameLine();
        Gui::Toggle(toggle.label, *toggle.flag);
    }
    struct Kind {
        _LogType type;
        const char* color;
        bool shown;
        int count;
    };
    // The third kind stands for Assert and Exception too, through the shared flag and counters.
    // The counts follow collapse, which may have changed a few lines above.
    const Kind kinds[] = {{_LogType::Log, "#ffffffff", showLog, collapse ? numOfCollapsedLogs : numOfLogs},
                          {_LogType::Warning, "#ffeb04ff", showWarning, collapse ? numOfCollapsedLogsWarning : numOfLogsWarning},
                          {_LogType::Error, "#ff0000ff", showError, collapse ? numOfCollapsedLogsError : numOfLogsError}};
    static constexpr const char* names[] = {"Log", "Warning", "Error"};
    for (int i = 0; i < 3; ++i) {
        bool on = kinds[i].shown;
        ImGui::PushID(i);
        if (Gui::Toggle(std::string("<color=") + kinds[i].color + ">" + names[i] + " " + std::to_string(kinds[i].count) +
                            "</color>",
                        on))
            SetShow(kinds[i].type, on);
        ImGui::PopID();
        Gui::SameLine();
    }
    if (showCopyButton && Gui::Button("Copy")) ImGui::SetClipboardText(SelectedLogText().c_str());
    if (showSaveButton) {
        Gui::SameLine();
        if (Gui::Button("Save")) WriteLogFile();
    }
    if (showSearchText) {
        // Edited in a copy: SetFilterText runs only when the field reports a change, and the list
        // is then refiltered.
        std::string text = filterText;
        Gui::Label("Search");
        Gui::SameLine();
        if (Gui::TextField("##filter", text)) SetFilterText(text);
    }
}

void ReporterWindow::RenderLogList() {
    // Takes 70 percent of the space left; the detail pane or the graph gets the rest.
    const float height = ImGui::GetContentRegionAvail().y * 0.7f;
    ImGui::BeginChild("logs", ImVec2(0, height), true);
    // Only the visible rows are drawn, however long the list.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(currentLog.size()));
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            // In collapsed view this is the first occurrence, so the time, scene, memory and frame
            // rate shown are those of the first time the line came.
            const LogPtr& log = currentLog[row];
            std::string line;
            if (showTime && log->sampleId < static_cast<int>(samples.size()))
                line += "[" + Fixed(samples[log->sampleId].time) + "] ";
            if (showScene && log->sampleId < static_cast<int>(samples.size()))
                line += "[" + SceneNameOf(samples[log->sampleId]) + "] ";
            if (showMemory && log->sampleId < static_cast<int>(samples.size()))
                line += "[" + Fixed(samples[log->sampleId].memory) + " mb] ";
            if (showFps && log->sampleId < static_cast<int>(samples.size()))
                line += "[" + samples[log->sampleId].fpsText + "] ";
            // Only the first line of the message is shown, which keeps the rows at one height, as
            // the clipper expects. Without a newline, find gives npos and substr takes the whole
            // text.
            line += log->condition.substr(0, log->condition.find('\n'));
            if (collapse) line = "(" + std::to_string(log->count) + ") " + line;
            // The line's own tags colour it; warnings and errors start in their colour.
            const char* color = log->logType == _LogType::Warning ? "#ffeb04ff" : IsError(log->logType) ? "#ff4d4dff" : "";
            if (*color) line = std::string("<color=") + color + ">" + line + "</color>";
            ImGui::PushID(row);
            // The release of a drag that scrolled the list picks nothing.
            const ImGuiIO& io = ImGui::GetIO();
            // Compares squared distances, which saves a root. With a threshold of 6, a pointer
            // that moved 7 pixels gives 49 > 36 and counts as a drag.
            const bool dragged = io.MouseDragMaxDistanceSqr[0] > io.MouseDragThreshold * io.MouseDragThreshold;
            // Clicking the selected row again clears the selection.
            if (Gui::SelectableRow("##row", line, log == selectedLog) && !dragged)
                selectedLog = log == selectedLog ? nullptr : log;
            ImGui::PopID();
        }
    }
    // The list follows new entries while it is scrolled to its end; a drag
    // lets go of the end, and letting go at the end follows again.
    if (DragToScroll(false)) followEnd = false;
    else if (followEnd) ImGui::SetScrollHereY(1.0f);
    // Waits for the button to be released, so a drag in progress keeps its hold. One pixel of
    // slack absorbs fractional scroll positions.
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) followEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1;
    ImGui::EndChild();
}

void ReporterWindow::RenderDetail() {
    ImGui::BeginChild("detail", ImVec2(0, 0), true);
    DragToScroll(false);
    if (selectedLog) {
        Gui::WrappedLabel(selectedLog->condition);
        Gui::Space(4);
        Gui::WrappedLabel(selectedLog->stacktrace);
        if (selectedLog->sampleId < static_cast<int>(samples.size())) {
            const Sample& sample = samples[selectedLog->sampleId];
            Gui::Label("time " + Fixed(sample.time) + "   memory " + Fixed(sample.memory) + " mb   fps " + sample.fpsText);
        }
    }
    ImGui::EndChild();
}

// The second test keeps the index inside scenes whatever the sample holds.
std::string ReporterWindow::SceneNameOf(const Sample& sample) const {
    const std::uint8_t scene = sample.loadedScene;
    return scene == 255 || scene >= scenes.size() ? std::string("AssetBundleScene") : scenes[scene];
}

// Start and count are clamped to the samples there are: with 10 samples, start 8 and count 5, end
// is min(10, 13) = 10 and samples 8 and 9 are read. An empty range returns the initial values, 0
// for the maxima and 100000 for the minima.
ReporterWindow::GraphExtremes ReporterWindow::Extremes(const std::vector<Sample>& samples, int startFrame, int count) {
    GraphExtremes extremes;
    const int end = std::min(static_cast<int>(samples.size()), std::max(0, startFrame) + std::max(0, count));
    for (int i = std::max(0, startFrame); i < end; ++i) {
        const Sample& sample = samples[static_cast<std::size_t>(i)];
        extremes.maxFps = std::max(extremes.maxFps, sample.fps);
        extremes.minFps = std::min(extremes.minFps, sample.fps);
        extremes.maxMemory = std::max(extremes.maxMemory, sample.memory);
        extremes.minMemory = std::min(extremes.minMemory, sample.memory);
    }
    return extremes;
}

// Draws one point per recorded line, not per rendered frame, since a sample is taken for each log
// entry.
void ReporterWindow::RenderGraph() {
    const float height = std::max(ImGui::GetContentRegionAvail().y, 60.0f);
    const float lineHeight = ImGui::GetTextLineHeightWithSpacing();
    const float width = ImGui::GetContentRegionAvail().x;
    // How many samples fit across: 400 pixels at 4 each give 100. At least 1, for a very narrow
    // window.
    const int fitting = std::max(1, static_cast<int>(width / graphSize));
    // Uses the startFrame of the previous pass, because the label with the maxima is drawn before
    // the child and its scroll position are available.
    const GraphExtremes extremes = Extremes(samples, startFrame, fitting);
    Gui::Label("memory " + Fixed(extremes.maxMemory) + "   fps " + Fixed(extremes.maxFps));
    // The three lines held back are for the label above, the label below and the line for the
    // picked sample.
    ImGui::BeginChild("graph", ImVec2(0, height - 3 * lineHeight), true, ImGuiWindowFlags_HorizontalScrollbar);
    if (DragToScroll(true)) graphFollowsEnd = false;
    const float stripWidth = graphSize * static_cast<float>(samples.size());
    // The cursor position already includes the scroll offset, so sample i lies at origin.x + i *
    // graphSize, and the same origin turns a mouse position back into an index.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float stripHeight = ImGui::GetContentRegionAvail().y;
    // Spans the whole strip, which gives the child its scrollable width and catches clicks. The
    // minimum of 1 is needed because ImGui asserts on a zero-sized invisible button.
    ImGui::InvisibleButton("strip", ImVec2(std::max(stripWidth, 1.0f), std::max(stripHeight, 1.0f)));
    if (ImGui::IsItemClicked() && !samples.empty()) {
        // A click 42 pixels into the strip at 4 pixels per sample picks sample 10.
        currentFrame = static_cast<int>((ImGui::GetIO().MousePos.x - origin.x) / graphSize);
        graphFollowsEnd = false;
    }
    // Frame rate and memory as two lines over the visible samples, scaled to their extremes.
    startFrame = static_cast<int>(ImGui::GetScrollX() / graphSize);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // Screen y grows downwards, so the value is subtracted from the bottom edge. With low 30, high
    // 60 and a height of 100, a value of 45 lies 50 pixels above the bottom. When all values are
    // equal the span becomes 1, which avoids a division by zero and draws the line along the
    // bottom.
    const auto yOf = [&](float value, float low, float high) {
        const float span = high > low ? high - low : 1.0f;
        return origin.y + stripHeight - (value - low) / span * stripHeight;
    };
    // One sample more than fits, so the line runs on to the right edge.
    const int end = std::min(static_cast<int>(samples.size()), startFrame + fitting + 1);
    // Begins at 1 at the earliest because each segment joins a sample to the one before it.
    for (int i = std::max(1, startFrame); i < end; ++i) {
        const Sample& a = samples[static_cast<std::size_t>(i - 1)];
        const Sample& b = samples[static_cast<std::size_t>(i)];
        const float x0 = origin.x + graphSize * static_cast<float>(i - 1), x1 = x0 + graphSize;
        draw->AddLine(ImVec2(x0, yOf(a.fps, extremes.minFps, extremes.maxFps)),
                      ImVec2(x1, yOf(b.fps, extremes.minFps, extremes.maxFps)), IM_COL32(90, 220, 90, 255));
        draw->AddLine(ImVec2(x0, yOf(a.memory, extremes.minMemory, extremes.maxMemory)),
                      ImVec2(x1, yOf(b.memory, extremes.minMemory, extremes.maxMemory)), IM_COL32(240, 200, 60, 255));
    }
    // The pick starts at -1 and can lie past the end after ResetAll, so both bounds are checked
    // here and again below.
    if (currentFrame >= 0 && currentFrame < static_cast<int>(samples.size())) {
        const float x = origin.x + graphSize * (static_cast<float>(currentFrame) + 0.5f);
        draw->AddLine(ImVec2(x, origin.y), ImVec2(x, origin.y + stripHeight), IM_COL32(255, 255, 255, 160));
    }
    // The strip follows new samples while it is scrolled to its end.
    if (graphFollowsEnd) ImGui::SetScrollX(ImGui::GetScrollMaxX());
    else graphFollowsEnd = ImGui::GetScrollX() >= ImGui::GetScrollMaxX() - graphSize && !ImGui::IsMouseDown(ImGuiMouseButton_Left);
    ImGui::EndChild();
    Gui::Label("memory " + Fixed(extremes.minMemory) + "   fps " + Fixed(extremes.minFps));
    if (currentFrame >= 0 && currentFrame < static_cast<int>(samples.size())) {
        const Sample& sample = samples[static_cast<std::size_t>(currentFrame)];
        Gui::Label("time " + Fixed(sample.time, "%.1f") + "   " + SceneNameOf(sample) + "   memory " + Fixed(sample.memory) + "   fps " +
                   sample.fpsText);
    }
}

} // namespace Debugger
