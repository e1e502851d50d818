/*
 * Parses the slow-scene start option into the delay the asset bundle manager reads, and removes it
 * from the arguments whether or not its value was accepted.
 */
#include "boot/SlowScene.h"

#include "engine/core/Log.h"
#include "resources/bundles/AssetBundleManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Framework {

void SlowScene::TakeOption(std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "--slow-scene");
    if (option == arguments.end()) return;
    const bool valued = option + 1 != arguments.end();
    double seconds = -1;
    if (valued) {
        const std::string& text = *(option + 1);
        // The whole text must be used up: "5s" parses as 5 but stops before the "s", so it is
        // refused through -1, which the range check rejects.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size()) seconds = -1;
    }
    if (seconds >= 0 && seconds <= 60) AssetBundleManager::SceneReadDelay = seconds;
    else Kelvo::Log::Error("Option --slow-scene needs a number of seconds from 0 to 60; scenes load at their own pace");
    arguments.erase(option, option + (valued ? 2 : 1));
}

} // namespace Framework
