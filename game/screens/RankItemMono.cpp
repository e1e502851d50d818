#include "game/screens/RankItemMono.h"

#include "framework/pool/NormalPool.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/tween/UITweens.h"
#include "game/level/LevelControl.h"
#include "game/utility/UtilityWays.h"

namespace Proj_vemt::UI::MainMenu {

void RankItemMono::BindItem(std::shared_ptr<RankItem_gs> row) {
    view = std::move(row);
    isPlayer = false;
    if (view) view->SetData(Framework::BigInteger(0), false, 0, 0);
}

void RankItemMono::BindItem(std::shared_ptr<RankItem_gs> row, const Framework::BigInteger& scoreGain,
                            const std::string& entry, int curRank, int rise, UtilityMono::CircleListCtrlMono* list) {
    view = std::move(row);
    isPlayer = true;
    if (view) view->SetData(scoreGain, true, curRank, rise);
    ObjBindItemMonoCtrl(UtilityMono::HeDataType(entry), list);
}

void RankItemMono::ShowRecord(const UtilityMono::HeDataType& record) {
    if (view) view->RefreshDataShow(record.data_str);
}

int RankItemMono::RankIndex() const { return view && view->Data ? view->rankIndex : 0; }

void RankItemMono::SetRank(int rank) {
    if (view) view->SetRank(rank);
}

void RankItemMono::MoveToNext(float duration) {
    CircleListItemMono::MoveToNext(duration);
    SetRank(RankIndex() + 1);
}

void RankItemMono::Update() {
    // The player's row stays where the controller puts it.
    if (!isPlayer) CircleListItemMono::Update();
}

void RankItemMono::PlaySpecialShowAnim(float scale, float y, bool final, float seconds, std::function<void()> onDone) {
    UtilityMono::UtilityWays::KillTween(scaleTween);
    UtilityMono::UtilityWays::KillTween(moveTween);
    Kelvo::RectTransform* rect = RectTrans();
    if (!rect) return;
    scaleTween = Kelvo::UITweens::DOScale(*transform(), scale, seconds);
    moveTween = Kelvo::UITweens::DOAnchorPosY(*rect, y, seconds);
    Kelvo::ObjectRef<RankItemMono> self(this);
    moveTween->OnComplete([self, final, onDone = std::move(onDone)] {
        RankItemMono* row = self.get();
        if (!row) return;
        if (final && row->view) {
            row->view->SetRank(row->view->finalRank);
            for (const char* badge : {"imgRankUpShow", "imgScoreShow"})
                if (auto* group = row->view->Get<Kelvo::CanvasGroup>(badge)) group->alpha = 0;
        }
        if (onDone) onDone();
    });
}

void RankItemMono::Recycle() {
    if (Ctrl()) Ctrl()->isStartSlider = false;
    if (view) view->Recycle();
    view.reset();
    UtilityMono::UtilityWays::KillTween(scaleTween);
    UtilityMono::UtilityWays::KillTween(moveTween);
    GiveBack(sceneObject());
}

void RankItemMono::GiveBack(Kelvo::SceneObject* row) {
    if (!row) return;
    if (Framework::NormalPool* pool = LevelControl::I().normalPool.get()) pool->UnSpawn(row);
    else Kelvo::Object::Destroy(row);
}

void RankItemMono::OnDestroy() {
    UtilityMono::UtilityWays::KillTween(scaleTween);
    UtilityMono::UtilityWays::KillTween(moveTween);
}

} // namespace Proj_vemt::UI::MainMenu
