// `vemt --help` against the command line the game reads: every option the
// list names is read (none is refused as unknown or left over), and every
// option the start-up code reads is in the list.
#include "boot/LaunchArguments.h"
#include "data/settings/AppSetting.h"
#include "engine/core/Log.h"
#include "resources/bundles/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Listed {
    std::string name;
    bool takesValue = false; // "--frames N"; "[CDN]" is optional and left out here
};

// The options of the --help text: the first word of each of its lines that starts with one.
std::vector<Listed> ListedOptions() {
    std::vector<Listed> listed;
    std::istringstream lines(Kelvo::LaunchOptions::Usage());
    const std::regex option(R"(^  (--[a-z][a-z-]*)(, -h)?( [A-Z][A-Z]*)?)");
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, option)) listed.push_back({match[1], match[3].matched});
    return listed;
}

// The option names the start-up code compares arguments with.
std::set<std::string> ReadOptionNames() {
    namespace fs = std::filesystem;
    const fs::path root(VEMT_SOURCE_DIR);
    std::vector<fs::path> files{root / "main/Main.cpp", root / "engine/core/LaunchOptions.cpp"};
    for (const auto& entry : fs::directory_iterator(root / "boot"))
        if (entry.path().extension() == ".cpp") files.push_back(entry.path());
    std::set<std::string> names;
    const std::regex literal(R"re("(--[a-z][a-z-]*)")re");
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

TEST(LaunchUsageTest, EveryListedOptionIsRead) {
    const std::map<std::string, std::string> samples = {
        {"--frames", "5"}, {"--clock", "2026-12-30T10:00"}, {"--slow-scene", "1"}, {"--language", "de"},
        {"--window", "600x1400"}};
    const auto listed = ListedOptions();
    ASSERT_FALSE(listed.empty());
    for (const Listed& option : listed) {
        SCOPED_TRACE(option.name);
        std::vector<std::string> arguments{option.name};
        if (option.takesValue) arguments.push_back(samples.count(option.name) ? samples.at(option.name) : "x");
        std::vector<std::string> complaints;
        Kelvo::Log::SetEcho(false);
        const int listener = Kelvo::Log::AddListener([&](Kelvo::LogLevel level, std::string_view line) {
            if (level != Kelvo::LogLevel::Info) complaints.emplace_back(line);
        });
        Framework::LaunchArguments::Take(arguments);
        Kelvo::Log::RemoveListener(listener);
        Kelvo::Log::SetEcho(true);
        for (const auto& line : complaints) ADD_FAILURE() << line;
    }
    Framework::AppSetting::UseNewRes = false;
    Framework::AssetBundleManager::SceneReadDelay = 0;
}

TEST(LaunchUsageTest, EveryOptionReadIsListed) {
    std::set<std::string> listed;
    for (const Listed& option : ListedOptions()) listed.insert(option.name);
    for (const std::string& name : ReadOptionNames()) EXPECT_TRUE(listed.count(name)) << name << " is read but not in --help";
}

} // namespace
