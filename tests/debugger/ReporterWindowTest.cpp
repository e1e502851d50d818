// The game-log window: collapsing repeats, the kind and text filters, the
// memory budget, the copy text, the export file, capture from other threads
// and the settings it keeps.
#include "debugger/ReporterWindow.h"
#include "data/text/LogRedaction.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "tests/debugger/EmptySettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Debugger::ReporterWindow;
using Type = ReporterWindow::_LogType;

// Drives the log window without drawing it: entries go in, and the tests read back its lists,
// counters, texts and files. The window holds all entries, a collapsed list with one item for each
// distinct message and stack trace, and a current list of what passes the filters. Entries come in
// directly through RecordLogEntry, or through a queue shared by the whole process that OnUpdate
// empties into the window. Since that queue is shared, tests that use it first drain it and reset
// the window. The fixture gives each test its own data folder for settings and export.
class Reporter : public testing::Test {
protected:
    // Reads the filtered list in display order, so a comparison checks both which entries are
    // visible and how they are ordered.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& log : window.CurrentLog()) texts.push_back(log->condition);
        return texts;
    }

    // Must stay above the window: it is then set up first, with the data path already redirected,
    // and is destroyed after the window.
    DebuggerTesting::EmptySettings settings;
    ReporterWindow window;
};

TEST_F(Reporter, RepeatsCollapseByMessageAndStackTrace) {
    // The stack trace is part of what makes entries equal, so "same" at A and at B stay apart.
    // Four entries collapse to three, the first with a count of 2. The counters go by kind: three
    // plain logs, two of them distinct, and one warning.
    window.RecordLogEntry("same", "at A", Type::Log);
    window.RecordLogEntry("same", "at A", Type::Log);
    window.RecordLogEntry("same", "at B", Type::Log);
    window.RecordLogEntry("warned", "", Type::Warning);
    EXPECT_EQ(window.Logs().size(), 4u);
    EXPECT_EQ(window.CollapsedLogs().size(), 3u);
    EXPECT_EQ(window.CollapsedLogs()[0]->count, 2);
    EXPECT_EQ(window.numOfLogs, 3);
    EXPECT_EQ(window.numOfCollapsedLogs, 2);
    EXPECT_EQ(window.numOfLogsWarning, 1);
    // Collapse is off at the start, so the repeat is shown too.
    EXPECT_EQ(Shown().size(), 4u);

    window.SetCollapse(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"same", "same", "warned"}));
    // With collapse on, a further repeat only counts.
    window.RecordLogEntry("same", "at A", Type::Log);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(window.CollapsedLogs()[0]->count, 3);
}

TEST_F(Reporter, KindAndTextFiltersKeepArrivalOrder) {
    const std::pair<const char*, Type> entries[] = {{"E1", Type::Error},  {"Info Level", Type::Log},
                                                    {"A1", Type::Assert}, {"W1", Type::Warning},
                                                    {"X1", Type::Exception}};
    for (const auto& [text, type] : entries) window.RecordLogEntry(text, "", type);
    // Errors, asserts and exceptions share one counter: E1, A1 and X1 make 3.
    EXPECT_EQ(window.numOfLogsError, 3);

    // Errors, asserts and exceptions go and come back together.
    window.SetShow(Type::Error, false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Info Level", "W1"}));
    // Entries return to their old places between the others, so the visible list has to be rebuilt
    // from all entries; appending the hidden ones would put them last.
    window.SetShow(Type::Error, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"E1", "Info Level", "A1", "W1", "X1"}));

    // The search text ignores case, also for entries that arrive later.
    window.SetFilterText("level");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Info Level"}));
    // Recorded while the filter is set, so the filter has to be applied on arrival as well as when
    // its text changes.
    window.RecordLogEntry("LEVEL 2 loaded", "", Type::Log);
    window.RecordLogEntry("other", "", Type::Log);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Info Level", "LEVEL 2 loaded"}));
}

