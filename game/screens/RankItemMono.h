#pragma once
// RankItemMono — a row of the settle screen's rank scroller: the circular
// list's row around a RankItem_gs view. Computer rows slide with the list;
// the player's row stays where it is put and only counts its rank up as
// entries scroll in.
#include "data/numbers/BigInteger.h"
#include "game/widgets/CircleListItemMono.h"

namespace Proj_vemt::UI::MainMenu {

class RankItem_gs;

class RankItemMono : public UtilityMono::CircleListItemMono {
public:
    // A computer row: its texts come from the list's records.
    void BindItem(RankItem_gs* view);
    // The player's row, shown with its own entry; it is not one of the
    // list's rows.
    void BindItem(RankItem_gs* view, const Framework::BigInteger& scoreGain, const UtilityMono::HeDataType& entry,
                  int finalRank, int placesClimbed, UtilityMono::CircleListCtrlMono* list);

    void ShowRecord(const UtilityMono::HeDataType& record) override;
    // The rank the row shows; 0 without a view or an entry.
    int RankIndex() const;
    void SetRank(int rank);
    void UpRank();
    void MoveToNext(float seconds) override;
    void PlaySpecialShowAnim(float scale, float y, bool final, std::function<void()> done);
    void UpdateFrame(float deltaSeconds) override;
    // Stops the list's slide and the view's animation and head action.
    void Recycle();

    RankItem_gs* rowItem = nullptr;
};

} // namespace Proj_vemt::UI::MainMenu
