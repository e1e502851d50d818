/*
 * Takes waiting milestones from a static queue and runs one screen for each. ShowNextMilestone
 * passes the percent and the reward id to SetUp as arguments; the player's choice goes through the
 * latch to Pay, which credits the gold and starts the coins. AfterFlight then closes the screen
 * and moves the queue on: once the panel has shrunk after a video, or when the tap-to-continue
 * overlay closes after a plain take.
 */
#include "game/screens/ProcessRewardUI.h"

#include "data/helpers/ExtensionMethods.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/items/ConfigHelper.h"
#include "game/level/LevelControl.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/TransitionUI.h"
#include "game/services/AdControl.h"
#include "game/services/AudioCtrl.h"
#include "game/utility/UtilityHelper.h"
#include "game/widgets/FlyCoinAnima.h"
#include "sdk/ads/UIVideoBtn.h"
#include "ui/framework/ModuleLifeQueues.h"
#include "ui/framework/UIModule.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::UIModule;

namespace {
constexpr int btnSound = 1002;
constexpr int rewardSound = 1006;

void SetText(Kelvo::Text* text, const std::string& value) {
    if (text) text->text = value;
}
} // namespace

ProcessRewardUI::ProcessRewardUI() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    CloseAnim = Framework::EUIAnim::None;
}

ProcessRewardUI::~ProcessRewardUI() = default;

// ---- the milestone queue ---------------------------------------------------------------

std::deque<ProcessRewardUI::Milestone>& ProcessRewardUI::Pending() {
    static std::deque<Milestone> pending;
    return pending;
}

// The queue lives as long as the UI module.
const bool kPendingClearedAtShutdown = Framework::ModuleLifeQueues::Register([] { ProcessRewardUI::ClearPending(); });

std::size_t ProcessRewardUI::PendingCount() { return Pending().size(); }

void ProcessRewardUI::ClearPending() { Pending().clear(); }

void ProcessRewardUI::ShowMilestone(int percent, int rewardId) {
    // Queued first even when nothing is open, so a new milestone cannot overtake one already
    // waiting.
    Pending().push_back({percent, rewardId});
    ShowNextMilestone();
}

void ProcessRewardUI::ShowNextMilestone(bool overlayDone) {
    auto& module = UtilityHelper::UIModule();
    if (Pending().empty() || module.GetUI<ProcessRewardUI>()) return;
    if (!overlayDone && module.GetUI<TransitionUI>()) return;
    // Copied and removed before Show, so whatever Show sets off no longer finds this entry and
    // cannot open it twice.
    const Milestone next = Pending().front();
    Pending().pop_front();
    module.Show<ProcessRewardUI>({next.percent, next.rewardId});
}

// ---- the screen -------------------------------------------------------------------------

int ProcessRewardUI::Reward() const { return ConfigHelper::GetRewardNum(rewardId); }

// The whole payment, not an extra on top of Reward(): 50 with a ratio of 3 gives 150.
int ProcessRewardUI::VideoReward() const { return Reward() * ConfigMgr::Instance().settingConfig.ProceessRewardGoldRatio; }

void ProcessRewardUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    // The argument order is fixed by the Show call in ShowNextMilestone: percent first, reward id
    // second. rewardId has to be set before the gold texts, which are worked out from it.
    percentText = std::to_string(GetArg<int>(0)) + "%";
    rewardId = GetArg<int>(1);
    if (auto* video = Get<Framework::Tools::UIVideoBtn>("btn_adGet")) {
        video->AddVideoBtnEvent([this](bool ready) { OnVideoPress(ready); });
        video->AddVideoPlayCallBack([this](bool watched) { OnVideoResult(watched); });
    }
    if (auto* take = Get<Kelvo::Button>("btn_get")) Framework::UIExtension::AddClick(take, [this] { Take(); });
    PanelPop::In(Get("root"));

    auto& lang = UtilityHelper::LangModule();
    const int ratio = ConfigMgr::Instance().settingConfig.ProceessRewardGoldRatio;
    SetText(Get<Kelvo::Text>("txt_process"), lang.GetFormat("ProcessRewardUI_Process", {percentText}));
    SetText(Get<Kelvo::Text>("txt_ad_gold"), "+" + std::to_string(VideoReward()));
    SetText(Get<Kelvo::Text>("txt_reward_gold"), "+" + std::to_string(Reward()));
    SetText(Get<Kelvo::Text>("txt_ratio"), lang.GetFormat("SettleUI_Receive", {ratio}));
}

