/*
 * Turns challenge values into display strings. The functions keep no state of their own; captions
 * come from the language tables and the name from UserInfoControl.
 */
#include "game/screens/ChallengeTexts.h"

#include "framework/time/TimeHelper.h"
#include "game/features/UserInfoControl.h"
#include "game/screens/ScreenText.h"
#include "ui/lang/Lang.h"

#include <algorithm>
#include <cctype>

namespace Proj_vemt::UI::MainMenu {

std::string ChallengeTexts::Rank(int rank) {
    if (rank == 0) return Framework::Lang("ChallengeRankUI_Empty").Value();
    if (rank > TopShownRank) return std::to_string(TopShownRank) + "+";
    return std::to_string(rank);
}

std::string ChallengeTexts::TimeLeft(int seconds) {
    // Marks on both sides keep h:mm:ss left to right inside right-to-left captions.
    const std::string leftToRight = "\u200E";
    // Any negative time is shown as zero, not only -1.
    const std::string clock = Framework::TimeHelper::ToHHMMSS(seconds < 0 ? 0 : seconds);
    return ScreenText::Format("ChallengeUI_Time", {leftToRight + clock + leftToRight});
}

std::string ChallengeTexts::PlayerName() { return UserInfoControl::I().GetUserName(); }

// With 2 runs played and a limit of 5 this gives "2/5"; played is not capped at the limit.
std::string ChallengeTexts::Attempts(int played, int limit) { return std::to_string(played) + "/" + std::to_string(limit); }

std::string ChallengeTexts::Area(const std::string& code) {
    std::string upper = code;
    // Taking unsigned char matters: std::toupper is undefined for negative char values. "us"
    // becomes "US".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace Proj_vemt::UI::MainMenu
