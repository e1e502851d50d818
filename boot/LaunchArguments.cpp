/*
 * Reads the command line by elimination: each reader removes its own words from one shared list,
 * and the engine's parser gets what is left. The engine therefore has to come last, or it would
 * meet options that are not its own.
 */
#include "boot/LaunchArguments.h"

#include "boot/LaunchClock.h"
#include "boot/NewResRun.h"
#include "boot/SlowScene.h"
#include "engine/ui/demo/UIDemo.h"

#include <algorithm>

namespace Framework {

namespace {

// "--demo-ui [TEMPLATE]": a value is the next argument unless it is an option.
std::vector<std::filesystem::path> TakeDemoPages(std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--demo-ui");
    if (option == arguments.end()) return {};
    // "--demo-ui --board-demo" names no template, so the default pages are used and one word is
    // removed; "--demo-ui page" removes two.
    const bool named = option + 1 != arguments.end() && (option + 1)->rfind("--", 0) != 0;
    // The template name is copied out before the erase, which invalidates the iterator.
    auto pages = named ? std::vector<std::filesystem::path>{*(option + 1)} : Kelvo::UIDemo::DefaultPages();
    arguments.erase(option, option + (named ? 2 : 1));
    return pages;
}

bool TakeFlag(std::vector<std::string>& arguments, const char* name) {
    const auto option = std::find(arguments.begin(), arguments.end(), name);
    if (option == arguments.end()) return false;
    arguments.erase(option);
    return true;
}

} // namespace

LaunchArguments LaunchArguments::Take(std::vector<std::string> arguments) {
    LaunchArguments launch;
    launch.demoPages = TakeDemoPages(arguments);
    launch.boardDemo = TakeFlag(arguments, "--board-demo");
    launch.clockStart = LaunchClock::TakeOption(arguments);
    launch.server = ServerSession::TakeOptions(arguments);
    NewResRun::TakeOption(arguments);
    SlowScene::TakeOption(arguments);
    launch.options = Kelvo::LaunchOptions::Parse(arguments);
    return launch;
}

} // namespace Framework