void ProcessRewardUI::OpenLater() {
    BaseUI::OpenLater();
    if (Kelvo::SceneObject* effect = Get("effect")) {
        // Switching off and on again makes an effect that is already active start afresh.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    AudioCtrl::Instance().PLayClip(rewardSound);
}

void ProcessRewardUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Closing may come while coins are in the air, so the animation is stopped with the screen;
    // tweenCoin is null if nothing was paid.
    if (tweenCoin) tweenCoin->KillAnimaSqe();
}

// ---- choices ------------------------------------------------------------------------------

void ProcessRewardUI::OnVideoPress(bool videoReady) {
    if (choice.TryHoldForVideo(videoReady)) AudioCtrl::Instance().PLayClip(btnSound);
}

void ProcessRewardUI::OnVideoResult(bool watched) {
    if (choice.TakeVideoResult(watched)) Pay(true);
}

void ProcessRewardUI::Take() {
    if (!choice.TryTake()) return;
    AudioCtrl::Instance().PLayClip(btnSound);
    Pay(false);
}

void ProcessRewardUI::Pay(bool withVideo) {
    viaVideo = withVideo;
    Kelvo::SceneObject* coins = Get("objFlyCoins");
    if (coins) {
        coins->SetActive(true);
        Framework::ExtensionMethods::SetVisible(*coins, true);
        // For a video the coins set off from the video button; otherwise they keep the position
        // they had.
        auto* video = withVideo ? Get<Kelvo::RectTransform>("btn_adGet") : nullptr;
        if (auto* rect = coins->GetComponent<Kelvo::RectTransform>(); rect && video)
            rect->setAnchoredPosition(video->anchoredPosition());
    }
    // Credited before the flight starts, so the player has the gold even if the screen closes
    // before the coins land.
    LevelControl::I().ChangeGold(withVideo ? VideoReward() : Reward());
    Kelvo::SceneObject* target = Get("flyTarget");
    const glm::vec3 targetPos = target ? target->transform()->position() : glm::vec3(0);
    // The flight's callback holds the screen weakly: the screen owns tweenCoin, and a strong
    // reference back could keep both alive.
    std::weak_ptr<BaseUI> self = weak_from_this();
    tweenCoin = std::make_unique<UtilityMono::FlyCoinAnima>(coins, targetPos, nullptr, [self] {
        if (auto screen = std::static_pointer_cast<ProcessRewardUI>(self.lock())) screen->AfterFlight();
    });
    AdControl::Instance().ReportRewardGet(rewardId);
    tweenCoin->StartFlyCoin();
}

void ProcessRewardUI::AfterFlight() {
    if (viaVideo) {
        std::weak_ptr<BaseUI> self = weak_from_this();
        PanelPop::Out(Get("root"), [self] {
            // CloseSelf comes first because a reward screen still found by GetUI would stop the
            // queue. ShowNextMilestone is static and runs even if the screen is already gone.
            if (auto screen = self.lock()) screen->CloseSelf();
            ShowNextMilestone();
        });
        return;
    }
    CloseSelf();
    AdControl::Instance().ShowNewInsertADWithouEvaluate("");
    auto overlay = UtilityHelper::UIModule().Show<TransitionUI>();
    if (!overlay) {
        ShowNextMilestone();
        return;
    }
    // The next milestone waits for the tap that lets the game go on.
    overlay->CloseAction = [previous = std::move(overlay->CloseAction)] {
        // The overlay's earlier CloseAction is kept and run first. Passing true skips the
        // TransitionUI test, which could otherwise still find the closing overlay and hold the
        // queue.
        if (previous) previous();
        ShowNextMilestone(true);
    };
}

} // namespace Proj_vemt::UI::MainMenu
