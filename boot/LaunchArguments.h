#pragma once
// LaunchArguments — the whole command line of vemt, read in one place: the
// start-up's own options (--demo-ui, --board-demo, --clock, --server,
// --account, --new-res, --slow-scene) are taken out first, the engine's
// (Kelvo::LaunchOptions) read from the rest. `vemt --help` prints
// LaunchOptions::Usage(), which lists every one of them; a test holds the
// two together.
#include "boot/ServerSession.h"
#include "engine/core/LaunchOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

struct LaunchArguments {
    // --demo-ui: its pages (the named template, or the shipped ones); empty without it.
    std::vector<std::filesystem::path> demoPages;
    bool boardDemo = false;
    std::optional<std::int64_t> clockStart; // --clock, local ms
    ServerSession::Options server;
    Kelvo::LaunchOptions options;

    // --new-res and --slow-scene take effect as they are read.
    static LaunchArguments Take(std::vector<std::string> arguments);
};

} // namespace Framework
