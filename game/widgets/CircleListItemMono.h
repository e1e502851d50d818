#pragma once
// CircleListItemMono — a row of a CircleListCtrlMono: it steps itself down
// one slot per step time while the list slides, re-enters at the top with
// the next record when it has left through the bottom, and can be asked for
// one single step (MoveToNext) while the list is idle. Subclasses show a
// record (ShowRecord).
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/widgets/CircleListCtrlMono.h"

namespace Kelvo {
class RectTransform;
}

namespace UtilityMono {

class CircleListItemMono : public Kelvo::Component {
public:
    // One step of a single MoveToNext.
    static constexpr float moveToNextT = 0.1f;

    Kelvo::RectTransform* RectTrans();
    CircleListCtrlMono* Ctrl() const { return ctrlMono.get(); }
    float TargetPosY() const { return targetPosY; }

    // Binds the row and starts a fresh step from where it stands.
    void ObjBindItemMonoCtrl(CircleListCtrlMono* ctrl);
    void ObjBindItemMonoCtrl(const HeDataType& record, CircleListCtrlMono* ctrl);
    // Anchors and pivot at the bottom centre, unit scale, no rotation.
    void SetRectInspector();
    // One step down at the fixed 0.1 s, whatever the duration given.
    virtual void MoveToNext(float duration);
    virtual void ShowRecord(const HeDataType& record) = 0;

protected:
    void Update() override;
    void UpdateMove();

    Kelvo::ObjectRef<CircleListCtrlMono> ctrlMono;
    float moveTimer = 0;
    float targetPosY = 0;
    float startPosY = 0;
    bool isMoveToNext = false;

private:
    // Re-enters at the top with the next record; false when none is left.
    bool TryShowNextData();
    void FinishStep();
    void PlaceAt(float y);

    Kelvo::ObjectRef<Kelvo::RectTransform> rectTransform;
};

} // namespace UtilityMono
