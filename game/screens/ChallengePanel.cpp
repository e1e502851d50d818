/*
 * Carries out the behaviour the challenge panels share. Begin, a watched video and ClosePanel all
 * go through Shrink, which sets the closing flag and then calls CloseSelf; from then on the flag
 * makes these three ignore further input. Where a run follows, StartRun is called after Shrink.
 * Buttons and labels are looked up by outlet name and skipped when absent.
 */
#include "game/screens/ChallengePanel.h"

#include "game/services/AudioCtrl.h"
#include "game/services/AudioDefine.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/ConfigMgr.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/screens/ChallengeTexts.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "game/utility/UtilityHelper.h"
#include "sdk/ads/UIVideoBtn.h"
#include "sdk/bridge/AppInfoManager.h"
#include "ui/framework/UIModule.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::GameFrameEntry;
using Framework::UIModule;

ChallengePanel::ChallengePanel() {
    UINode = Framework::EUINode::UIWindow;
    OpenAnim = Framework::EUIAnim::None;
    // Customize goes with the CloseAnimCustomize override below. There is no framework opening
    // animation because the derived panels start PanelPop::In from their own SetUp.
    CloseAnim = Framework::EUIAnim::Customize;
}

void ChallengePanel::BindButtons() {
    ScreenArt::Apply(gameObject.get());
    using Framework::UIExtension;
    if (auto* rank = Get<Kelvo::Button>("btn_rank")) UIExtension::AddClick(rank, [this] { OpenRankList(); });
    if (auto* begin = Get<Kelvo::Button>("btn_begin")) UIExtension::AddClick(begin, [this] { Begin(); });
    if (auto* close = Get<Kelvo::Button>("btn_close")) UIExtension::AddClick(close, [this] { ClosePanel(); });
    // The video button plays its row's sound and the video itself; only the answer is ours.
    if (auto* video = Get<Framework::Tools::UIVideoBtn>("bt_ad_begin"))
        video->AddVideoPlayCallBack([this](bool watched) { OnAdBeginResult(watched); });
}

void ChallengePanel::OpenRankList() {
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    UtilityHelper::UIModule().Open("Proj_vemt.UI.MainMenu", "ChallengeRankUI");
}

void ChallengePanel::Begin() {
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    ChallengeModeControl& challenge = ChallengeModeControl::I();
    // The click sound has already played, so a press without runs left is heard but changes
    // nothing.
    if (closing || !challenge.HasRunsLeft()) return;
    Shrink();
    challenge.StartRun();
}

void ChallengePanel::OnAdBeginResult(bool watched) {
    // HasRunsLeft is not asked here, since a watched video grants a run past the day's limit.
    if (!watched || closing) return;
    Shrink();
    ChallengeModeControl::I().StartRun();
}

void ChallengePanel::ClosePanel() {
    if (closing) return;
    AudioCtrl::Instance().PLayClip(AudioDefine::btnSound);
    Shrink();
}

void ChallengePanel::Shrink() {
    closing = true;
    CloseSelf();
}

Kelvo::Routine ChallengePanel::CloseAnimCustomize() {
    PanelPop::Out(Get("root"), {});
    // Keeps the routine running for as long as the pop-out takes, so the screen does not go before
    // "root" has shrunk.
    co_await Kelvo::WaitForSeconds(PanelPop::popOutTime);
}

void ChallengePanel::SetText(const char* outlet, const std::string& text) const {
    if (auto* label = Get<Kelvo::Text>(outlet)) label->text = text;
}

void ChallengePanel::RefreshCard(int rank) {
    const ChallengeModeControl& challenge = ChallengeModeControl::I();
    const int limit = ConfigMgr::Instance().settingConfig.ChallengeCountLimit;
    SetText("txt_rank", ChallengeTexts::Rank(rank));
    SetText("txt_name", ChallengeTexts::PlayerName());
    SetText("txt_challengeNum", ChallengeTexts::Attempts(challenge.ChallengeNum(), limit));
    // One answer drives both start buttons, so exactly one of them is meant to show.
    const bool runsLeft = challenge.HasRunsLeft();
    Show(Get("btn_begin"), runsLeft);
    Show(Get("bt_ad_begin"), !runsLeft);
}

void ChallengePanel::AskCountry() {
    auto* info = ZelSDK::AppInfoManager::Instance();
    if (!info) return;
    // The code may arrive after the panel has closed. The weak pointer neither keeps the screen
    // alive nor dangles, and IsDispose covers a screen that still exists but is already disposed.
    std::weak_ptr<BaseUI> self = weak_from_this();
    info->GetOnlineOsCountryCode_Override([self](const std::string& code) {
        auto screen = std::static_pointer_cast<ChallengePanel>(self.lock());
        if (screen && !screen->IsDispose()) screen->SetText("txt_area", ChallengeTexts::Area(code));
    });
}

} // namespace Proj_vemt::UI::MainMenu
