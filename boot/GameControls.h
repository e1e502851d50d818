#pragma once
// GameControls — where start-up meets the game's feature controls: which
// controls the entry registers and in what order, and the few calls the
// start-game procedure makes into the level, the board and the touch input.
// Kept in one place so the entry and the procedures do not depend on how
// each feature is built.
#include "framework/logic/IControl.h"

#include <vector>

namespace Proj_vemt {

class GameControls {
public:
    // The game's controls in registration order.
    static std::vector<Framework::IControl*> InRegistrationOrder();
    // The data manager classes of the game, for the pool to make at InitCtrl.
    static void DeclareDataManagers();
    // The hooks between the features and the screens and framework that show them.
    static void ConnectFeatures();
    // The level flow opens its screens on the UI module.
    static void InstallScreens();

    // ---- start-game procedure --------------------------------------------------------
    static void OnEnterGame();
    // The game scene is loaded: a new board bound to it and to the level,
    // with its ready area filled.
    static void SetUpBoard();
    // Restarts the board's own random sequence (a replay deals the same plates every run).
    static void SeedBoard(unsigned seed);
    // The board goes with the modules (a game switch).
    static void ReleaseBoard();
    // The board's touch handlers on the input manager.
    static void AddTouchHandlers();

    // ---- debug console -------------------------------------------------------------------
    static void ChangeGold(int amount);
    // Plays level n, on the configured row the loop rule gives for it.
    static void JumpToLevel(int n);
    static void PassLevel();
    // The sign-in's count of days the game was opened.
    static void SetSignInDays(int days);
    // The challenge mode's T key (opens the begin panel) on or off.
    static void ToggleChallengeDebugKeys();
};

} // namespace Proj_vemt
