#pragma once
// ReviveUI — the offer to go on after a lost level: revive for gold, revive
// for a rewarded video, or give up (to the fail screen, or in a challenge to
// the challenge end screen). A revive clears room on the board and the panel
// shrinks away.
//
// One choice per opening (ChoiceLatch): a video result, a gold press and a
// give-up can never all act. The gold price climbs with the revives of the
// level (RevivePrice; the level control counts a revive once, in
// LevelRevive). The shrink is the screen's close animation, so a loss that
// comes during it opens a new revive screen, which waits for this one to go.
#include "game/screens/ChoiceLatch.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <optional>

namespace Proj_vemt::UI::MainMenu {

class ReviveUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ReviveUI)

    static constexpr int challengeMode = 1;
    // The challenge mode's count of a video revive.
    static constexpr int videoRevive = 2;
    static constexpr float giveUpDelay = 1.0f;

    ReviveUI();

    // ---- the player's choices (bound to the buttons in SetUp) -------------------
    void GoldRevive();
    // The video button's press, told whether a video is ready.
    void OnVideoPress(bool videoReady);
    void OnVideoResult(bool watched);
    void GiveUp();

    // ---- state ------------------------------------------------------------------
    int Mode() const { return mode; }
    // None when the price table is empty: no gold revive then.
    std::optional<int> Price() const { return price; }
    bool IsBusy() const { return choice.IsBusy(); }
    bool IsRevived() const { return isRevived; }

protected:
    void SetUp() override;
    Kelvo::Routine CloseAnimCustomize() override;

private:
    void ShowPrice();
    // False (the screen closes all the same) when the level is not held for a revive.
    bool Revive();

    int mode = 0;
    std::optional<int> price;
    bool isRevived = false;
    ChoiceLatch choice;
};

inline const bool kReviveUIRegistered = Framework::UIScreenTable::Register<ReviveUI>();

} // namespace Proj_vemt::UI::MainMenu
