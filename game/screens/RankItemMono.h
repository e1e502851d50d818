#pragma once
// RankItemMono — a row of the settle screen's climbing rank list: a circular
// list row whose view is a RankItem_gs. Computer rows slide with the list;
// the player's row stays out of it and is moved by the settle controller.
#include "engine/tween/TweenTypes.h"
#include "game/screens/RankItem_gs.h"
#include "game/widgets/CircleListItemMono.h"

#include <functional>
#include <memory>

namespace Proj_vemt::UI::MainMenu {

class RankItemMono final : public UtilityMono::CircleListItemMono {
public:
    RankItem_gs* rowItem() const { return view.get(); }
    bool IsPlayer() const { return isPlayer; }

    // A computer row, shown empty until its entry arrives.
    void BindItem(std::shared_ptr<RankItem_gs> row);
    // The player's row: its gain, final rank and rise, and its first entry.
    void BindItem(std::shared_ptr<RankItem_gs> row, const Framework::BigInteger& scoreGain, const std::string& entry,
                  int curRank, int rise, UtilityMono::CircleListCtrlMono* list);
    void ShowRecord(const UtilityMono::HeDataType& record) override;
    // The view's entry rank; 0 without view or entry.
    int RankIndex() const;
    void SetRank(int rank);
    void UpRank() { SetRank(RankIndex() - 1); }
    void MoveToNext(float duration) override;
    // Scales to `scale` and moves to height y over `seconds`; with final the
    // final rank shows and the rise marks go. onDone after.
    void PlaySpecialShowAnim(float scale, float y, bool final, float seconds, std::function<void()> onDone);
    // Ends the row's motion and gives its object back to the level's object pool.
    void Recycle();
    // Gives a row object back to the level's object pool (destroyed when there is none).
    static void GiveBack(Kelvo::SceneObject* row);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RankItem_gs> view;
    bool isPlayer = false;
    Kelvo::TweenPtr scaleTween, moveTween;
};

} // namespace Proj_vemt::UI::MainMenu
