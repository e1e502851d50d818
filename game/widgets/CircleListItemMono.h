#pragma once
// CircleListItemMono — a row of a circular list: it steps down one slot at a
// time while its list slides (or once, on MoveToNext), and re-enters at the
// top with the next record after leaving through the bottom. Subclasses say
// how a record is shown.
#include "engine/scene/Component.h"
#include "game/widgets/HeDataType.h"

namespace Kelvo {
class RectTransform;
}

namespace UtilityMono {

class CircleListCtrlMono;

class CircleListItemMono : public Kelvo::Component {
public:
    static constexpr float singleStepSeconds = 0.1f;

    // Binds the row to a list and starts a fresh step from where it stands.
    void ObjBindItemMonoCtrl(CircleListCtrlMono* ctrl);
    void ObjBindItemMonoCtrl(const HeDataType& record, CircleListCtrlMono* ctrl);
    // Anchors and pivot at the bottom centre, scale 1, no rotation.
    void SetRectInspector();
    // One step down, at singleStepSeconds (the argument is kept for callers).
    virtual void MoveToNext(float seconds);
    virtual void ShowRecord(const HeDataType& record) = 0;
    // One frame of movement; the list calls it for its rows in list order.
    virtual void UpdateFrame(float deltaSeconds);
    Kelvo::RectTransform* RectTrans();

protected:
    void UpdateMove(float deltaSeconds);
    CircleListCtrlMono* ctrlMono = nullptr;

private:
    bool TryShowNextData();
    void PlaceAt(float y);
    void FinishStep(float y);

    Kelvo::RectTransform* rectTransform = nullptr;
    float moveTimer = 0;
    float targetPosY = 0;
    float startPosY = 0;
    bool isMoveToNext = false;
};

} // namespace UtilityMono
