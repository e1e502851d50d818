/*
 * Checks the exact text and level of the lines CLog writes, and which of them the on/off switch
 * and the tag mask let through. The fixture listens to the engine log and replaces the clock and
 * frame source, so that the prefix of each line is predictable. CLog's settings are static, so
 * SetUp puts them in a known state and TearDown puts them back. The last tests cover turning
 * values into text and the frame number, which is written only on the recorded main thread.
 */
#include "framework/log/CLog.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Framework;

namespace {

struct Line {
    Kelvo::LogLevel level;
    std::string text;
};

// Captures every engine log line, with a fixed clock (12:00:00.000, then the
// one a test sets) and frame 812.
class CLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
        // Reads the member on each call, so a test can set another time after SetUp has run.
        CLog::SetClock([this] { return now; });
        CLog::SetFrameSource([] { return std::int64_t{812}; });
        CLog::MarkMainThread();
        CLog::ActiveLogTag(kDefaultLogTags);
        CLog::SetIsShowLog(true);
        // Must come last, because SetIsShowLog writes a line of its own that would otherwise be
        // counted by the tests.
        lines.clear();
    }
    void TearDown() override {
        // The listener and the clock both capture this fixture, so both have to be detached before
        // it is destroyed.
        Kelvo::Log::RemoveListener(listener_);
        CLog::SetClock({});
        CLog::SetFrameSource({});
        CLog::ClearMainThread();
        CLog::ActiveLogTag(kDefaultLogTags);
        CLog::SetIsShowLog(true);
        Kelvo::Log::SetEcho(true);
    }

    std::vector<Line> lines;
    LogClockTime now{12, 0, 0, 0};

private:
    int listener_ = 0;
};

TEST_F(CLogTest, LineFormats) {
    // Small values show the zero padding: 9, 5, 1 and 7 become 09:05:01:007.
    now = {9, 5, 1, 7};
    struct Case {
        const char* name;
        void (*write)();
        Kelvo::LogLevel level;
        const char* line;
    };
    // Log closes the colour after the tag, while LogByColor encloses the message too. Colour parts
    // are scaled to 255 and rounded, so 0.5 gives 127.5 and then 80 in hex, and alpha is left out:
    // 1, 0.5, 0, 0.2 becomes FF8000. Text without a tag goes under GameTAG1, and Sys and
    // LogProcedure have no time and frame prefix.
    const Case cases[] = {
        {"NetLog", [] { CLog::NetLog("ok"); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#D95BA5>[NetWork:]ok</color>"},
        {"Log with tag", [] { CLog::Log(LogTAG::UI, "open", 3); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#F1EB0C>[UI:] </color>open, 3"},
        {"Log without tag", [] { CLog::Log("x"); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#F1EB0C>[GameTAG1:] </color>x"},
        {"LogByColor colour", [] { CLog::LogByColor(LogTAG::Config, LogColor{1, 0.5f, 0, 0.2f}, "c"); },
         Kelvo::LogLevel::Info, "[09:05:01:007-812]<color=#FF8000>[Config:]c</color>"},
        {"LogByColor hex text", [] { CLog::LogByColor(LogTAG::Fsm, "abc123", "c"); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#abc123>[Fsm:]c</color>"},
        {"LogByColor default tag", [] { CLog::LogByColor(LogColor{0, 0, 1}, "c"); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#0000FF>[GameTAG1:]c</color>"},
        {"ReportLog", [] { CLog::ReportLog("r"); }, Kelvo::LogLevel::Info,
         "[09:05:01:007-812]<color=#00FF00>[Report:]r</color>"},
        {"Warning", [] { CLog::Warning("w", 1.5); }, Kelvo::LogLevel::Warning, "[09:05:01:007-812]w, 1.5"},
        {"Error", [] { CLog::Error("e"); }, Kelvo::LogLevel::Error, "[09:05:01:007-812]e"},
        {"Sys", [] { CLog::Sys("s"); }, Kelvo::LogLevel::Info, "<color=#FF8000>[SYS:]s</color>"},
        {"LogProcedure", [] { CLog::LogProcedure("p"); }, Kelvo::LogLevel::Info, "<color=#4688BC>[Fsm:]p</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        c.write();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, c.level);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST_F(CLogTest, SwitchOffKeepsOnlyErrors) {
    CLog::SetIsShowLog(false);
    // The notice about the switch is itself written even though logging has just been turned off.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "关闭日志");
    lines.clear();
    // Warnings are silenced along with ordinary lines; only Error below still gets out.
    CLog::Warning("w");
    CLog::Log(LogTAG::UI, "l");
    CLog::NetLog("n");
    CLog::Sys("s");
    CLog::LogProcedure("p");
    EXPECT_TRUE(lines.empty());
    CLog::Error("e");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[12:00:00:000-812]e");
    lines.clear();
    CLog::SetIsShowLog(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "开启日志");
}

TEST_F(CLogTest, TagMask) {
    CLog::AssetBundlesLog("a");
    // This tag is not part of the default mask, so the line count stays at one until the tag is
    // added to the mask.
    CLog::Log(LogTAG::AssetBundlesDetailed, "hidden");
    ASSERT_EQ(lines.size(), 1u);
    CLog::ActiveLogTag(kDefaultLogTags | LogTAG::AssetBundlesDetailed);
    CLog::Log(LogTAG::AssetBundlesDetailed, "shown");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "[12:00:00:000-812]<color=#F1EB0C>[AssetBundlesDetailed:] </color>shown");

    lines.clear();
    CLog::ActiveLogTag(0);
    CLog::Log("t");
    CLog::NetLog("t");
    CLog::ReportLog("t");
    EXPECT_TRUE(lines.empty());
    // These four do not depend on the tag mask and write one line each, even with a mask of zero.
    CLog::Warning("w");
    CLog::Error("e");
    CLog::Sys("s");
    CLog::LogProcedure("p");
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(CLogTest, ObjectsToString) {
    EXPECT_EQ(CLog::ObjectsToString({1, AnyValue(), "x"}), "1, null, x");
    EXPECT_EQ(CLog::ObjectsToString({}), "");
    // The second argument is a prefix for the whole text, not a separator. An empty pointer prints
    // as null, a set one prints the value it points to, and 0.1f keeps its short form.
    EXPECT_EQ(CLog::ObjectsToString({std::shared_ptr<int>(), std::make_shared<int>(4), true, 0.1f}, "> "),
              "> null, 4, True, 0.1");
}

TEST_F(CLogTest, FrameFieldOnlyOnRecordedMainThread) {
    // Joining first means the worker has finished writing to lines before they are read. The dash
    // stays in the prefix, with nothing after it.
    std::thread([] { CLog::Error("worker"); }).join();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[12:00:00:000-]worker");

    // With no thread recorded, the main thread gets no frame number either. The list was not
    // cleared, so the new line is at index 1.
    CLog::ClearMainThread();
    CLog::Error("before record");
    EXPECT_EQ(lines[1].text, "[12:00:00:000-]before record");
}

} // namespace