// The search ignores case in every script of the game's languages that has
// cases; scripts without cases match as typed.
TEST_F(Reporter, TheSearchIgnoresCaseBeyondAscii) {
    const struct {
        const char* entry;
        const char* search;
    } cases[] = {
        {"УРОВЕНЬ 3", "уровень"}, {"ÉTAPE 2", "étape"},   {"ŁÓDŹ", "łódź"},         {"ΕΠΙΠΕΔΟΣ", "επιπεδος"},
        {"CẤP ĐỘ", "cấp độ"},     {"İSTANBUL", "istanbul"}, {"Ἀρχή", "ἀΡΧΉ"},         {"関卡 3", "関卡"},
        {"레벨 3", "레벨"},        {"مستوى", "مستوى"},       {"ระดับ", "ระดับ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // A window for each case, so neither entries nor the search text carry over.
        ReporterWindow fresh;
        fresh.RecordLogEntry(c.entry, "", Type::Log);
        fresh.RecordLogEntry("other", "", Type::Log);
        fresh.SetFilterText(c.search);
        // Exactly one: zero would mean that the case was not matched, two that "other" slipped
        // through the filter.
        EXPECT_EQ(fresh.CurrentLog().size(), 1u);
    }
}

TEST_F(Reporter, TheEntryPastTheBudgetClearsEverythingAndIsDropped) {
    window.maxSize = 0.001f; // about 1 KB
    const std::string line(100, 'x');
    int kept = 0;
    // Goes on as long as each entry makes the list one longer. When the budget is passed the list
    // is emptied, its size no longer equals i, and the loop ends; the limit of 100 stops it if
    // that never happens.
    for (int i = 0; window.Logs().size() == static_cast<std::size_t>(i) && i < 100; ++i) {
        window.RecordLogEntry(line + std::to_string(i), "", Type::Error);
        kept = i;
    }
    // The entry that passed the budget is not kept, and nothing before it.
    EXPECT_GT(kept, 0);
    EXPECT_TRUE(window.Logs().empty());
    EXPECT_TRUE(window.CurrentLog().empty());
    // The counters and the memory total go back to zero with the lists; a total left standing
    // would clear the window again at the next entry.
    EXPECT_EQ(window.numOfLogsError, 0);
    EXPECT_EQ(window.TotalMemUsage(), 0);
    // The lists start again afterwards.
    window.RecordLogEntry("after", "", Type::Log);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"after"}));
}

TEST_F(Reporter, CopyTextAndExportFile) {
    // With nothing selected the copy text is a message, not an empty string.
    EXPECT_EQ(window.SelectedLogText(), "No log selected");
    window.RecordLogEntry("first", "stack 1", Type::Log);
    window.RecordLogEntry("second", "stack 2", Type::Warning);
    window.RecordLogEntry("first", "stack 1", Type::Log);
    window.Select(window.Logs()[1]);
    // The message, an empty line, then the stack trace.
    EXPECT_EQ(window.SelectedLogText(), "second\n\nstack 2");

    // The file must be written before it is read back below; it lies directly in the test's own
    // data folder.
    ASSERT_TRUE(window.WriteLogFile());
    EXPECT_EQ(ReporterWindow::SavedFilePath(), std::filesystem::path(settings.path()) / "logs.txt");
    std::ifstream file(ReporterWindow::SavedFilePath());
    std::stringstream text;
    text << file.rdbuf();
    // Every entry, repeats included, in arrival order.
    EXPECT_EQ(text.str(), "Log\nfirst\nstack 1\nWarning\nsecond\nstack 2\nLog\nfirst\nstack 1\n");
}

// The export is the player's alone and masks what became known as personal
// after the line was kept; forgetting the log's history (an account wiped)
// drops the kept lines and the export.
TEST_F(Reporter, TheExportIsPrivateAndGoesWithTheHistory) {
    window.Initialize({});
    window.RecordLogEntry("device 5b0e77c2d1 joined", "", Type::Log);
    // Registered after the line was recorded, so the kept entry still holds the plain value and
    // masking has to happen while the file is written.
    Framework::LogRedaction::MaskValue("5b0e77c2d1");
    ASSERT_TRUE(window.WriteLogFile());
    // The masked values are shared by the process and are dropped again here. The file is already
    // written, so its mask stays.
    Framework::LogRedaction::ForgetValues();
    std::stringstream text;
    text << std::ifstream(ReporterWindow::SavedFilePath()).rdbuf();
    // The empty stack trace still takes a line of its own, hence the two line breaks at the end.
    EXPECT_EQ(text.str(), "Log\ndevice *** joined\n\n");
    // Compares the whole set of permission bits, so a read right for group or others fails the
    // test as well.
    const auto mode = std::filesystem::status(ReporterWindow::SavedFilePath()).permissions() & std::filesystem::perms::all;
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The call goes to the log, not to the window, and still has to empty the window's list and
    // delete the exported file.
    Kelvo::Log::ForgetHistory();
    EXPECT_TRUE(window.Logs().empty());
    EXPECT_FALSE(std::filesystem::exists(ReporterWindow::SavedFilePath()));
    window.Shutdown();
}

