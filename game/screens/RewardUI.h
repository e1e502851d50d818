#pragma once
// RewardUI — grants a reward of the reward table and shows what was given:
// up to four item icons with their counts. A rewarded video grants the same
// reward once more and closes the screen; a plain button, shown after 1.2 s,
// closes it. The reward is granted once at set-up and at most once more
// (ChoiceLatch), however the presses and video results interleave.
#include "game/screens/ChoiceLatch.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/UIScreenTable.h"

#include <array>

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class RewardUI : public Framework::BaseUI {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", RewardUI)

    static constexpr int iconCount = 4;
    static constexpr float closeButtonDelay = 1.2f;
    static constexpr const char* iconAtlas = "PublickBK";

    RewardUI();

    // ---- the player's choices ------------------------------------------------------
    void OnVideoPress(bool videoReady);
    void OnVideoResult(bool watched);
    void Close();

    int RewardId() const { return rewardId; }
    bool IsBusy() const { return choice.IsBusy(); }

protected:
    void SetUp() override;
    void OpenLater() override;

private:
    void FillIcons();
    void PopOut();

    int rewardId = 0;
    std::array<Kelvo::Image*, iconCount> rewardImages{};
    std::array<Kelvo::Text*, iconCount> rewardTexts{};
    ChoiceLatch choice;
};

inline const bool kRewardUIRegistered = Framework::UIScreenTable::Register<RewardUI>();

} // namespace Proj_vemt::UI::MainMenu
