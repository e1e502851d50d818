/*
 * Draws one day of the sign-in week and claims its reward. SetData stores the index, then
 * RefreshUI draws the day's state and ShowReward its prize; later refreshes repeat just the state,
 * as the prize stays the same. OnClaim relies on the state, dayNum and rewardId those two left
 * behind, hands the claim to the sign-in control and redraws from the control's answer.
 */
#include "game/screens/SignInItem.h"

#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "framework/module/GameFrameEntry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/items/ConfigHelper.h"
#include "game/features/SignInActivityControl.h"
#include "game/screens/RewardUI.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenText.h"
#include "game/screens/ScreenVisibility.h"
#include "game/utility/UtilityHelper.h"
#include "game/widgets/AtlasExtension.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

namespace {
constexpr const char* dayKey = "SignInUI_Day";
}

// The special day has a sprite for each of its three states. On other days Locked and Claimed
// share one, and the received mark shown by RefreshUI tells them apart.
const char* SignInItem::StateSprite(int dayIndex, int state) {
    if (dayIndex == specialDayIndex) {
        if (state == SignInActivityData::Locked) return "pafo_qd_ny04";
        return state == SignInActivityData::Claimable ? "pafo_qd_ny06" : "pafo_qd_ny05";
    }
    return state == SignInActivityData::Claimable ? "pafo_qd_ny02" : "pafo_qd_ny01";
}

void SignInItem::InitializeComponent() {
    ScreenArt::Apply(gameObject.get());
    txt_day = Get<Kelvo::Text>("txt_day");
    img_reward_icon = Get<Kelvo::Image>("img_reward_icon");
    txt_reward_num = Get<Kelvo::Text>("txt_reward_num");
    received = Get<Kelvo::Image>("received");
    img_state = Get<Kelvo::Image>("img_state");
    txt_special = Get<Kelvo::Text>("txt_special");
    effect = Get("effect");
    txt_day_special = Get<Kelvo::Text>("txt_day_special");
    txt_day_special2 = Get<Kelvo::Text>("txt_day_special2");
}

void SignInItem::SetUp() {
    Framework::UIExtension::AddClick(gameObject.get(), [this] { OnClaim(); });
    if (effect) {
        // Switching off and on restarts whatever begins when the object becomes active. From then
        // on RefreshUI shows and hides the effect by scale, so it stays active throughout.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void SignInItem::SetData(int index) {
    dayIndex = index;
    RefreshUI();
    ShowReward();
}

void SignInItem::RefreshUI() {
    const SignInActivityControl& signIn = SignInActivityControl::I();
    // dayIndex counts from 0 and picks the row's data; dayNum is the control's number for that
    // day, used in the caption and for claiming.
    dayNum = signIn.GetDayNumByDayIdx(dayIndex);
    const std::string caption = ScreenText::Format(dayKey, dayNum);
    for (Kelvo::Text* text : {txt_day, txt_day_special, txt_day_special2}) ScreenText::Set(text, caption);
    state = signIn.GetDayReceiveStateByIdx(dayIndex);
    Show(received, state == SignInActivityData::Claimed);
    AtlasExtension::SetSpriteNew(img_state, StateSprite(dayIndex, state), atlas, false);
    // The special day has a separate caption for each state, so one of the three is visible at a
    // time. The other days keep one caption and change its colour.
    if (dayIndex == specialDayIndex) {
        Show(txt_day, state == SignInActivityData::Claimed);
        Show(txt_day_special, state == SignInActivityData::Locked);
        Show(txt_day_special2, state == SignInActivityData::Claimable);
        Show(effect, state == SignInActivityData::Claimable);
        return;
    }
    Show(txt_day, true);
    Show(txt_day_special, false);
    const bool claimable = state == SignInActivityData::Claimable;
    if (txt_day) txt_day->color = claimable ? receiveColor : normalColor;
    Show(effect, claimable);
}

void SignInItem::ShowReward() {
    const std::optional<int> reward = SignInActivityControl::RewardOfDay(dayIndex);
    // A day without a reward in the table shows none and grants none.
    rewardId = reward.value_or(0);
    Show(img_reward_icon, reward.has_value());
    // The special day shows its icon without an amount.
    Show(txt_reward_num, reward.has_value() && dayIndex != specialDayIndex);
    if (!reward) return;
    AtlasExtension::SetSpriteNew(img_reward_icon, ConfigHelper::GetRewardIconById(rewardId), rewardAtlas, true);
    // A package counts as one item whatever its contents, so it reads "×1"; a plain reward shows
    // its own amount.
    const int count = ConfigHelper::GetRewardIsPackage(rewardId) ? 1 : ConfigHelper::GetRewardNum(rewardId);
    ScreenText::Set(txt_reward_num, "×" + std::to_string(count));
}

void SignInItem::OnClaim() {
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    // Locked and claimed days still click but go no further. This also stops a second press once
    // RefreshUI has stored the claimed state.
    if (state != SignInActivityData::Claimable) return;
    SignInActivityControl::I().AfterReceiveDayReward(dayNum);
    AdControl::Instance().ReportSignin(dayNum);
    // Must follow the claim, so that the row reads the new state and not the old one.
    RefreshUI();
    // A day the reward table lacks is still claimed, so the week can end.
    if (rewardId != 0) UtilityHelper::UIModule().Show<RewardUI>({Framework::AnyValue(rewardId)});
}

// The row goes back to holding no outlets; Show and ScreenText::Set skip null ones.
void SignInItem::Dispose() {
    BaseItem::Dispose(); // the day object goes with the row
    onClick = nullptr;
    txt_day = txt_reward_num = txt_special = txt_day_special = txt_day_special2 = nullptr;
    img_reward_icon = received = img_state = nullptr;
    effect = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
