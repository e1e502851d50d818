#pragma once
// Framework::GameAccounts — the game's side of the account services: the
// account manager in the SDK host's start-up, the rating prompt behind the
// ad control's rating hook, the permissions the game asks for at its
// home-screen entries (ad tracking, then notifications), the anti-addiction
// notice over the home screen, and the UI camera that places
// information-flow ads.
namespace Framework {

class GameAccounts {
public:
    // Before the SDK layer starts.
    static void Install();
    // Each time the game is entered: the home screen's visits are counted
    // from its openings, and the permissions are defined. The framework's
    // shutdown (also the boot scene's, after the SDK start) forgets both.
    static void EnterGame();
};

} // namespace Framework
