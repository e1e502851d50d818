#pragma once
// Kelvo::LaunchOptions — the game's command line:
//   --headless           no visible window; fixed 1/60 s frames
//   --frames N           quit after N frames
//   --screenshot PATH    save the last frame as PNG before quitting
//   --data-dir PATH      persistent data folder (saves, prefs)
//   --replay SCRIPT      play an input script (see ReplayScript), then quit
//   --shots DIR          where the script's shots go (default: the current folder)
//   --record SCRIPT      write the session's input as a script
// Unknown or malformed arguments are logged and ignored.
#include <string>
#include <vector>

namespace Kelvo {

struct LaunchOptions {
    bool headless = false;
    int frames = -1; // -1: until quit
    std::string screenshotPath;
    std::string dataDir;
    std::string replayPath;
    std::string shotsDir;
    std::string recordPath;

    static LaunchOptions Parse(int argc, const char* const* argv);
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
};

} // namespace Kelvo
