#pragma once
// Framework::SDK::VideoBtnManager — the video-button table, read from the
// configuration text "VideoBtnConfig" at its first use after the
// configuration is available, kept for the run and handed out by id. Every
// start of the SDK layer marks it to be read again.
#include "sdk/ads/VideoBtnData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Framework::SDK {

class VideoBtnManager {
public:
    // The configuration text of a table by name, none while the configuration
    // is not loaded; the resource layer plugs in here.
    using ConfigSource = std::function<std::optional<std::string>(const std::string& table)>;
    static void SetConfigSource(ConfigSource source);

    static const VideoBtnData* GetVideoBtnData(int id);
    static void SetVideoBtnData(std::map<int, VideoBtnData> table);
    static void ResetVideoBtnTable();
    static bool isLoaded();

private:
    static void LoadVideoBtnTable();
};

} // namespace Framework::SDK
