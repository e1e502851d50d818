// board_sim end to end: JSON lines in, one JSON line out for each.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using nlohmann::json;

// Runs the tool once over the whole batch and returns its standard output split into lines. popen
// with "r" gives only the tool's output, so the input goes through a file and a shell redirect.
// The checks here are EXPECT because ASSERT needs a function returning void; if the pipe fails to
// open, the result is empty and the caller's size check stops the test.
std::vector<std::string> RunBoardSim(const std::vector<std::string>& lines) {
    const std::filesystem::path tool = std::filesystem::path(VEMT_BINARY_DIR) / "tools" / "board_sim";
    EXPECT_TRUE(std::filesystem::exists(tool)) << "build the board_sim target first";
    // The process id keeps test processes running side by side off each other's input.
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("board_sim_test_" + std::to_string(::getpid()) + ".jsonl");
    {
        // The block closes the stream, and so flushes it, before the tool opens the file.
        std::ofstream out(input);
        for (const std::string& line : lines) out << line << '\n';
    }
    std::vector<std::string> output;
    const std::string command = "\"" + tool.string() + "\" < \"" + input.string() + "\"";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        // A read may end in the middle of a line, so the text is gathered whole before it is
        // split.
        std::string text;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
        // Zero means a normal exit with code 0: a line the tool answers with an error must not
        // fail the whole run.
        EXPECT_EQ(::pclose(pipe), 0);
        std::istringstream split(text);
        for (std::string line; std::getline(split, line);) output.push_back(line);
    }
    std::filesystem::remove(input);
    return output;
}

