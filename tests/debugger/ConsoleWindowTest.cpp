// The console window: the newest hundred lines, asserts kept as errors, the
// colour codes of each kind, the kind filters kept in the settings store,
// the copy text and the recent-lines query.
#include "debugger/ConsoleWindow.h"
#include "engine/io/Prefs.h"
#include "tests/debugger/EmptySettings.h"
#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

namespace {

using namespace Debugger;

class Console : public testing::Test {
protected:
    Console() { window.Initialize({}); }
    ~Console() override { window.Shutdown(); }
    // The texts of the kept lines, from the oldest to the newest.
    std::vector<std::string> Messages() const {
        std::vector<LogNode> nodes;
        window.GetRecentLogs(nodes);
        std::vector<std::string> texts;
        for (const LogNode& node : nodes) texts.push_back(node.LogMessage);
        return texts;
    }
    // Declared before the window, so the settings are in place when the window initializes and are
    // still there when it shuts down.
    DebuggerTesting::EmptySettings settings;
    ConsoleWindow window;
};

TEST_F(Console, KeepsTheNewestHundredAndCountsAssertsAsErrors) {
    // Drops whatever the window had already caught, so the counts below are exact.
    window.ClearLogs();
    for (int i = 0; i < 101; ++i) window.OnLogMessageReceived("line " + std::to_string(i), "", LogType::Log);
    window.OnLogMessageReceived("assert", "", LogType::Assert);
    const auto kept = Messages();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.front(), "line 2");
    window.RefreshCount();
    EXPECT_EQ(window.InfoCount(), 99);
    EXPECT_EQ(window.ErrorCount(), 1);

    std::vector<LogNode> recent;
    window.GetRecentLogs(recent, 3);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].LogMessage, "line 99");
    EXPECT_EQ(recent[2].LogMessage, "assert");
    EXPECT_EQ(recent[2].logType, LogType::Error);
    ::Testing::ErrorLines errors;
    window.GetRecentLogs(recent, 0); // refused, the list stays
    EXPECT_EQ(recent.size(), 3u);
}

TEST_F(Console, LinesCarryTheColourOfTheirKind) {
    struct Case {
        LogType type;
        const char* colour; // nullptr: no colour tag
    };
    const Case cases[] = {{LogType::Log, nullptr},
                          {LogType::Warning, "<color=#ffeb04ff>"},
                          {LogType::Error, "<color=#ff0000ff>"},
                          {LogType::Exception, "<color=#b23333ff>"}};
    for (const Case& c : cases) {
        const LogNode node = LogNode::Create(c.type, "hello", "");
        const std::string line = window.FormatLogLine(node);
        SCOPED_TRACE(line);
        // A coloured line ends with the closing tag and a plain one with the message itself, so
        // both endings are accepted here.
        EXPECT_EQ(line.ends_with("] hello</color>") || line.ends_with("] hello"), true);
        if (c.colour) { EXPECT_TRUE(line.starts_with(c.colour)); }
        else EXPECT_EQ(line.find("<color"), std::string::npos);
    }
    // The message and the stack are joined with an empty line between them.
    EXPECT_EQ(ConsoleWindow::CopyText(LogNode::Create(LogType::Log, "message", "at Main")), "message\n\nat Main");
}

TEST_F(Console, AFilterTurnedOffIsKeptForTheNextRun) {
    window.m_WarningFilter = false;
    EXPECT_FALSE(window.Listed(LogNode::Create(LogType::Warning, "w", "")));
    // The changed filter reaches the settings store during the update, not when the field is set.
    window.OnUpdate(0, 0);
    // The fallback of 1 differs from the expected 0, so a missing entry would fail the check. The
    // -1 in the next check works the other way and shows that the entry is absent.
    EXPECT_EQ(Kelvo::Prefs::GetInt("Debugger.Console.WarningFilter", 1), 0);
    EXPECT_EQ(Kelvo::Prefs::GetInt("Debugger.Console.InfoFilter", -1), -1); // unchanged ones are not written
    // A second window on the same settings stands in for the next run and reads the filters
    // afresh.
    ConsoleWindow next;
    next.Initialize({});
    EXPECT_FALSE(next.m_WarningFilter);
    EXPECT_TRUE(next.m_InfoFilter);
    next.Shutdown();
}

TEST_F(Console, CapturesTheEngineLog) {
    window.ClearLogs();
    // Turning the echo off does not stop the window from receiving the line.
    Kelvo::Log::SetEcho(false);
    Kelvo::Log::Warning("from the engine");
    Kelvo::Log::SetEcho(true);
    const auto kept = Messages();
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(kept.back().find("from the engine"), std::string::npos);
}

} // namespace
