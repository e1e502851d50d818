/*
 * Turns a tag value back into readable text by looking up each set bit in a table of names.
 */
#include "framework/log/LogTAG.h"

#include <array>

namespace Framework {

namespace {

// The index is the bit number: entry 8, NetWork, belongs to 1u << 8. A new enum member needs its
// name at the matching position.
constexpr std::array<const char*, 25> kNames = {
    "AssetBundles", "Audio",  "Config", "GameModel", "Download", "Effect",   "Fsm",      "Lang",     "NetWork",
    "Time",         "UI",     "Report", "IAP",       "Login",    "Patch",    "SDK",      "Ads",      "GFDefault",
    "GameTAG1",     "GameTAG2", "GameTAG3", "GameTAG4", "GameTAG5", "GameTAG6", "AssetBundlesDetailed",
};

} // namespace

std::string LogTagName(std::uint32_t tag) {
    // A bit beyond the table makes the whole value print as a number: 1u << 25 gives "33554432".
    if (tag == 0 || (tag >> kNames.size()) != 0) return std::to_string(tag);
    std::string name;
    for (std::size_t bit = 0; bit < kNames.size(); ++bit) {
        if ((tag & (1u << bit)) == 0) continue;
        if (!name.empty()) name += '|';
        name += kNames[bit];
    }
    return name;
}

} // namespace Framework