// Results are checked by position, out[0] to out[8], so an input added anywhere but at the end
// shifts the indices below.
TEST(BoardSim, OneResultLinePerInputLine) {
    const std::vector<std::string> lines = {
        // The far plate gives first through the placed plate.
        R"({"grid": {"0,0": [1001, 1001, 1001, 0, 0, 0], "0,2": [1001, 0, 0, 0, 0, 0]},
            "place": {"cell": [0, 1], "slots": [1001, 1002, 0, 0, 0, 0]}, "readyLeft": []})",
        // A full plate above a column double whose first half is dragged.
        R"({"grid": {"0,2": [1004, 1004, 1004, 1004, 1004, 1004]},
            "place": {"cell": [2, 2], "slots": [1004, 1005, 0, 0, 0, 0],
                      "double": {"isRow": false, "second": [1004, 1004, 1005, 1005, 1005, 0], "half": 1}}})",
        // The second half of a row double dropped on the last two cells; its
        // first half lands to the right.
        R"({"grid": {"0,0": [2001], "0,1": [2002], "0,2": [2003], "0,3": [2004], "1,0": [2005], "1,1": [2006],
                     "1,2": [2007], "1,3": [2008], "2,0": [2009], "2,1": [2010], "2,2": [2011], "2,3": [2012],
                     "3,0": [2013], "3,1": [2014], "3,2": [2015], "3,3": {"slots": [2016], "isNew": true},
                     "4,0": {"slots": [2017], "double": {"isRow": true, "half": 2}},
                     "4,1": {"slots": [2018], "double": {"isRow": true, "half": 1}}},
            "place": {"cell": [4, 2], "slots": [1001], "double": {"isRow": true, "second": [1002], "half": 2}},
            "readyLeft": [{"slots": [1003], "double": {"isRow": false, "second": [1004]}}]})",
        R"({"place": {"cell": [0, 0], "slots": [1001]}, "grid": {"0,0": [1002]}})",
        R"({"place": {"cell": [0, 0], "slots": [1001]}, "grid": {"2,2": {"slots": [1002], "double": {"isRow": true, "half": 1}}}})",
        "not json",
        // Lone halves as the revive prop leaves them: a second half without
        // its first, a half whose partner cell is off the board.
        R"({"place": {"cell": [0, 0], "slots": [1001]}, "grid": {"2,2": {"slots": [1002], "double": {"isRow": true, "half": 2}}}})",
        R"({"place": {"cell": [4, 0], "slots": [1001]}, "grid": {"0,0": {"slots": [1003], "double": {"isRow": false, "half": 1}}}})",
        R"({"place": {"cell": [0, 0], "slots": [1001]}})",
    };
    std::vector<std::string> input;
    // The raw strings above span several lines; parsing and dumping puts each record on one. The
    // text that is no JSON goes in as it is, since parse would throw on it.
    for (const std::string& line : lines) input.push_back(json::accept(line) ? json::parse(line).dump() : line);
    const std::vector<std::string> out = RunBoardSim(input);
    ASSERT_EQ(out.size(), lines.size());

    // A move reads from cell, slot, to cell, slot. The placed 1002 shifts from slot 1 to 2, the
    // far 1001 takes slot 1 and its emptied plate goes with -1; then both 1001 pass on to 0,0,
    // which grows from three to five. Record order counts, key order does not.
    EXPECT_EQ(json::parse(out[0]), json::parse(R"({
        "records": [["move", [0, 1], 1, [0, 1], 2], ["move", [0, 2], 0, [0, 1], 1], ["destroy", [0, 2], -1],
                    ["move", [0, 1], 1, [0, 0], 3], ["move", [0, 1], 2, [0, 1], 1], ["move", [0, 1], 0, [0, 0], 4]],
        "grid": {"0,0": {"slots": [1001, 1001, 1001, 1001, 1001, 0], "isNew": false},
                 "0,1": {"slots": [0, 1002, 0, 0, 0, 0], "isNew": false}},
        "revive": false})"));

    const json runaway = json::parse(out[1]);
    const json& runawayRecords = runaway.at("records");
    EXPECT_NE(std::find(runawayRecords.begin(), runawayRecords.end(), json::parse(R"(["destroy", [2, 2], 1004])")),
              runawayRecords.end())
        << "the lower half filled and cleared";
    // A ceiling, not the expected count: it catches pieces passed round without end.
    EXPECT_LT(runawayRecords.size(), 60u) << "the ring ends";
    // Three plates less the cleared one.
    EXPECT_EQ(runaway.at("grid").size(), 2u);
    EXPECT_FALSE(runaway.at("revive").get<bool>());

    // 18 plates and the two halves fill all 5 x 4 cells, and no number occurs twice, so nothing
    // moves.
    const json full = json::parse(out[2]);
    EXPECT_TRUE(full.at("records").empty());
    EXPECT_EQ(full.at("grid").size(), 20u);
    EXPECT_EQ(full.at("grid").at("4,2").at("slots"), json::parse("[1001, 0, 0, 0, 0, 0]")) << "the dragged half";
    EXPECT_EQ(full.at("grid").at("4,3").at("slots"), json::parse("[1002, 0, 0, 0, 0, 0]"));
    EXPECT_TRUE(full.at("grid").at("4,3").at("isNew").get<bool>()) << "the half placed last";
    EXPECT_FALSE(full.at("grid").at("4,2").at("isNew").get<bool>());
    EXPECT_TRUE(full.at("revive").get<bool>());

    EXPECT_TRUE(json::parse(out[3]).contains("error")) << "a taken cell";
    EXPECT_TRUE(json::parse(out[5]).contains("error"));
    // The placed plate and the lone half hold different numbers in cells that don't touch, so both
    // must remain.
    for (const std::size_t lone : {std::size_t{4}, std::size_t{6}, std::size_t{7}}) {
        SCOPED_TRACE(lines[lone]);
        const json result = json::parse(out[lone]);
        ASSERT_FALSE(result.contains("error")) << result;
        EXPECT_EQ(result.at("grid").size(), 2u) << "the lone half stands as a plain plate";
    }
    // This input follows a refused one and has no grid, which counts as an empty board.
    EXPECT_EQ(json::parse(out[8]).at("grid").size(), 1u) << "the batch goes on";
}

} // namespace
