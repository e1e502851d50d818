#pragma once
// AdShowRules — when the banner, interstitials and the store-rating prompt are
// due, as plain functions of the level state and the setting rows.
#include <cstdint>

namespace Proj_vemt {

struct AdLevelSettings {
    int BannerShowLevel = 0;
    int InsertAdShowLevel = 0;
    int EvaluateShowLevel = 0;
    int EvaluateShowAgainLevel = 0;
};

struct AdShowRules {
    static bool BannerDue(int curLevel, const AdLevelSettings& settings);
    static bool InsertAdDue(int curLevel, const AdLevelSettings& settings);
    // The interstitial asks the rating prompt first where the prompt is due
    // for the first time: once the rating level has been passed.
    static bool InsertAdAsksEvaluate(int curLevel, const AdLevelSettings& settings);
    // Whether the rating prompt is to be asked for. Times in seconds.
    static bool EvaluateDue(int curLevel, int todayPassLevel, std::int64_t evaluateTime, std::int64_t now,
                            const AdLevelSettings& settings);
    // The day of `now` on the UTC+8 calendar is after the day of `then`.
    static bool IsEarlierDay(std::int64_t then, std::int64_t now);
};

} // namespace Proj_vemt
