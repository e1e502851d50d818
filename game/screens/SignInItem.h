#pragma once
// SignInItem — one day of the sign-in week, bound to a day object of the
// sign-in screen's template: its day number, reward icon and count, and a
// look that tells locked, claimable (green, glowing) or claimed (ticked).
// The seventh day has its own backgrounds and captions and no count.
// Tapping a claimable day claims it and opens the reward screen, which
// grants the reward; other taps only click.
#include "engine/render/Color.h"
#include "ui/framework/BaseItem.h"

#include <functional>

namespace Kelvo {
class Image;
class Text;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class SignInItem : public Framework::BaseItem {
    VEMT_UI_CLASS("Proj_vemt.UI.MainMenu", SignInItem)

    static constexpr const char* atlas = "SignInActUI";
    static constexpr const char* rewardAtlas = "PublickBK";
    static constexpr int specialDayIndex = 6;

    // The background sprite of a day in a state.
    static const char* StateSprite(int dayIndex, int state);

    void SetData(int dayIndex);
    void RefreshUI();
    void ShowReward();
    void Refresh() override {}
    void Dispose() override;

    int DayIndex() const { return dayIndex; }
    int DayNum() const { return dayNum; }
    int State() const { return state; }
    int RewardId() const { return rewardId; }

    std::function<void(SignInItem&)> onClick;
    Kelvo::Color normalColor{0.51f, 0.22f, 0.19f, 1.0f};
    Kelvo::Color receiveColor{0.14f, 0.56f, 0.11f, 1.0f};

protected:
    void InitializeComponent() override;
    void SetUp() override;
    void InitializeSkin() override {}

private:
    void OnClaim();

    int dayIndex = -1;
    int dayNum = 0;
    int state = 0;
    int rewardId = 0;

    Kelvo::Text* txt_day = nullptr;
    Kelvo::Image* img_reward_icon = nullptr;
    Kelvo::Text* txt_reward_num = nullptr;
    Kelvo::Image* received = nullptr;
    Kelvo::Image* img_state = nullptr;
    Kelvo::Text* txt_special = nullptr;
    Kelvo::SceneObject* effect = nullptr;
    Kelvo::Text* txt_day_special = nullptr;
    Kelvo::Text* txt_day_special2 = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