TEST_F(Reporter, ExportToAFolderThatCannotTakeTheFileFails) {
    // Puts a folder with something in it where the file should go. It can neither be opened for
    // writing nor be replaced by a file, so the export has to report failure.
    std::filesystem::create_directories(ReporterWindow::SavedFilePath() / "in-the-way");
    window.RecordLogEntry("first", "", Type::Log);
    EXPECT_FALSE(window.WriteLogFile());
}

TEST_F(Reporter, LinesFromOtherThreadsWaitForTheNextUpdate) {
    window.OnUpdate(0, 0); // drains whatever earlier tests left
    // Removes the entries that the drain has just moved into this window, so the counts below
    // start from zero.
    window.ResetAll();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                ReporterWindow::EnqueueThreadedLog("thread " + std::to_string(t), "", Type::Log);
        });
    // All threads are joined before the list is checked, so 200 lines are waiting by then. The
    // list is still empty because queuing touches no window.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(window.Logs().empty());
    window.OnUpdate(0, 0);
    EXPECT_EQ(window.Logs().size(), 200u);
    // Each thread repeats its own text 50 times, which gives 4 * 50 = 200 entries and 4 distinct
    // ones.
    EXPECT_EQ(window.CollapsedLogs().size(), 4u);
}

TEST_F(Reporter, LinesWaitingWhileTheDebuggerIsOffKeepTheNewestOnly) {
    window.OnUpdate(0, 0);
    window.ResetAll();
    // Raised far above what the lines need, so that the memory budget does not clear the list and
    // the queue's own limit is what gets tested.
    window.maxSize = 1000;
    for (std::size_t i = 0; i < ReporterWindow::MaxQueuedLogs + 10; ++i)
        ReporterWindow::EnqueueThreadedLog("line " + std::to_string(i), "", Type::Log);
    window.OnUpdate(0, 0);
    ASSERT_EQ(window.Logs().size(), ReporterWindow::MaxQueuedLogs);
    EXPECT_EQ(window.Logs().front()->condition, "line 10");
}

TEST_F(Reporter, FiltersSurviveARestart) {
    window.SetShow(Type::Warning, false);
    window.SetFilterText("plate");
    window.SetCollapse(true); // not kept
    // Shutdown comes before the reload: the filters have to be stored by then, as Reload reads the
    // settings afresh for the second window.
    window.Shutdown();
    Kelvo::Prefs::Reload();
    ReporterWindow next;
    next.LoadSettings();
    // Each entry tests one filter: "a plate" has the text but is a warning, "a cup" has the right
    // kind but not the text, and "the plate" passes both.
    next.RecordLogEntry("a plate", "", Type::Warning);
    next.RecordLogEntry("the plate", "", Type::Log);
    next.RecordLogEntry("a cup", "", Type::Log);
    ASSERT_EQ(next.CurrentLog().size(), 1u);
    EXPECT_EQ(next.CurrentLog()[0]->condition, "the plate");
    EXPECT_FALSE(next.collapse);
}

TEST(ReporterGraph, ExtremesOverTheVisibleSamplesOnly) {
    std::vector<ReporterWindow::Sample> samples(6);
    const float fps[] = {60, 30, 45, 59, 10, 90};
    const float memory[] = {100, 120, 80, 90, 300, 5};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].fps = fps[i];
        samples[i].memory = memory[i];
    }
    struct Case {
        int start, count;
        float maxFps, minFps, maxMemory, minMemory;
    };
    // Start 1 and count 3 cover samples 1 to 3: fps 30, 45, 59 and memory 120, 80, 90. A count of
    // 100 is cut at the six samples, and from start 5 just the last one is left, so its values are
    // both highest and lowest.
    const Case cases[] = {{1, 3, 59, 30, 120, 80}, {0, 100, 90, 10, 300, 5}, {5, 3, 90, 90, 5, 5},
                          {6, 3, 0, 100000, 0, 100000}}; // past the end: the starting values
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const auto extremes = ReporterWindow::Extremes(samples, c.start, c.count);
        EXPECT_EQ(extremes.maxFps, c.maxFps);
        EXPECT_EQ(extremes.minFps, c.minFps);
        EXPECT_EQ(extremes.maxMemory, c.maxMemory);
        EXPECT_EQ(extremes.minMemory, c.minMemory);
    }
}

} // namespace
