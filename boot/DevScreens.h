#pragma once
// DevScreens — the developer keys of the two screens no level flow opens, in
// a test build (--dev) only: F9 swaps the level HUD for the combo HUD
// (GameMainUI) and back, F10 opens the multiplier settle screen
// (GameSettleUI) over the running level. The debugger may offer them among
// its functions later.
namespace Framework {

class DevScreens {
public:
    static void Start();
    static void Stop();
    static void ToggleComboHud();
    static void OpenMultiplierSettle();
};

} // namespace Framework
