#include "game/screens/RewardUI.h"

#include "framework/time/TimeHelper.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/items/ConfigHelper.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AudioCtrl.h"
#include "game/widgets/AtlasExtension.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

namespace {
constexpr int btnSound = 1002;
constexpr int rewardSound = 1006;
const std::array<const char*, RewardUI::iconCount> iconNames = {"reward_01", "reward_02", "reward_03", "reward_04"};
const std::array<const char*, RewardUI::iconCount> countNames = {"txt_reward01_num", "txt_reward02_num",
                                                                  "txt_reward03_num", "txt_reward04_num"};

} // namespace

RewardUI::RewardUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

void RewardUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* video = Get<Framework::Tools::UIVideoBtn>("btn_adGet")) {
        video->AddVideoBtnEvent([this](bool ready) { OnVideoPress(ready); });
        video->AddVideoPlayCallBack([this](bool watched) { OnVideoResult(watched); });
    }
    Kelvo::SceneObject* closeButton = Get("btn_get");
    if (auto* button = closeButton ? closeButton->GetComponent<Kelvo::Button>() : nullptr)
        Framework::UIExtension::AddClick(button, [this] { Close(); });
    Show(closeButton, false);

    rewardId = GetArg<int>(0);
    ConfigHelper::GetRewardByRewardID(rewardId);
    FillIcons();
    PanelPop::In(Get("root"));

    Kelvo::ObjectRef<Kelvo::SceneObject> closeRef(closeButton);
    Framework::TimeHelper::Delay(closeButtonDelay, [closeRef] { Show(closeRef.get(), true); });
}

void RewardUI::OpenLater() {
    BaseUI::OpenLater();
    if (Kelvo::SceneObject* effect = Get("effect")) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    AudioCtrl::Instance().PLayClip(rewardSound);
}

void RewardUI::FillIcons() {
    for (int i = 0; i < iconCount; ++i) {
        rewardImages[i] = Get<Kelvo::Image>(iconNames[i]);
        rewardTexts[i] = Get<Kelvo::Text>(countNames[i]);
    }
    const auto entries = ConfigHelper::GetRewardInfo(rewardId);
    if (entries.size() <= 2) {
        Show(Get("reward_34"), false);
        if (auto* firstTwo = Get<Kelvo::RectTransform>("reward_12")) firstTwo->setAnchoredPosition({5, 75});
    }
    // Items past the fourth are granted but not shown.
    for (std::size_t i = 0; i < rewardImages.size(); ++i) {
        Kelvo::Image* image = rewardImages[i];
        if (!image) continue;
        if (i >= entries.size()) {
            Show(image->sceneObject(), false);
            continue;
        }
        AtlasExtension::SetSpriteNew(image, entries[i].propicon, iconAtlas, true);
        if (rewardTexts[i]) rewardTexts[i]->text = "\u00D7" + std::to_string(entries[i].propNum);
    }
}

// ---- choices ---------------------------------------------------------------------------

void RewardUI::OnVideoPress(bool videoReady) {
    if (choice.TryHoldForVideo(videoReady)) AudioCtrl::Instance().PLayClip(btnSound);
}

void RewardUI::OnVideoResult(bool watched) {
    if (!choice.TakeVideoResult(watched)) return;
    ConfigHelper::GetRewardByRewardID(rewardId);
    PopOut();
}

void RewardUI::Close() {
    if (!choice.TryTake()) return;
    AudioCtrl::Instance().PLayClip(btnSound);
    PopOut();
}

void RewardUI::PopOut() {
    PanelPop::OutAndClose(*this, Get("root"));
}

} // namespace Proj_vemt::UI::MainMenu
