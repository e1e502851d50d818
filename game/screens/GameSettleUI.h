#pragma once
// GameSettleUI — the rank climb after a newly passed level: the stars won
// fly to the player's row, the row grows and the rank list slides under it
// until it settles on its new place; next starts the level now due.
// SettleUI opens it once its reward is paid (see SettleUI::CloseBefore).
//
// The player gets one next: later presses are ignored.
#include "game/screens/NewGameSettleUICtrl.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <memory>

namespace UtilityMono {
class FlyCoinAnima;
}

namespace Proj_vemt::UI::MainMenu {

class GameSettleUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", GameSettleUI)

    GameSettleUI();
    ~GameSettleUI() override;

    // The level just passed was the newest one the player had reached.
    static bool LevelWasNew();

    void Refresh() override {}
    void Dispose() override;
    const NewGameSettleUICtrl& Ctrl() const { return ctrl; }

protected:
    void SetUp() override;
    void CloseBefore() override;

private:
    void AfterShow();
    void FlyStars();
    void OnNext();

    NewGameSettleUICtrl ctrl;
    std::unique_ptr<UtilityMono::FlyCoinAnima> tweenStar;
    bool nextPressed = false;
};

inline const bool kGameSettleUIRegistered = Framework::UIScreenTable::Register<GameSettleUI>();

} // namespace Proj_vemt::UI::MainMenu
