/*
 * Shows the day's ranking and keeps it current while the screen is open. SetUp draws the header
 * and time, then subscribes to the rank and time events; CloseBefore ends those subscriptions.
 * RefreshHeader is the common path for the first draw, the country code's arrival and the rank
 * event, and it passes on to FillList when rows are wanted and data exists. FillList creates the
 * rows once and afterwards only rewrites them.
 */
#include "game/screens/ChallengeRankUI.h"

#include "framework/event/MsgDispatcher.h"
#include "framework/log/CLog.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/GameEventType.h"
#include "game/features/challenge/ChallengeModeControl.h"
#include "game/screens/ChallengeRankItem.h"
#include "game/screens/ChallengeTexts.h"
#include "game/screens/PanelPop.h"
#include "game/screens/ScreenArt.h"
#include "game/screens/ScreenVisibility.h"
#include "sdk/bridge/AppInfoManager.h"
#include "ui/widgets/UIExtension.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::MsgDispatcher;

// Constructor and destructor are defined here because the header only forward-declares
// ChallengeRankItem, and destroying the unique_ptr rows needs the complete type.
ChallengeRankUI::ChallengeRankUI() = default;

ChallengeRankUI::~ChallengeRankUI() = default;

void ChallengeRankUI::SetUp() {
    ScreenArt::Apply(gameObject.get());
    if (auto* close = Get<Kelvo::Button>("btn_close")) Framework::UIExtension::AddClick(close, [this] { ClosePanel(); });
    if (auto* info = ZelSDK::AppInfoManager::Instance()) {
        std::weak_ptr<BaseUI> self = weak_from_this();
        info->GetOnlineOsCountryCode_Override([self](const std::string& code) {
            auto screen = std::static_pointer_cast<ChallengeRankUI>(self.lock());
            if (!screen || screen->IsDispose()) return;
            // Kept as a member because the player's row needs it on every later fill. Rows drawn
            // before the code arrived had an empty country, hence the second RefreshHeader.
            screen->playerArea = ChallengeTexts::Area(code);
            screen->SetText("txt_area", screen->playerArea);
            screen->RefreshHeader(true);
        });
    }
    PanelPop::In(Get("root"));
    RefreshHeader(true);
    RefreshTime();
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshChallengeRank,
                                    MsgDispatcher::EventHandler(this, &ChallengeRankUI::OnRefreshRank));
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshChallengeTime,
                                    MsgDispatcher::EventHandler(this, &ChallengeRankUI::OnRefreshTime));
    listening = true;
}

void ChallengeRankUI::CloseBefore() {
    ChallengePanel::CloseBefore();
    // The flag limits removal to listeners SetUp really added, and makes a second call harmless.
    if (!listening) return;
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshChallengeRank,
                                       MsgDispatcher::EventHandler(this, &ChallengeRankUI::OnRefreshRank));
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshChallengeTime,
                                       MsgDispatcher::EventHandler(this, &ChallengeRankUI::OnRefreshTime));
    listening = false;
}

void ChallengeRankUI::Dispose() {
    ChallengePanel::Dispose();
    rankRows.clear(); // their objects went with the screen's
}

void ChallengeRankUI::RefreshHeader(bool withList) {
    const ChallengeModeControl& challenge = ChallengeModeControl::I();
    // Rank 0 means unranked: the "txt_no_rank" object shows instead of "img_rank".
    const bool ranked = challenge.PlayerRank() != 0;
    SetText("txt_rank", ChallengeTexts::Rank(challenge.PlayerRank()));
    Show(Get("txt_no_rank"), !ranked);
    Show(Get("img_rank"), ranked);
    SetText("txt_name", ChallengeTexts::PlayerName());
    SetText("txt_score", std::to_string(challenge.PlayerScore()));
    if (withList && challenge.HasRankData()) FillList();
}

void ChallengeRankUI::FillList() {
    // The row count is settled by the first fill that makes rows. If the ranking later has fewer
    // entries, SetData gives the surplus rows default data.
    if (!rankRows.empty()) {
        for (std::size_t i = 0; i < rankRows.size(); ++i) rankRows[i]->SetData(static_cast<int>(i), playerArea);
        return;
    }
    Kelvo::SceneObject* slot = Get("rankslot");
    auto* content = Get<Kelvo::RectTransform>("content");
    // Nothing has been created yet at this point, so the next refresh tries again.
    if (!slot || !content) return;
    const int places = static_cast<int>(ChallengeModeControl::I().ChallengerDatas().size());
    for (int i = 0; i < places; ++i) {
        auto row = std::make_unique<ChallengeRankItem>();
        // Instantiate has to come first, because the art pass works on the row's gameObject.
        row->Instantiate(*slot, content->transform());
        ScreenArt::Apply(row->gameObject.get());
        row->SetData(i, playerArea);
        rankRows.push_back(std::move(row));
    }
}

void ChallengeRankUI::RefreshTime() { SetText("txt_time", ChallengeTexts::TimeLeft(ChallengeModeControl::I().CurDayRemainingTime())); }

void ChallengeRankUI::OnRefreshRank(const Framework::EventArgs* args) {
    Framework::CLog::Log("五分钟刷新节点到了");
    // The event's first argument tells whether a new day began; without a bool there, it counts as
    // an ordinary redraw.
    const bool* newDay = args && !args->empty() ? args->front().TryGet<bool>() : nullptr;
    const bool dayBegan = newDay && *newDay;
    if (dayBegan) {
        Show(Get("txt_no_rank"), true);
        Show(Get("img_rank"), false);
    }
    // On a new day the list is left out, so existing rows keep their last contents until the next
    // ordinary redraw.
    RefreshHeader(!dayBegan);
}

} // namespace Proj_vemt::UI::MainMenu
