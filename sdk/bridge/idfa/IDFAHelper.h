#pragma once
// ZelSDK::IDFA::IDFAHelper — the one-time reward for allowing ad tracking.
// It follows the platform's tracking state, decides whether the offer's
// entry shows, opens the system prompt (or the app's settings page once the
// player has decided) and records the reward, which is stored so it can be
// taken once per install.
//
// Entry shown: the online parameter "IDFA_Game_<game name>" is "1", the
// platform is not under review (DesignMode) and the reward is still open.
#include <string>

namespace ZelSDK::IDFA {

enum class IDFAState {
    NoIDFA = 0,         // tracking denied
    NoOpenIDFA = 1,     // not allowed yet
    NoReceiveAward = 2, // allowed, reward not taken
    ReceiveAward = 3,   // reward taken
};

std::string ToString(IDFAState state);

class IDFAHelper {
public:
    // Whether the entry to the offer is to be shown.
    static bool RefreshIDFAEnterState();
    static void ClickIDFAEnterBtn();
    // Reads the platform's state; the stored reward wins over it.
    static IDFAState RefreshIDFAState();
    // Asks for tracking: the system prompt while undecided, else the app's settings page.
    static void ClickOpenIDFA();
    // Stores the reward as taken (saved at once).
    static void ReceiveAward();
    static void MarkIDFAOpened();

    static IDFAState iDFAState();
    static bool isEntryOpen();
    // A new run (tests).
    static void Reset();
};

} // namespace ZelSDK::IDFA
