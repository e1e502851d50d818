/*
 * Carries a finished level into the settlement screen: it awards score and rank, animates the
 * player's climb through a list of rows, and sweeps a pointer over reward multipliers.
 * GameSettleInit has to run before InitRankList, which relies on its old score and first-pass
 * result. Rows then arrive from the pool one by one; the last becomes the player's row and unlocks
 * the chain of star flight, list slide and landing. The multiplier sweep runs apart from that
 * chain. CloseUIBefore drops the state of one showing, and late callbacks recognise this by the
 * emptied references.
 */
#include "game/screens/NewGameSettleUICtrl.h"

#include "framework/log/CLog.h"
#include "framework/pool/NormalPool.h"
#include "data/numbers/BigNumExtension.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/ConfigMgr.h"
#include "game/features/rank/RankClimb.h"
#include "game/features/rank/RankControl.h"
#include "game/items/ConfigHelper.h"
#include "game/level/LevelControl.h"
#include "game/screens/GameSettleUI.h"
#include "game/screens/RankItemMono.h"
#include "game/screens/RankItem_gs.h"
#include "game/screens/ScreenArt.h"
#include "game/utility/UtilityHelper.h"
#include "game/utility/UtilityWays.h"

#include <algorithm>
#include <cmath>

namespace Proj_vemt::UI::MainMenu {

using Framework::CLog;

namespace {

constexpr Framework::LogColor kGreen{0, 1, 0, 1};

// Lets a config list be shorter than expected: with one entry, index 1 gives the fallback instead
// of reading past the end.
int Setting(const std::vector<int>& values, std::size_t i, int fallback) {
    return i < values.size() ? values[i] : fallback;
}

// Without configured gaps the values 1 and 3 are used. The score formatter is passed in as a
// function, so the rank info needs no formatting of its own.
DymicRankInfo MakeRankInfo() {
    const NewRankSettingConfig& rank = ConfigMgr::Instance().newRankSettingConfig;
    return DymicRankInfo(
        Setting(rank.GM_RankGapRe, 0, 1), Setting(rank.GM_RankGapRe, 1, 3), rank.rankAnimUpMaxNum,
        [](const Framework::BigInteger& score) { return Framework::BigNumExtension::BigToString(score); });
}

} // namespace

// Settings are copied once, so the config must be loaded before this controller is first built,
// and later config changes do not reach it.
NewGameSettleUICtrl::NewGameSettleUICtrl() : rankInfo(MakeRankInfo()) {
    const NewRankSettingConfig& rank = ConfigMgr::Instance().newRankSettingConfig;
    // Times are configured in thousandths of a second, so 1500 becomes 1.5. The cast comes before
    // the division, as integer division would give 1.
    sliderMaxT = static_cast<float>(rank.rankSliderT) / 1000;
    perSliderT = static_cast<float>(rank.perItemSliderT) / 1000;
    moveDownOneT = static_cast<float>(rank.moveDownOneT) / 1000;
    playerItemScaleT = static_cast<float>(rank.playerItemScaleT) / 1000;
    // This scale is stored in tenths, not thousandths: 12 becomes 1.2.
    playerItemScaleV = static_cast<float>(rank.playerItemscaleV) / 10;
    upInfoHideT = static_cast<float>(rank.upInfoHidT) / 1000;
    const SettingConfig& settings = ConfigMgr::Instance().settingConfig;
    ratioV = settings.ratioAnimV_f;
    ratioAnimT = static_cast<float>(settings.GSRatioAnimT) / 1000;
}

NewGameSettleUICtrl::~NewGameSettleUICtrl() {
    // The sweep's getter and setter capture this, so it must not run on past the controller.
    UtilityMono::UtilityWays::KillTween(ratioAnimTw);
    tweenStar.reset();
    // The player's row follows head changes until recycled.
    for (const auto& view : views) view->Recycle();
    if (UtilityMono::CircleListCtrlMono* list = rankList.get()) {
        // Empty functions replace the listeners that captured this in OnRankItemSpawned; the list
        // may still exist after this object.
        list->AddMoveStopEventListener({});
        list->AddShowNewDataEventListener({});
    }
}

GameSettleUI* NewGameSettleUICtrl::gameSettleUI() { return UtilityHelper::UIModule().GetUI<GameSettleUI>().get(); }

// ---- settlement ---------------------------------------------------------------------------

bool NewGameSettleUICtrl::IsFirstPass() {
    const LevelControl& level = LevelControl::I();
    const int played = level.PlayedLevel();
    // With level 7 as the highest unlocked, playing 7 is a first pass and playing 6 is a replay. A
    // played level of 0 never counts.
    return played > 0 && played >= level.MaxUnlockLevelIndex();
}

// The order matters. The old score is saved before stars are added, as the climb is shown from it,
// and the first-pass test comes before the unlock is raised: after level 7 unlocks 8, the same
// test would fail. A second call for the same level therefore awards nothing, but also marks the
// result as no climb.
void NewGameSettleUICtrl::GameSettleInit() {
    RankControl& rank = RankControl::I();
    LevelControl& level = LevelControl::I();
    lastScore = rank.CurPlayerScore();
    const int played = level.PlayedLevel();
    isLevelUp = IsFirstPass();
    if (isLevelUp) {
        level.SetMaxUnlockLevelIndex(played + 1);
        rank.AddPlayerScore(level.curLevelGetStarNum);
    }
    const LevelConfig* row = level.GetPlayedLevelConfig();
    normalCoin_ = row ? row->goldReward : 0;
}

// Smaller numbers are better places. A replay passes a rise of 0 and leaves the stored rank
// untouched, yet still sets lastRank_, which the list and the landing compare with the current
// rank.
void NewGameSettleUICtrl::ApplyRankUp() {
    RankControl& rank = RankControl::I();
    const int held = rank.CurPlayerRank();
    const int rise = isLevelUp ? ConfigHelper::GetRandomRankDownNum(held) : 0;
    const RankClimb climb = RankClimb::ApplyRankUp(held, isLevelUp, rise, ConfigMgr::Instance().PlayerInitRank());
    lastRank_ = climb.lastRank;
    if (!isLevelUp) return;
    rank.SetCurPlayerRank(climb.curRank);
    using Framework::BigNumExtension;
    CLog::LogByColor(kGreen, "lastRank:" + std::to_string(lastRank_));
    CLog::LogByColor(kGreen, "lastScore:" + BigNumExtension::BigToString(lastScore));
    CLog::LogByColor(kGreen, "curRank:" + std::to_string(rank.CurPlayerRank()));
    CLog::LogByColor(kGreen, "curScore:" + BigNumExtension::BigToString(rank.CurPlayerScore()));
    CLog::LogByColor(kGreen, "upRank:" + std::to_string(climb.Rise()));
}

// ---- rank list ----------------------------------------------------------------------------

RankItemMono* NewGameSettleUICtrl::PlayerRow() const { return playerRow.get(); }

// Fills the entries before asking for rows, because the last row to arrive hands them to the list.
// The two extra requests are one more list row and the player's own: if listCanShowNum is 6, eight
// rows are spawned, seven go into rankRows and the eighth becomes the player's.
Kelvo::Routine NewGameSettleUICtrl::InitRankList(UtilityMono::CircleListCtrlMono* list) {
    rankList = list;
    rankRows = std::make_shared<UtilityMono::CircleListCtrlMono::ItemList>();
    loadRankItemCom = false;
    ApplyRankUp();
    const RankControl& rank = RankControl::I();
    rankEntries = std::make_shared<UtilityMono::CircleListCtrlMono::DataQueue>();
    for (const std::string& entry : rankInfo.InitRandomRankInfo(listCanShowNum, lastRank_, lastScore,
                                                                rank.CurPlayerRank(), rank.CurPlayerScore()))
        rankEntries->emplace_back(entry);
    CLog::LogByColor(kGreen, "InitRankList:" + std::to_string(rankEntries->size()));
    // The routine runs on the list's object: it ends with the screen. A row
    // may arrive later, when this controller is gone: it asks for the one in use.
    for (int i = 0; i < listCanShowNum + 2; ++i) {
        if (Framework::NormalPool* pool = LevelControl::I().normalPool.get())
            pool->Spawn(RankItemPath, [](Kelvo::SceneObject* row) { Instance().OnRankItemSpawned(row); });
        else
            CLog::Warning("NewGameSettleUICtrl: no object pool for the rank rows");
        // Leaves a frame between requests, so the row creation is spread out instead of falling
        // into one frame.
        co_await Kelvo::WaitForEndOfFrame();
    }
}

void NewGameSettleUICtrl::OnRankItemSpawned(Kelvo::SceneObject* row) {
    if (!row) return;
    UtilityMono::CircleListCtrlMono* list = rankList.get();
    // After CloseUIBefore both references are empty, so a row that arrives late goes back to the
    // pool instead of joining a closed screen.
    if (!list || !rankRows) {
        RankItemMono::GiveBack(row);
        return;
    }
    row->transform()->SetParent(list->transform(), false);
    row->SetActive(true);
    // A row from the pool may already carry the component from earlier use; adding it again would
    // put two on one object.
    auto* mono = row->GetComponent<RankItemMono>();
    if (!mono) mono = row->AddComponent<RankItemMono>();
    ScreenArt::Apply(row);
    auto view = std::make_shared<RankItem_gs>();
    view->InstantiateNoNewItem(row);
    views.push_back(view);
    // The role is decided by how many rows have arrived, not by the order of the requests, so it
    // does not matter which spawn finishes first. Until listCanShowNum + 1 rows are in, each one
    // is an ordinary list row.
    if (rankRows->size() != static_cast<std::size_t>(listCanShowNum + 1)) {
        mono->BindItem(view);
        rankRows->push_back(mono);
        return;
    }
    const RankControl& rank = RankControl::I();
    playerRow = mono;
    // The player's row gets the score gained and the places climbed as differences: from rank 120
    // to 112 the climb is 8. It is not added to rankRows, so the loops over the list leave it out.
    mono->BindItem(view, rank.CurPlayerScore() - lastScore, rank.GetCurPlayerRankInfo(lastRank_, rank.CurPlayerScore()),
                   rank.CurPlayerRank(), lastRank_ - rank.CurPlayerRank(), list);
    list->AddMoveStopEventListener([this] { OnListMoveEnd(); });
    list->AddShowNewDataEventListener([this] {
        if (RankItemMono* player = playerRow.get()) player->UpRank();
    });
    list->SetInitData(sliderMaxT, perSliderT, 0);
    list->InitItems(rankRows, rankEntries, false);
    // The player's row starts over the entry it held before the climb, drawn above the rows.
    for (UtilityMono::CircleListItemMono* item : *rankRows) {
        auto* other = static_cast<RankItemMono*>(item);
        if (other->RankIndex() != lastRank_ || !other->RectTrans() || !mono->RectTrans()) continue;
        mono->SetRectInspector();
        mono->RectTrans()->setAnchoredPosition(other->RectTrans()->anchoredPosition());
        break;
    }
    row->transform()->SetAsLastSibling();
    loadRankItemCom = true;
    // When isOpenLater was set while rows were still arriving, the animation starts here, once the
    // player's row and the list are ready.
    if (isOpenLater) StartStarFly();
}

void NewGameSettleUICtrl::StartStarFly() {
    RankItemMono* player = playerRow.get();
    GameSettleUI* screen = gameSettleUI();
    Kelvo::SceneObject* stars = screen ? screen->FlyObjs : nullptr;
    // Stars are optional: without their object, or without a player row, the sequence goes
    // straight to StartMove, which makes its own checks.
    if (!player || !stars) {
        StartMove();
        return;
    }
    // Aimed at the player's score, taken where the row stands now.
    Kelvo::Transform* score = player->transform()->Find("texValue");
    glm::vec3 target = (score ? score : player->transform())->position();
    target.z = 0;
    // A flight still under way is stopped before it is replaced, so its end callback does not
    // start the move a second time.
    if (tweenStar) tweenStar->KillAnimaSqe();
    tweenStar = std::make_unique<UtilityMono::FlyCoinAnima>(stars, target, nullptr, [this] { OnStarsFlown(); });
    tweenStar->StartFlyCoin();
}

void NewGameSettleUICtrl::OnStarsFlown() { StartMove(); }

void NewGameSettleUICtrl::StartMove() {
    RankItemMono* player = playerRow.get();
    UtilityMono::CircleListCtrlMono* list = rankList.get();
    if (!player || !list) return;
    // With no entries there is nothing to slide through, so the landing step is called directly
    // instead of waiting for the list's stop event.
    if (!rankEntries || rankEntries->empty()) {
        OnListMoveEnd();
        return;
    }
    const float y = player->RectTrans() ? player->RectTrans()->anchoredPosition().y : 0;
    // The callback holds a reference to the list, not this, and tests it again, because the list
    // may be gone by the time the row has finished growing.
    Kelvo::ObjectRef<UtilityMono::CircleListCtrlMono> slide(list);
    player->PlaySpecialShowAnim(playerItemScaleV, y, false, playerItemScaleT, [slide] {
        if (UtilityMono::CircleListCtrlMono* target = slide.get()) target->StartMove();
    });
}

void NewGameSettleUICtrl::OnListMoveEnd() {
    RankItemMono* player = playerRow.get();
    // Also covers a stop event that comes after CloseUIBefore, which has emptied both.
    if (!player || !rankRows) return;
    const int rank = RankControl::I().CurPlayerRank();
    player->SetRank(rank);
    // Without a climb the player's row still covers its own entry: no row
    // makes room, or every place below would drop one.
    if (rank == lastRank_) return;
    // Opens a gap at the new place. With a new rank of 112, row 111 stays, row 112 lends its
    // height to the player's row and then moves on, and rows from 113 also move. The height is
    // read before MoveToNext is called on that same row.
    for (UtilityMono::CircleListItemMono* item : *rankRows) {
        auto* row = static_cast<RankItemMono*>(item);
        if (row->RankIndex() == rank && row->RectTrans())
            player->PlaySpecialShowAnim(1, row->RectTrans()->anchoredPosition().y, true, playerItemScaleT, {});
        if (row->RankIndex() >= rank) row->MoveToNext(moveDownOneT);
    }
}

// ---- multiplier ---------------------------------------------------------------------------

void NewGameSettleUICtrl::RatioAnimVInit(Kelvo::SceneObject* cellsRoot, Kelvo::RectTransform* pointer,
                                         std::function<void(int)> callback) {
    ratioCells.clear();
    onRatioChanged = std::move(callback);
    for (std::size_t i = 0; i < ratioV.size(); ++i) {
        Kelvo::SceneObject* cell = cellsRoot && static_cast<int>(i) < cellsRoot->childCount()
                                       ? cellsRoot->GetChild(static_cast<int>(i))
                                       : nullptr;
        // A missing cell still adds an empty reference, which keeps ratioCells[i] and ratioV[i] in
        // step for UpdateRatio.
        ratioCells.emplace_back(cell ? cell->GetComponent<Kelvo::RectTransform>() : nullptr);
        if (!cell) continue;
        if (auto* caption = cell->GetComponentInChildren<Kelvo::Text>(true)) {
            caption->text = "×" + std::to_string(ratioV[i]);
            caption->sceneObject()->SetActive(true);
        }
    }
    // The old sweep is ended before ratioPointer changes, since its getter and setter work through
    // that member and would move the new pointer.
    UtilityMono::UtilityWays::KillTween(ratioAnimTw, true);
    ratioPointer = pointer;
    Kelvo::RectTransform* first = ratioCells.empty() ? nullptr : ratioCells.front().get();
    Kelvo::RectTransform* last = ratioCells.empty() ? nullptr : ratioCells.back().get();
    if (!pointer || !first || !last) return;
    // The sweep runs from the left edge of the first cell to the right edge of the last: cells 100
    // wide centred at 0, 100 and 200 give -50 to 250. Setting the start also reports the first
    // multiplier before the tween begins.
    SetPointerX(first->anchoredPosition().x - first->width() * 0.5f);
    const float seconds = ratioAnimT > 0 ? ratioAnimT : 1.0f; // an endless sweep of no length never moves
    ratioAnimTw = Kelvo::Tween::To<float>([this] { return GetPointerX(); }, [this](float x) { SetPointerX(x); },
                                          last->anchoredPosition().x + last->width() * 0.5f, seconds);
    // The constant speed makes the time spent on a cell proportional to its width; Yoyo sends the
    // pointer back instead of jumping to the start.
    ratioAnimTw->SetLoops(-1, Kelvo::LoopType::Yoyo)->SetEase(Kelvo::Ease::Linear);
}

float NewGameSettleUICtrl::GetPointerX() const {
    const Kelvo::RectTransform* pointer = ratioPointer.get();
    return pointer ? pointer->anchoredPosition().x : 0;
}

// Every tween step comes through here, so the multiplier always follows the position just set.
// Only x changes; the height stays as laid out.
void NewGameSettleUICtrl::SetPointerX(float x) {
    Kelvo::RectTransform* pointer = ratioPointer.get();
    if (!pointer) return;
    pointer->setAnchoredPosition({x, pointer->anchoredPosition().y});
    UpdateRatio();
}

void NewGameSettleUICtrl::UpdateRatio() {
    const float x = GetPointerX();
    for (std::size_t i = 0; i < ratioCells.size(); ++i) {
        const Kelvo::RectTransform* cell = ratioCells[i].get();
        if (!cell) return;
        // Both edges count and the first match wins: with cells 100 wide centred at 0 and 100, x =
        // 50 belongs to the first. In a gap between cells the previous multiplier is kept.
        if (std::abs(x - cell->anchoredPosition().x) <= cell->width() * 0.5f) {
            curRatio = ratioV[i];
            break;
        }
    }
    // Called on each step, even when the value is unchanged, so the callback should stay cheap.
    if (onRatioChanged) onRatioChanged(curRatio);
}

// Adds only the part above the normal reward: 50 coins at ×3 add 100, and ×1 adds nothing.
void NewGameSettleUICtrl::GetRatioAdd() { LevelControl::I().AddGold(normalCoin_ * (curRatio - 1)); }

// Leaves the controller ready for another showing. The sweep and its callback go first, so nothing
// reports to a closing screen.
void NewGameSettleUICtrl::CloseUIBefore() {
    UtilityMono::UtilityWays::KillTween(ratioAnimTw, false);
    onRatioChanged = {};
    if (rankRows)
        for (UtilityMono::CircleListItemMono* row : *rankRows) static_cast<RankItemMono*>(row)->Recycle();
    rankRows.reset();
    // Recycled apart from the others because the player's row is not in rankRows.
    if (RankItemMono* player = playerRow.get()) player->Recycle();
    playerRow = nullptr;
    rankList = nullptr;
    if (tweenStar) tweenStar->KillAnimaSqe();
    tweenStar.reset();
    // Cleared only after the rows are recycled, as the rows were bound to these views.
    views.clear();
    loadRankItemCom = false;
    isOpenLater = false;
}

} // namespace Proj_vemt::UI::MainMenu
