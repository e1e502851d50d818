/*
 * Checks what becomes of a log line on its way out: the filter rewrites it, colour and bold tags
 * are stripped or turned into terminal codes, and an open LogFile writes it behind its level. The
 * markup is tested alone on a table of strings, while the file tests work in a temporary folder
 * and read the result back. A LogFile takes lines for as long as its object lives, hence the inner
 * scopes. Filter and echo are static state of Log, so a test that changes them puts them back.
 */
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace Kelvo {
namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogMarkup, TagsBecomeColoursOrGo) {
    struct Case {
        const char *line, *plain, *ansi;
    };
    // Colours are read as pairs of hex digits: F1 EB 0C gives 241;235;12. With eight digits the
    // last pair is dropped, so ff800080 gives 255;128;0. A closing tag restores just its own
    // attribute (39 for colour, 22 for bold), and a line that had markup ends with the full reset.
    const Case cases[] = {
        {"<color=#F1EB0C>[Net:] </color>sent", "[Net:] sent", "\x1b[38;2;241;235;12m[Net:] \x1b[39msent\x1b[0m"},
        {"<b>bold</b> text", "bold text", "\x1b[1mbold\x1b[22m text\x1b[0m"},
        {"<color=#ff800080>half</color>", "half", "\x1b[38;2;255;128;0mhalf\x1b[39m\x1b[0m"},
        // Not markup: kept as written, and no reset is added.
        {"a < b and <color=red> and <colour=#FFFFFF>", "a < b and <color=red> and <colour=#FFFFFF>",
         "a < b and <color=red> and <colour=#FFFFFF>"},
        {"<color=#12345G>x", "<color=#12345G>x", "<color=#12345G>x"},
        {"unclosed <color=#000000", "unclosed <color=#000000", "unclosed <color=#000000"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LogMarkup::Strip(c.line), c.plain);
        EXPECT_EQ(LogMarkup::ToAnsi(c.line), c.ansi);
    }
}

// The filter sees every line first: the file (like any listener) only ever
// holds filtered text, with the markup stripped; the previous run's file is
// kept beside it.
TEST(LogFile, HoldsEveryLineFilteredAndStripped) {
    const Testing::TempFolder temp("vemt-logfile");
    const auto path = std::filesystem::path(temp.path()) / "Log" / "vemt.log";
    std::filesystem::create_directories(path.parent_path());
    // Stands for the log of an earlier run, which Open has to move to the ".1" name before it
    // starts a new file.
    std::ofstream(path) << "last run\n";
    Log::SetEcho(false);
    Log::SetFilter([](std::string_view line) {
        std::string text(line);
        // Replaces until no match is left; this ends because the replacement does not contain the
        // searched word.
        for (std::size_t at; (at = text.find("secret")) != std::string::npos;) text.replace(at, 6, "***");
        return text;
    });
    {
        auto file = LogFile::Open(path);
        ASSERT_NE(file, nullptr);
        Log::Info("<color=#00FF00>[Net:]</color> token secret");
        Log::Warning("careful");
        Log::Error("<b>broken</b>");
    }
    // The file object is gone by now, so this line must be missing from the text compared below.
    Log::Info("after the file closed");
    Log::SetFilter(nullptr);
    Log::SetEcho(true);
    EXPECT_EQ(ReadAll(path), "[info] [Net:] token ***\n[warning] careful\n[error] broken\n");
    EXPECT_EQ(ReadAll(path.string() + ".1"), "last run\n");
}

// Both files are the player's alone, a link planted where the log goes is
// not written through, and forgetting the history empties both.
TEST(LogFile, PrivateFilesEmptiedWhenTheHistoryIsForgotten) {
    namespace fs = std::filesystem;
    const Testing::TempFolder temp("vemt-logfile");
    const auto path = fs::path(temp.path()) / "Log" / "vemt.log";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "last run\n";
    // The old log starts out readable by others, so Open has to tighten the file it keeps as well
    // as the one it creates.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    Log::SetEcho(false);
    {
        auto file = LogFile::Open(path);
        ASSERT_NE(file, nullptr);
        // Masking with perms::all leaves the nine read, write and execute bits, and exactly owner
        // read and write may be set.
        for (const fs::path& written : {path, fs::path(path.string() + ".1")})
            EXPECT_EQ(fs::status(written).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
                << written;
        Log::Info("device 4f2c9a0e1b7d");
        // Called while the log is open: the kept file is deleted, the current one is emptied, and
        // logging goes on from its start.
        Log::ForgetHistory();
        EXPECT_FALSE(fs::exists(path.string() + ".1"));
        EXPECT_EQ(ReadAll(path), "");
        Log::Info("after the wipe");
    }
    EXPECT_EQ(ReadAll(path), "[info] after the wipe\n");

    const auto target = fs::path(temp.path()) / "elsewhere.txt";
    std::ofstream(target) << "not the log\n";
    // Both names are cleared first, since create_symlink fails if something already exists at the
    // path.
    fs::remove(path);
    fs::remove(path.string() + ".1");
    fs::create_symlink(target, path);
    EXPECT_EQ(LogFile::Open(path), nullptr);
    Log::SetEcho(true);
    EXPECT_EQ(ReadAll(target), "not the log\n");
}

TEST(LogFile, AFolderThatCannotHoldItIsReported) {
    const Testing::TempFolder temp("vemt-logfile");
    // A plain file takes the folder's name, so creating the log below it fails whatever rights the
    // user has.
    const auto blocker = std::filesystem::path(temp.path()) / "Log";
    std::ofstream(blocker) << "a file where the folder belongs";
    Log::SetEcho(false);
    EXPECT_EQ(LogFile::Open(blocker / "vemt.log"), nullptr);
    Log::SetEcho(true);
}

} // namespace
} // namespace Kelvo
