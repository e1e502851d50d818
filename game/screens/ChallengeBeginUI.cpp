/*
 * Fills the challenge entry panel once when it is set up, then keeps only the remaining time
 * current through an event listener. Rank and score are not read again by that event. SetUp adds
 * the listener and CloseBefore takes it off, with a flag shared between them.
 */
#include "game/screens/ChallengeBeginUI.h"

#include "framework/event/MsgDispatcher.h"
#include "game/config/GameEventType.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/screens/ChallengeTexts.h"
#include "game/screens/PanelPop.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::MsgDispatcher;

void ChallengeBeginUI::SetUp() {
    BindButtons();
    AskCountry();
    RefreshInfo();
    RefreshTime();
    PanelPop::In(Get("root"));
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshChallengeTime,
                                    MsgDispatcher::EventHandler(this, &ChallengeBeginUI::OnRefreshTime));
    listening = true;
}

void ChallengeBeginUI::CloseBefore() {
    ChallengePanel::CloseBefore();
    // The flag lets this run without a finished SetUp, or twice. Removal names the same event,
    // object and method as the registration.
    if (listening)
        MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshChallengeTime,
                                           MsgDispatcher::EventHandler(this, &ChallengeBeginUI::OnRefreshTime));
    listening = false;
}

void ChallengeBeginUI::RefreshInfo() {
    const ChallengeModeControl& challenge = ChallengeModeControl::I();
    RefreshCard(challenge.PlayerRank());
    SetText("txt_score", std::to_string(challenge.PlayerScore()));
}

void ChallengeBeginUI::RefreshTime() { SetText("txt_time", ChallengeTexts::TimeLeft(ChallengeModeControl::I().CurDayRemainingTime())); }

} // namespace Proj_vemt::UI::MainMenu
