#pragma once
// Kelvo::LaunchOptions — the game's command line:
//   --headless           no visible window; fixed 1/60 s frames
//   --frames N           quit after N frames
//   --screenshot PATH    save the last frame as PNG before quitting
//   --data-dir PATH      persistent data folder (saves, prefs)
// Unknown or malformed arguments are logged and ignored.
#include <string>
#include <vector>

namespace Kelvo {

struct LaunchOptions {
    bool headless = false;
    int frames = -1; // -1: until quit
    std::string screenshotPath;
    std::string dataDir;

    static LaunchOptions Parse(int argc, const char* const* argv);
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
};

} // namespace Kelvo
