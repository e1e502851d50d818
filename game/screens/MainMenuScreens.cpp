/*
 * Gathers the registration flags that the included screen headers define, so including a header
 * and naming its flag in Register are the two steps that put a further screen into the count.
 */
#include "game/screens/MainMenuScreens.h"

#include "game/screens/ChallengeBeginUI.h"
#include "game/screens/ChallengeEndUI.h"
#include "game/screens/ChallengeRankUI.h"
#include "game/screens/FailUI.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/GuideUI.h"
#include "game/screens/HomeMenuUI.h"
#include "game/screens/HomeUI.h"
#include "game/screens/IDFAUI.h"
#include "game/screens/LoadUI.h"
#include "game/screens/MainUI.h"
#include "game/screens/NewSkinUI.h"
#include "game/screens/ProcessRewardUI.h"
#include "game/screens/ReviveUI.h"
#include "game/screens/RewardUI.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SettleUI.h"
#include "game/screens/SignInActUI.h"
#include "game/screens/TipUI.h"
#include "game/screens/TransitionUI.h"

namespace Proj_vemt::UI::MainMenu {

// Counts flags already set instead of registering anything here, so calling it twice gives the
// same number. The flags are filled during static initialisation; a call made that early could
// still read some as false.
int MainMenuScreens::Register() {
    const bool registered[] = {kChallengeBeginUIRegistered, kChallengeEndUIRegistered, kChallengeRankUIRegistered,
                               kFailUIRegistered,   kGameSettleUIRegistered, kGuideUIRegistered,  kHomeMenuUIRegistered, kHomeUIRegistered,
                               kIDFAUIRegistered,
                               kLoadUIRegistered,   kMainUIRegistered,   kNewSkinUIRegistered, kProcessRewardUIRegistered,
                               kReviveUIRegistered, kRewardUIRegistered, kSettingUIRegistered,
                               kSettleUIRegistered, kSignInActUIRegistered, kTipUIRegistered,
                               kTransitionUIRegistered};
    int count = 0;
    // A flag that is false only lowers the total: with 18 true out of 20 the result is 18, with no
    // error raised.
    for (const bool done : registered) count += done ? 1 : 0;
    return count;
}

} // namespace Proj_vemt::UI::MainMenu
