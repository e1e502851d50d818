#pragma once
// ChallengeTexts — how the challenge screens write a rank, the time left in
// the challenge day, the attempts of the day and the player's name.
#include <string>

namespace Proj_vemt::UI::MainMenu {

class ChallengeTexts {
public:
    static constexpr int TopShownRank = 999;
    // "999+" from 1000 on, the number below it, the "unranked" caption for 0.
    static std::string Rank(int rank);
    // "ChallengeUI_Time" with h:mm:ss of the seconds (-1, no clock, shows 0:00:00).
    static std::string TimeLeft(int seconds);
    static std::string Attempts(int played, int limit);
    // The player's display name, the one the settings show (UserInfoControl).
    static std::string PlayerName();
    // The device's country code as the screens show it.
    static std::string Area(const std::string& code);
};

} // namespace Proj_vemt::UI::MainMenu
