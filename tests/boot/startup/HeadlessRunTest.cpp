// The game executable itself: `vemt --headless --frames 600` from a fresh
// data folder, on a phone whose settings turn the log on, logs the start-up
// in order, reaches "GameScene" and logs no error line. The terminal of a
// player's build shows no information lines: the whole log is in the data
// folder's Log/vemt.log.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GameRun {
    int status = -1;
    std::vector<std::string> lines;
};

GameRun RunGame(const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(VEMT_BINARY_DIR) +
                                "/vemt " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::string text;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    run.status = ::pclose(pipe);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

TEST(HeadlessRun, StartsFromTheBootSceneInOrder) {
    if (!std::filesystem::exists(std::string(VEMT_BINARY_DIR) + "/vemt")) GTEST_SKIP() << "vemt is not built";
    const Testing::TempFolder data("vemt-headless");
    // A player's phone keeps the release log off: this one turns it on.
    std::filesystem::create_directories(std::filesystem::path(data.path()) / "platform");
    std::ofstream(std::filesystem::path(data.path()) / "platform/PlatformSettings.json") << R"({"supportLog": true})";
    const GameRun terminal = RunGame("--headless --frames 600 --data-dir " + data.path());
    ASSERT_EQ(terminal.status, 0);
    for (const auto& line : terminal.lines) {
        EXPECT_EQ(line.rfind("[info]", 0), std::string::npos) << "on the terminal: " << line;
        EXPECT_EQ(line.find("<color="), std::string::npos) << "markup on the terminal: " << line;
    }
    GameRun run;
    std::ifstream file(std::filesystem::path(data.path()) / "Log/vemt.log");
    for (std::string line; std::getline(file, line);) run.lines.push_back(line);
    std::string all;
    for (const auto& line : run.lines) all += line + "\n";

    const std::vector<std::string> order = {
        "创建模块===VersionMondule",
        "创建模块===AssetbundleModule",
        "创建模块===ResourcesModule",
        "VersionMondule初始化完成",
        "创建模块===UIModule",
        "创建模块===LangModule",
        "创建模块===Procedure",
        "ConfigLoadOver",
        "开始初始化进游戏前的逻辑",
        "开始游戏",
        "Enter 'Proj_vemt.Procedure.ProcedureStarGame' procedure.",
        "显示主UI",
        "Finished loading scene GameScene",
    };
    std::size_t at = 0;
    for (const std::string& step : order) {
        while (at < run.lines.size() && run.lines[at].find(step) == std::string::npos) ++at;
        ASSERT_LT(at, run.lines.size()) << "missing in order: " << step << "\n" << all;
    }
    for (const auto& line : run.lines) {
        EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
    }
}

} // namespace
