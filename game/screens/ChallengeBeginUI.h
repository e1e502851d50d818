#pragma once
// ChallengeBeginUI — the challenge's entry panel: the player's rank today,
// name, country, score, the day's attempts and the time left in the
// challenge day (updated every second while open). Opened from the level
// HUD's challenge button.
#include "game/screens/ChallengePanel.h"
#include "ui/framework/UIScreenTable.h"

namespace Proj_vemt::UI::MainMenu {

class ChallengeBeginUI : public ChallengePanel {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ChallengeBeginUI)

    void RefreshInfo();
    void RefreshTime();

protected:
    void SetUp() override;
    void CloseBefore() override;

private:
    void OnRefreshTime(const Framework::EventArgs*) { RefreshTime(); }
    bool listening = false;
};

inline const bool kChallengeBeginUIRegistered = Framework::UIScreenTable::Register<ChallengeBeginUI>();

} // namespace Proj_vemt::UI::MainMenu
