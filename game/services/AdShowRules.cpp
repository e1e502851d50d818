#include "game/services/AdShowRules.h"

#include "game/utility/GameDay.h"

namespace Proj_vemt {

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

bool AdShowRules::IsEarlierDay(std::int64_t then, std::int64_t now) { return GameDay::Index(now) > GameDay::Index(then); }

} // namespace Proj_vemt
