#pragma once
// LogTAG — one bit per area of the code; CLog's mask selects which tagged
// lines are written. Scoped, so its short member names (Time, UI, Config)
// stay out of the namespace; masks are plain uint32_t bit sets.
#include <cstdint>
#include <string>

namespace Framework {

enum class LogTAG : std::uint32_t {
    AssetBundles = 1u << 0,
    Audio = 1u << 1,
    Config = 1u << 2,
    GameModel = 1u << 3,
    Download = 1u << 4,
    Effect = 1u << 5,
    Fsm = 1u << 6,
    Lang = 1u << 7,
    NetWork = 1u << 8,
    Time = 1u << 9,
    UI = 1u << 10,
    Report = 1u << 11,
    IAP = 1u << 12,
    Login = 1u << 13,
    Patch = 1u << 14,
    SDK = 1u << 15,
    Ads = 1u << 16,
    GFDefault = 1u << 17,
    GameTAG1 = 1u << 18,
    GameTAG2 = 1u << 19,
    GameTAG3 = 1u << 20,
    GameTAG4 = 1u << 21,
    GameTAG5 = 1u << 22,
    GameTAG6 = 1u << 23,
    AssetBundlesDetailed = 1u << 24,
};

constexpr std::uint32_t operator|(LogTAG a, LogTAG b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t mask, LogTAG tag) { return mask | static_cast<std::uint32_t>(tag); }

// Every member up to and including GameTAG6: detailed asset-bundle lines are
// off until the mask is changed.
inline constexpr std::uint32_t kDefaultLogTags = (1u << 24) - 1;

// The member name ("NetWork", "GameTAG1"); a value of several bits prints its
// member names joined by '|', an unknown value its number.
std::string LogTagName(std::uint32_t tag);

} // namespace Framework
