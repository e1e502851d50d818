#pragma once
// ChallengeEndUI — the panel after a challenge run: the day's best rank (on
// the card and on the trophy), the best score, the name and the day's
// attempts, with the rank list and another run a press away.
#include "game/screens/ChallengePanel.h"
#include "ui/framework/UIScreenTable.h"

namespace Proj_vemt::UI::MainMenu {

class ChallengeEndUI : public ChallengePanel {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ChallengeEndUI)

    void RefreshInfo();
    void Refresh() override {}

protected:
    void SetUp() override;
};

inline const bool kChallengeEndUIRegistered = Framework::UIScreenTable::Register<ChallengeEndUI>();

} // namespace Proj_vemt::UI::MainMenu
