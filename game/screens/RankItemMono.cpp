#include "game/screens/RankItemMono.h"

#include "game/screens/RankItem_gs.h"
#include "game/widgets/CircleListCtrlMono.h"

namespace Proj_vemt::UI::MainMenu {

void RankItemMono::BindItem(RankItem_gs* view) {
    rowItem = view;
    if (rowItem) rowItem->SetData(Framework::BigInteger(0), false, 0, 0);
}

void RankItemMono::BindItem(RankItem_gs* view, const Framework::BigInteger& scoreGain,
                            const UtilityMono::HeDataType& entry, int finalRank, int placesClimbed,
                            UtilityMono::CircleListCtrlMono* list) {
    rowItem = view;
    if (rowItem) rowItem->SetData(scoreGain, true, finalRank, placesClimbed);
    ObjBindItemMonoCtrl(entry, list);
}

void RankItemMono::ShowRecord(const UtilityMono::HeDataType& record) {
    if (rowItem) rowItem->RefreshDataShow(record.data_str);
}

int RankItemMono::RankIndex() const { return rowItem && rowItem->Data ? rowItem->rankIndex : 0; }

void RankItemMono::SetRank(int rank) {
    if (rowItem) rowItem->SetRank(rank);
}

void RankItemMono::UpRank() { SetRank(RankIndex() - 1); }

void RankItemMono::MoveToNext(float seconds) {
    CircleListItemMono::MoveToNext(seconds);
    SetRank(RankIndex() + 1);
}

void RankItemMono::PlaySpecialShowAnim(float scale, float y, bool final, std::function<void()> done) {
    if (rowItem) rowItem->PlaySpecialShowAnim(scale, y, final, std::move(done));
    else if (done) done();
}

void RankItemMono::UpdateFrame(float deltaSeconds) {
    if (rowItem && rowItem->isPlayer) return;
    CircleListItemMono::UpdateFrame(deltaSeconds);
}

void RankItemMono::Recycle() {
    if (ctrlMono) ctrlMono->isStartSlider = false;
    if (rowItem) rowItem->Recycle();
}

} // namespace Proj_vemt::UI::MainMenu
