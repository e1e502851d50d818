#pragma once
// ProcessRewardUI — pays the reward of a progress milestone of the level:
// the plain reward, or the reward times the configured ratio for a rewarded
// video. The gold is paid, the coins fly to the gold counter and the screen
// closes; after a plain take an interstitial follows and the game waits
// behind the tap-to-continue overlay.
//
// ShowMilestone queues: milestones passed while a reward (or the overlay
// after it) is on screen are paid afterwards, one screen each, in order. On
// one screen the player makes one choice (ChoiceLatch): nothing pays twice.
#include "game/screens/ChoiceLatch.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <deque>
#include <memory>
#include <string>

namespace UtilityMono {
class FlyCoinAnima;
}

namespace Proj_vemt::UI::MainMenu {

class ProcessRewardUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", ProcessRewardUI)

    ProcessRewardUI();
    ~ProcessRewardUI() override;

    // Opens the reward of one passed milestone now, or after the ones on
    // screen and waiting.
    static void ShowMilestone(int percent, int rewardId);
    static std::size_t PendingCount();
    static void ClearPending();

    // ---- the player's choices ---------------------------------------------------------
    void OnVideoPress(bool videoReady);
    void OnVideoResult(bool watched);
    void Take();

    // ---- what the screen offers -------------------------------------------------------
    int RewardId() const { return rewardId; }
    // The plain reward r and the video reward r × ratio.
    int Reward() const;
    int VideoReward() const;
    bool IsBusy() const { return choice.IsBusy(); }

protected:
    void SetUp() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    struct Milestone {
        int percent = 0;
        int rewardId = 0;
    };
    static std::deque<Milestone>& Pending();
    // Opens the next waiting milestone unless a reward is on screen (or,
    // unless overlayDone, the overlay that follows one).
    static void ShowNextMilestone(bool overlayDone = false);

    void Pay(bool withVideo);
    void AfterFlight();

    std::string percentText;
    int rewardId = 0;
    bool viaVideo = false;
    ChoiceLatch choice;
    std::unique_ptr<UtilityMono::FlyCoinAnima> tweenCoin;
};

inline const bool kProcessRewardUIRegistered = Framework::UIScreenTable::Register<ProcessRewardUI>();

} // namespace Proj_vemt::UI::MainMenu
