#include "game/screens/NewGameSettleUICtrl.h"

#include "app/framework/log/CLog.h"
#include "data/numbers/BigNumExtension.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/config/ConfigMgr.h"
#include "game/features/rank/RankControl.h"
#include "game/items/ConfigHelper.h"
#include "game/screens/RankItemMono.h"
#include "game/screens/RankItem_gs.h"
#include "game/screens/ScreenArt.h"
#include "game/widgets/CircleListCtrlMono.h"

namespace Proj_vemt::UI::MainMenu {

using Framework::BigInteger;
using Framework::CLog;

namespace {

const Framework::LogColor green{0, 1, 0, 1};

float Seconds(int milliseconds, float fallback) { return milliseconds > 0 ? static_cast<float>(milliseconds) / 1000.0f : fallback; }

int Gap(const std::vector<int>& gaps, std::size_t i, int fallback) { return gaps.size() > i ? gaps[i] : fallback; }

DymicRankInfo MakeRankInfo() {
    const NewRankSettingConfig& config = ConfigMgr::Instance().newRankSettingConfig;
    return DymicRankInfo(
        Gap(config.GM_RankGapRe, 0, 1), Gap(config.GM_RankGapRe, 1, 3), config.rankAnimUpMaxNum,
        [](int count, bool) { return ConfigHelper::RandAIInfo(count, RankControl::I().isUseCountryFlg); },
        [](const BigInteger& score) { return Framework::BigNumExtension::BigToString(score); });
}

} // namespace

NewGameSettleUICtrl::NewGameSettleUICtrl() : rankInfo(MakeRankInfo()) {
    const NewRankSettingConfig& config = ConfigMgr::Instance().newRankSettingConfig;
    sliderMaxT = Seconds(config.rankSliderT, 2.5f);
    perSliderT = Seconds(config.perItemSliderT, 0.25f);
    moveDownOneT = Seconds(config.moveDownOneT, 0.2f);
    playerItemScaleV = config.playerItemscaleV > 0 ? static_cast<float>(config.playerItemscaleV) / 10.0f : 1.2f;
}

NewGameSettleUICtrl::~NewGameSettleUICtrl() { CloseUIBefore(); }

void NewGameSettleUICtrl::GameSettleInit(bool isLevelUp, int stars) {
    RankControl& rank = RankControl::I();
    lastScore = rank.CurPlayerScore();
    IsLevelUp = isLevelUp;
    if (IsLevelUp) rank.AddPlayerScore(stars);
}

void NewGameSettleUICtrl::ApplyRankUp() {
    RankControl& rank = RankControl::I();
    const int held = rank.CurPlayerRank();
    const int rise = IsLevelUp ? ConfigHelper::GetRandomRankDownNum(held) : 0;
    climb = RankClimb::ApplyRankUp(held, IsLevelUp, rise, ConfigMgr::Instance().PlayerInitRank());
    rank.SetCurPlayerRank(climb.curRank);
    CLog::LogByColor(green, "lastRank:" + std::to_string(climb.lastRank));
    CLog::LogByColor(green, "lastScore:" + Framework::BigNumExtension::BigToString(lastScore));
    CLog::LogByColor(green, "curRank:" + std::to_string(climb.curRank));
    CLog::LogByColor(green, "curScore:" + Framework::BigNumExtension::BigToString(rank.CurPlayerScore()));
    CLog::LogByColor(green, "upRank:" + std::to_string(climb.Rise()));
}

RankItemMono* NewGameSettleUICtrl::MakeRow(const Kelvo::SceneObject& rowTemplate, Kelvo::SceneObject* parent) {
    Kelvo::SceneObject* object = Kelvo::Object::Instantiate(rowTemplate, parent->transform());
    object->SetActive(true);
    ScreenArt::Apply(object);
    auto view = std::make_unique<RankItem_gs>();
    view->InstantiateNoNewItem(object);
    auto* row = object->AddComponent<RankItemMono>();
    row->rowItem = view.get();
    views.push_back(std::move(view));
    rowRefs.emplace_back(row);
    return row;
}

void NewGameSettleUICtrl::InitRankList(UtilityMono::CircleListCtrlMono* list, const Kelvo::SceneObject& rowTemplate) {
    rankList = list;
    rankRows.clear();
    ApplyRankUp();
    if (!list) return;
    const RankControl& rank = RankControl::I();
    rankEntries.clear();
    for (const std::string& text : rankInfo.InitRandomRankInfo(listCanShowNum, climb.lastRank, lastScore, climb.curRank,
                                                                rank.CurPlayerScore()))
        rankEntries.emplace_back(text);
    CLog::LogByColor(green, "InitRankList:" + std::to_string(rankEntries.size()));
    Kelvo::SceneObject* content = list->sceneObject();
    for (int i = 0; i <= listCanShowNum; ++i) {
        RankItemMono* row = MakeRow(rowTemplate, content);
        row->BindItem(row->rowItem);
        rankRows.push_back(row);
    }
    RankItemMono* player = MakeRow(rowTemplate, content);
    playerRow = player;
    const UtilityMono::HeDataType entry(rank.GetCurPlayerRankInfo(climb.lastRank, rank.CurPlayerScore()));
    player->BindItem(player->rowItem, rank.CurPlayerScore() - lastScore, entry, climb.curRank, climb.Rise(), list);
    list->AddMoveStopEventListener([this] { OnListMoveEnd(); });
    list->AddShowNewDataEventListener([this] {
        if (RankItemMono* row = playerRow.get()) row->UpRank();
    });
    list->SetInitData(sliderMaxT, perSliderT, 0);
    list->InitItems(&rankRows, &rankEntries, false);
    // The player's row starts over the entry of the old rank, drawn above all.
    for (UtilityMono::CircleListItemMono* item : rankRows) {
        auto* row = static_cast<RankItemMono*>(item);
        if (row->RankIndex() != climb.lastRank) continue;
        player->SetRectInspector();
        player->RectTrans()->setAnchoredPosition(row->RectTrans()->anchoredPosition());
        break;
    }
    player->transform()->SetAsLastSibling();
}

void NewGameSettleUICtrl::StartMove() {
    RankItemMono* player = playerRow.get();
    if (!player || !rankList) return;
    if (rankEntries.empty()) {
        OnListMoveEnd();
        return;
    }
    player->PlaySpecialShowAnim(playerItemScaleV, player->RectTrans()->anchoredPosition().y, false,
                                   [list = rankList] {
                                       if (auto* alive = list.get()) alive->StartMove();
                                   });
}

void NewGameSettleUICtrl::OnListMoveEnd() {
    RankItemMono* player = playerRow.get();
    if (!player) return;
    const int curRank = RankControl::I().CurPlayerRank();
    player->SetRank(curRank);
    bool settled = false;
    for (UtilityMono::CircleListItemMono* item : rankRows) {
        auto* row = static_cast<RankItemMono*>(item);
        const int rowRank = row->RankIndex();
        if (rowRank == curRank) {
            settled = true;
            player->PlaySpecialShowAnim(1.0f, row->RectTrans()->anchoredPosition().y, true, [this] {
                if (onClimbEnd) onClimbEnd();
            });
        }
        if (rowRank >= curRank) row->MoveToNext(moveDownOneT);
    }
    if (!settled && onClimbEnd) onClimbEnd();
}

void NewGameSettleUICtrl::CloseUIBefore() {
    for (const auto& ref : rowRefs)
        if (RankItemMono* row = ref.get()) row->Recycle();
    rowRefs.clear();
    rankRows.clear();
    playerRow = nullptr;
    if (auto* list = rankList.get()) list->Unbind();
    rankList = nullptr;
    for (auto& view : views) view->Dispose();
    views.clear();
    onClimbEnd = nullptr;
}

} // namespace Proj_vemt::UI::MainMenu
