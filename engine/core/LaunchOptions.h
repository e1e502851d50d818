#pragma once
// Kelvo::LaunchOptions — the engine's part of the game's command line; the
// start-up reads the rest (Framework::LaunchArguments), and Usage() lists
// both:
//   --headless           no visible window; fixed 1/60 s frames
//   --frames N           quit after N frames
//   --screenshot PATH    save the last frame as PNG before quitting
//   --data-dir PATH      persistent data folder (saves, prefs)
//   --replay SCRIPT      play an input script (see ReplayScript), then quit;
//                        headless, it rasterizes only the frames its shots keep
//   --shots DIR          where the script's shots go (default: the current folder)
//   --record SCRIPT      write the session's input as a script
//   --language CODE      the phone's language, one of the 25 (en, zh_TW, de, ar ...)
//   --window WxH         the window's size in pixels (default 720x1280)
//   --dev                the developer switch: a test build with the GM tools
//   --quiet / --verbose  only errors / every line on the terminal
//   --clicks FILE        with a replay: each delivered click
//   --help, -h           the options, then exit
// Unknown or malformed arguments are logged and ignored.
//
// The developer switch is read in one place: Engine::options().developer.
// Off (a player's build) it hides the GM tools and the test-build notice and
// keeps save texts out of the log.
#include <string>
#include <vector>

namespace Kelvo {

struct LaunchOptions {
    bool headless = false;
    int frames = -1; // -1: until quit
    std::string screenshotPath;
    std::string dataDir;
    std::string language; // empty: from the desktop's locale
    int windowWidth = 720; // the portrait phone shape
    int windowHeight = 1280;
    bool developer = false;
    bool quiet = false;
    bool verbose = false;
    bool help = false;
    std::string replayPath;
    std::string shotsDir;
    std::string recordPath;
    std::string clicksPath; // with a replay: append each delivered click here

    static LaunchOptions Parse(int argc, const char* const* argv);
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
    // Every option of the game, one per line, for --help.
    static std::string Usage();
};

} // namespace Kelvo
