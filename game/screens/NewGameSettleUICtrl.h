#pragma once
// NewGameSettleUICtrl — the logic of the settle screen's rank scroller: a
// newly passed level adds its stars to the rank score and lifts the rank,
// and a short list of computer entries made around the old and new rank
// slides under the player's row, the row's rank counting up as entries
// scroll in, until it settles on its new place and the rows below move
// down one.
//
// The rows are copies of a row template under the list's content; the
// controller owns their views and recycles them at CloseUIBefore (a closed
// screen's rows hear no skin change).
#include "data/numbers/BigInteger.h"
#include "engine/scene/ObjectRef.h"
#include "game/features/rank/DymicRankInfo.h"
#include "game/features/rank/RankClimb.h"
#include "game/widgets/CircleListCtrlMono.h"
#include "game/screens/RankItemMono.h"
#include "game/widgets/HeDataType.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvo {
class SceneObject;
}

namespace Proj_vemt::UI::MainMenu {

class RankItem_gs;

class NewGameSettleUICtrl {
public:
    static constexpr int listCanShowNum = 6;

    NewGameSettleUICtrl();
    ~NewGameSettleUICtrl();

    // The level just passed: a new one adds its stars to the rank score.
    void GameSettleInit(bool isLevelUp, int stars);
    // The rank climb, its entries and the rows (the player's last, laid over
    // the entry of the old rank) under list, made from rowTemplate.
    void InitRankList(UtilityMono::CircleListCtrlMono* list, const Kelvo::SceneObject& rowTemplate);
    // The player's row grows, then the list slides (the stars have landed).
    void StartMove();
    void CloseUIBefore();

    bool IsLevelUp = false;
    const RankClimb& Climb() const { return climb; }
    RankItemMono* PlayerRow() const { return playerRow.get(); }
    const std::vector<UtilityMono::CircleListItemMono*>& Rows() const { return rankRows; }
    // Told when the player's row has settled on its rank.
    std::function<void()> onClimbEnd;

private:
    void ApplyRankUp();
    RankItemMono* MakeRow(const Kelvo::SceneObject& rowTemplate, Kelvo::SceneObject* parent);
    void OnListMoveEnd();

    Framework::BigInteger lastScore;
    RankClimb climb;
    DymicRankInfo rankInfo;
    std::deque<UtilityMono::HeDataType> rankEntries;
    Kelvo::ObjectRef<UtilityMono::CircleListCtrlMono> rankList;
    std::vector<std::unique_ptr<RankItem_gs>> views;
    // The computer rows in the list's order (the list reorders them).
    std::vector<UtilityMono::CircleListItemMono*> rankRows;
    // Every row; the screen's objects may be gone before it closes.
    std::vector<Kelvo::ObjectRef<RankItemMono>> rowRefs;
    Kelvo::ObjectRef<RankItemMono> playerRow;
    float sliderMaxT, perSliderT, moveDownOneT, playerItemScaleV;
};

} // namespace Proj_vemt::UI::MainMenu
