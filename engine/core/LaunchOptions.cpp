#include "engine/core/LaunchOptions.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Kelvo {

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" || argument == "--screenshot" || argument == "--data-dir" ||
                   argument == "--replay" || argument == "--shots" || argument == "--record") {
            if (!hasValue) {
                Log::Error("Option " + argument + " needs a value");
                continue;
            }
            const std::string& value = arguments[++i];
            if (argument == "--screenshot") {
                options.screenshotPath = value;
            } else if (argument == "--data-dir") {
                options.dataDir = value;
            } else if (argument == "--replay") {
                options.replayPath = value;
            } else if (argument == "--shots") {
                options.shotsDir = value;
            } else if (argument == "--record") {
                options.recordPath = value;
            } else {
                int frames = -1;
                auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
                if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                    Log::Error("Option --frames needs a whole number of frames, got '" + value + "'");
                } else {
                    options.frames = frames;
                }
            }
        } else {
            Log::Warning("Unknown option '" + argument + "' ignored");
        }
    }
    return options;
}

} // namespace Kelvo
