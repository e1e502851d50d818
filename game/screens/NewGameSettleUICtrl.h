#pragma once
// NewGameSettleUICtrl — the logic behind the multiplier settle screen
// (GameSettleUI): the level-up test and the rank climb of a first pass, the
// short rank list in which the player's row climbs past the computer rows,
// the sweeping multiplier bar a video can claim, and the clean-up at close.
//
// The level flow has already reported the pass and moved the level on when
// the screen opens, so the settlement does neither again. A first pass is
// one of the newest level: the played level at or above the highest level
// passed before (kept in the level record, raised here). The multiplier
// applies to the level's own gold reward.
#include "data/numbers/BigInteger.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenTypes.h"
#include "game/features/rank/DymicRankInfo.h"
#include "game/widgets/CircleListCtrlMono.h"
#include "game/widgets/FlyCoinAnima.h"
#include "game/utility/SingleClass.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kelvo {
class RectTransform;
class SceneObject;
} // namespace Kelvo

namespace Proj_vemt::UI::MainMenu {

class GameSettleUI;
class RankItemMono;
class RankItem_gs;

class NewGameSettleUICtrl : public UtilityMono::SingleClass<NewGameSettleUICtrl> {
public:
    static constexpr int listCanShowNum = 6;

    NewGameSettleUICtrl();
    // Its tween and the list's callbacks point back at it.
    ~NewGameSettleUICtrl();

    // The open settle screen, or null.
    static GameSettleUI* gameSettleUI();

    // ---- settlement ---------------------------------------------------------------------
    // The level just played is the newest one: passing it lifts the rank.
    static bool IsFirstPass();
    void GameSettleInit();
    bool IsLevelUp() const { return isLevelUp; }
    int normalCoin() const { return normalCoin_; }
    int lastRank() const { return lastRank_; }
    // The rank step of a first pass (public for the tests).
    void ApplyRankUp();

    // ---- rank list ----------------------------------------------------------------------
    // Asks the level's object pool for a row (RankItemPath, a RankItem_gs)
    // in each of eight frames, and places the player's row once the last
    // arrives; run on the list's own object. Once the rows are in and the
    // panel has popped in, the stars of FlyObjs fly to the player's score
    // and the climb starts when they land. CloseUIBefore gives the rows back.
    static constexpr const char* RankItemPath = "ui/MainMenu/item/RankItem";
    Kelvo::Routine InitRankList(UtilityMono::CircleListCtrlMono* list);
    bool loadRankItemCom = false;
    bool isOpenLater = false;
    // Both marks set: the stars fly.
    void StartStarFly();
    bool StarsFlying() const { return tweenStar && tweenStar->IsFlying(); }
    // The player's row grows, then the list slides past the overtaken rows.
    void StartMove();
    RankItemMono* PlayerRow() const;
    const std::shared_ptr<UtilityMono::CircleListCtrlMono::ItemList>& RankRows() const { return rankRows; }

    // ---- multiplier ---------------------------------------------------------------------
    void RatioAnimVInit(Kelvo::SceneObject* cellsRoot, Kelvo::RectTransform* pointer, std::function<void(int)> callback);
    int curRatio = 0;
    Kelvo::TweenPtr ratioAnimTw;
    void UpdateRatio();
    // Adds the level's gold times (multiplier - 1).
    void GetRatioAdd();

    void CloseUIBefore();

private:
    void OnRankItemSpawned(Kelvo::SceneObject* row);
    void OnListMoveEnd();
    void OnStarsFlown();
    float GetPointerX() const;
    void SetPointerX(float x);

    bool isLevelUp = false;
    int lastRank_ = 0;
    Framework::BigInteger lastScore;
    int normalCoin_ = 0;
    DymicRankInfo rankInfo;
    std::shared_ptr<UtilityMono::CircleListCtrlMono::DataQueue> rankEntries;
    Kelvo::ObjectRef<UtilityMono::CircleListCtrlMono> rankList;
    std::shared_ptr<UtilityMono::CircleListCtrlMono::ItemList> rankRows;
    Kelvo::ObjectRef<RankItemMono> playerRow;
    std::unique_ptr<UtilityMono::FlyCoinAnima> tweenStar;
    std::vector<std::shared_ptr<RankItem_gs>> views;
    float sliderMaxT, perSliderT, moveDownOneT, playerItemScaleT, playerItemScaleV, upInfoHideT;
    std::vector<int> ratioV;
    float ratioAnimT;
    std::vector<Kelvo::ObjectRef<Kelvo::RectTransform>> ratioCells;
    Kelvo::ObjectRef<Kelvo::RectTransform> ratioPointer;
    std::function<void(int)> onRatioChanged;
};

} // namespace Proj_vemt::UI::MainMenu
