#include "game/services/AdShowRules.h"

namespace Proj_vemt {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kUtc8Offset = 28800;

// Floor division: times before the epoch still fall on the right day.
std::int64_t Utc8Day(std::int64_t seconds) {
    const std::int64_t shifted = seconds + kUtc8Offset;
    return shifted >= 0 ? shifted / kSecondsPerDay : -((-shifted + kSecondsPerDay - 1) / kSecondsPerDay);
}
} // namespace

bool AdShowRules::BannerDue(int curLevel, const AdLevelSettings& settings) {
    return curLevel >= settings.BannerShowLevel;
}

bool AdShowRules::InsertAdDue(int curLevel, const AdLevelSettings& settings) {
    return curLevel >= settings.InsertAdShowLevel;
}

// The same level as EvaluateDue's first prompt (curLevel is the level after
// the one passed): one settle step shows the prompt or the ad, never both.
bool AdShowRules::InsertAdAsksEvaluate(int curLevel, const AdLevelSettings& settings) {
    return curLevel - 1 == settings.EvaluateShowLevel;
}

bool AdShowRules::EvaluateDue(int curLevel, int todayPassLevel, std::int64_t evaluateTime, std::int64_t now,
                              const AdLevelSettings& settings) {
    const int passed = curLevel - 1;
    if (passed == settings.EvaluateShowLevel) return true;
    if (passed <= settings.EvaluateShowLevel) return false;
    if (todayPassLevel != settings.EvaluateShowAgainLevel) return false;
    return IsEarlierDay(evaluateTime, now);
}

bool AdShowRules::IsEarlierDay(std::int64_t then, std::int64_t now) { return Utc8Day(now) > Utc8Day(then); }

} // namespace Proj_vemt
