/*
 * Turns the words of a command line into a LaunchOptions value and supplies the text for --help.
 * The argc/argv overload only copies its words and hands them to the vector overload, which makes
 * one pass from left to right and takes a second word for the options that carry a value. No bad
 * word ends the pass: it is logged, and the field it was meant for keeps what it held. Paths and
 * the language code are stored as given, without a look at whether they exist.
 */
#include "engine/core/LaunchOptions.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Kelvo {
namespace {

// "600x1400" into its two sides; false unless both are whole numbers above 0.
bool ParseWindowSize(const std::string& value, int& width, int& height) {
    // from_chars is bounded by this pointer. It skips no blanks and takes no plus sign, so "
    // 600x1400" and "+600x1400" both fail.
    const char* const end = value.data() + value.size();
    int w = 0, h = 0;
    // For "600x1400", w becomes 600 and x points at the letter between the numbers; the second
    // call starts right after it and must use up the rest. "600x1400px" stops at the p, short of
    // the end, and is refused.
    auto [x, wError] = std::from_chars(value.data(), end, w);
    // The end test has to come before the dereference: "600" alone leaves x at the end, with no
    // character to read. An empty value already fails with an error from from_chars.
    if (wError != std::errc() || x == end || *x != 'x') return false;
    auto [last, hError] = std::from_chars(x + 1, end, h);
    // from_chars does read a minus sign, so "-600x1400" parses and only the sign test here turns
    // it down.
    if (hError != std::errc() || last != end || w <= 0 || h <= 0) return false;
    // Both sides are stored only after every check has passed, so a refused value leaves the
    // caller's pair whole and never mixes one new side with one old.
    width = w;
    height = h;
    return true;
}

} // namespace

// Counting starts at 1 because argv[0] is the program's own name. With no further words the list
// is empty and the result is the defaults.
LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // For {"--frames", "60"}, index 0 has a value since 1 < 2, while a last word never has
        // one.
        bool hasValue = i + 1 < arguments.size();
        // The plain switches can only be turned on, so repeating one changes nothing. --quiet and
        // --verbose may both end up set; the pass does not choose between them.
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--dev") {
            options.developer = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only a flag: the words after it are still parsed, and showing the text is left to
            // the caller.
            options.help = true;
        } else if (argument == "--frames" || argument == "--screenshot" || argument == "--data-dir" ||
                   argument == "--language" || argument == "--replay" || argument == "--shots" ||
                   argument == "--record" || argument == "--clicks" || argument == "--window") {
            if (!hasValue) {
                Log::Error("Option " + argument + " needs a value");
                continue;
            }
            // Advancing i here keeps the loop from reading the value as an option. The next word
            // is taken whatever it looks like: "--screenshot --dev" stores "--dev" as the path and
            // leaves the developer switch alone. When an option is repeated, its last accepted
            // value wins.
            const std::string& value = arguments[++i];
            if (argument == "--screenshot") {
                options.screenshotPath = value;
            } else if (argument == "--data-dir") {
                options.dataDir = value;
            } else if (argument == "--language") {
                options.language = value;
            } else if (argument == "--replay") {
                options.replayPath = value;
            } else if (argument == "--shots") {
                options.shotsDir = value;
            } else if (argument == "--record") {
                options.recordPath = value;
            } else if (argument == "--clicks") {
                options.clicksPath = value;
            } else if (argument == "--window") {
                if (!ParseWindowSize(value, options.windowWidth, options.windowHeight))
                    Log::Error("Option --window needs WIDTHxHEIGHT in pixels, got '" + value + "'");
            } else {
                int frames = -1;
                auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
                // "60" and "0" pass. "60s" stops before the end, a number too large for int sets
                // the error, and "-1" parses but is negative, so the -1 that means no limit comes
                // only from the default.
                if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                    Log::Error("Option --frames needs a whole number of frames, got '" + value + "'");
                } else {
                    options.frames = frames;
                }
            }
        } else {
            // Just this one word is dropped. Whatever follows it is looked at as an option in its
            // own right on the next round.
            Log::Warning("Unknown option '" + argument + "' ignored");
        }
    }
    return options;
}

// The pieces are joined into one literal, so each line needs its own newline. The text is written
// by hand: a new option in Parse, or a changed default such as 720x1280, has to be repeated here.
std::string LaunchOptions::Usage() {
    return "usage: vemt [options]\n"
           "  --data-dir PATH      keep saves, settings and the log in PATH\n"
           "                       (default: $VEMT_DATA_DIR, else $XDG_DATA_HOME/vemt, else ~/.local/share/vemt)\n"
           "  --language CODE      play in this language (default: from LC_ALL, LC_MESSAGES, LANG):\n"
           "                       en zh_CN zh_TW ja ko ru es fr pt de ar it ms vi id th pl tr sv ro nl nb fi hu cs\n"
           "                       (the language table's names, such as ge, sp or zh_tw, work too)\n"
           "  --dev                the developer switch, a test build: GM tools and debugger, the test-build\n"
           "                       keys (F8 developer store, F9, F10, K, N ...), save texts in the log\n"
           "  --quiet              print only errors on the terminal\n"
           "  --verbose            print every log line on the terminal (default: warnings and errors)\n"
           "  --headless           no visible window, fixed 1/60 s frames\n"
           "  --window WxH         the window's size in pixels (default 720x1280)\n"
           "  --frames N           quit after N frames\n"
           "  --screenshot PATH    save the last frame as a PNG\n"
           "  --clock DATE[THH:MM[:SS]]\n"
           "                       the game's and the phone's clocks start at that local time\n"
           "                       (e.g. 2026-12-30T23:59:20) and run on with the frames\n"
           "  --board-demo         the board playing two placements of level 1\n"
           "  --demo-ui [TEMPLATE] every UI widget and all 25 languages;\n"
           "                       Tab turns to the game's text effects and widgets\n"
           "  --new-res [CDN]      load through the new loader, updated first from the phone's CDN or the given one\n"
           "  --slow-scene SECONDS reading a scene's bundle takes that many seconds longer (0 to 60)\n"
           "  --replay SCRIPT      play an input script, then quit (see tests/e2e/README.md); with\n"
           "                       --headless, only the frames its shots keep are rasterized\n"
           "  --shots DIR          where the script's shots go\n"
           "  --record SCRIPT      write this session's input as a script\n"
           "  --clicks FILE        with --replay: append each button it taps to FILE (tools/e2e-coverage)\n"
           "  --server URL         sync saves with this login and data server (default: $VEMT_SERVER;\n"
           "                       none: local saves only; tools/devserver is a local one)\n"
           "  --account ID         sign the phone in to this platform account (default: its visitor,\n"
           "                       a guest account of the device)\n"
           "  --help, -h           this list\n";
}

} // namespace Kelvo
