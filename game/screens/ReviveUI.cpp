#include "game/screens/ReviveUI.h"

#include "framework/time/TimeHelper.h"
#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/boardview/PlaneControl.h"
#include "game/config/ConfigMgr.h"
#include "game/features/challenge/ChallengeDay.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/items/GlobalItemManager.h"
#include "game/level/LevelControl.h"
#include "game/screens/FailUI.h"
#include "game/screens/PanelPop.h"
#include "game/screens/RevivePrice.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

#include <string>

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::UIModule;

namespace {
constexpr int btnSound = 1002;

} // namespace

ReviveUI::ReviveUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::Customize;
}

void ReviveUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* gold = Get<Kelvo::Button>("btn_goldRevive"))
        Framework::UIExtension::AddClick(gold, [this] { GoldRevive(); });
    if (auto* video = Get<Framework::Tools::UIVideoBtn>("btn_videoRevive")) {
        video->AddVideoBtnEvent([this](bool ready) { OnVideoPress(ready); });
        video->AddVideoPlayCallBack([this](bool watched) { OnVideoResult(watched); });
    }
    Kelvo::SceneObject* giveUp = Get("btn_giveup");
    if (auto* button = giveUp ? giveUp->GetComponent<Kelvo::Button>() : nullptr)
        Framework::UIExtension::AddClick(button, [this] { GiveUp(); });
    Show(giveUp, false);

    isRevived = false;
    mode = Args().empty() ? 0 : GetArg<int>(0);
    ShowPrice();

    // The give-up button comes a second after the panel is in.
    Kelvo::ObjectRef<Kelvo::SceneObject> giveUpRef(giveUp);
    PanelPop::In(Get("root"), [giveUpRef] {
        Framework::TimeHelper::Delay(giveUpDelay, [giveUpRef] { Show(giveUpRef.get(), true); });
    });
}

void ReviveUI::ShowPrice() {
    const auto& settings = ConfigMgr::Instance().settingConfig;
    price = mode != 0 ? std::optional<int>(settings.ChallengeRiviveGoldCost)
                      : RevivePrice::ForNextRevive(settings.ReviveGoldCost, LevelControl::I().reviveTime);

    auto* canPayText = Get<Kelvo::Text>("txt_cost_gold");
    auto* shortText = Get<Kelvo::Text>("txt_cost_gold_ne");
    const std::string priceText = price ? std::to_string(*price) : "-";
    for (Kelvo::Text* text : {canPayText, shortText}) {
        if (!text) continue;
        text->text = priceText;
        Show(text->sceneObject(), false);
    }
    const bool canPay = price && ItemModule::GlobalItemManager::Instance().CheckGold(*price);
    if (auto* goldButton = Get<Kelvo::Image>("btn_goldRevive")) goldButton->setEnabled(canPay);
    Show(Get("img_normal"), !canPay);
    if (canPayText) Show(canPayText->sceneObject(), canPay);
    if (shortText) Show(shortText->sceneObject(), !canPay);
}

// ---- choices ----------------------------------------------------------------------------

void ReviveUI::GoldRevive() {
    if (choice.IsBusy()) return;
    AudioCtrl::Instance().PLayClip(btnSound);
    if (!price || !ItemModule::GlobalItemManager::Instance().CheckGold(*price)) return;
    if (!choice.TryTake()) return;
    // Paid only for a revive the level takes: one it refuses costs nothing.
    if (!Revive()) return;
    LevelControl::I().ChangeGold(-*price);
    AdControl::Instance().ReportReliveCoin();
    if (mode == challengeMode) ChallengeModeControl::I().ChallengeRivive(ChallengeDay::GoldRevive);
}

void ReviveUI::OnVideoPress(bool videoReady) {
    if (choice.TryHoldForVideo(videoReady)) AudioCtrl::Instance().PLayClip(btnSound);
}

void ReviveUI::OnVideoResult(bool watched) {
    if (!choice.TakeVideoResult(watched)) return;
    if (mode == challengeMode) ChallengeModeControl::I().ChallengeRivive(videoRevive);
    Revive();
}

void ReviveUI::GiveUp() {
    // While a video plays the button stays where it is and does nothing.
    if (!choice.TryTake()) return;
    isRevived = false;
    AudioCtrl::Instance().PLayClip(btnSound);
    CloseSelf();
    LevelControl::I().LevelGiveUp();
    if (!LevelControl::I().IsFailed()) return; // the targets were met after all: the pass shows
    auto& module = UtilityHelper::UIModule();
    if (mode == 0) {
        AdControl::Instance().ShowNewInsertAD("");
        module.Show<FailUI>();
    } else {
        ChallengeModeControl::I().ChallengeEnd();
        module.Open(UINameSpace, "ChallengeEndUI");
    }
}

bool ReviveUI::Revive() {
    // The level takes a revive only while it is held for one.
    isRevived = LevelControl::I().IsWaitingRevive();
    if (isRevived) {
        if (PlaneControl* board = PlaneControl::Instance()) board->UseReviveProp();
        LevelControl::I().LevelRevive();
    }
    CloseSelf();
    return isRevived;
}

Kelvo::Routine ReviveUI::CloseAnimCustomize() {
    // A give-up goes at once; a revive lets the panel shrink away first.
    if (!isRevived) co_return;
    PanelPop::Out(Get("root"), {});
    co_await Kelvo::WaitForSeconds(PanelPop::popOutTime);
}

} // namespace Proj_vemt::UI::MainMenu
