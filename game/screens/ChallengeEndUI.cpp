/*
 * Fills the end panel when it is set up: buttons and card come from ChallengePanel, and the day's
 * best rank and score from ChallengeModeControl.
 */
#include "game/screens/ChallengeEndUI.h"

#include "game/features/challenge/ChallengeModeControl.h"
#include "game/screens/ChallengeTexts.h"
#include "game/screens/PanelPop.h"

#include <algorithm>

namespace Proj_vemt::UI::MainMenu {

void ChallengeEndUI::SetUp() {
    BindButtons();
    AskCountry(); // the card shows the country as the begin panel does
    PanelPop::In(Get("root"));
    RefreshInfo();
}

void ChallengeEndUI::RefreshInfo() {
    const ChallengeModeControl& challenge = ChallengeModeControl::I();
    RefreshCard(challenge.BestRank());
    SetText("txt_score", ChallengeTexts::Rank(challenge.BestRank()));
    // A best score below zero is written as 0.
    SetText("txt_end_score", std::to_string(std::max(challenge.BestScore(), 0)));
}

} // namespace Proj_vemt::UI::MainMenu
