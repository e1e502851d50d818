/*
 * Each row moves itself: Update runs UpdateMove while the list slides or a single step is pending,
 * and UpdateMove interpolates from startPosY to targetPosY over the step time. FinishStep then
 * sets up the next step from the slot reached. A row resting below the bottom edge first goes
 * through TryShowNextData, which sends it back to the top or stops the list.
 */
#include "game/widgets/CircleListItemMono.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/core/RectTransform.h"

namespace UtilityMono {

Kelvo::RectTransform* CircleListItemMono::RectTrans() {
    if (!rectTransform) rectTransform = GetComponent<Kelvo::RectTransform>();
    return rectTransform.get();
}

void CircleListItemMono::ObjBindItemMonoCtrl(CircleListCtrlMono* ctrl) {
    isMoveToNext = false;
    ctrlMono = ctrl;
    moveTimer = 0;
    Kelvo::RectTransform* rect = RectTrans();
    // The step starts from the present position, so the row must be placed, and the list's itemH
    // set, before binding.
    startPosY = rect ? rect->anchoredPosition().y : 0;
    if (ctrl) targetPosY = startPosY - ctrl->rankItemPosOff();
}

void CircleListItemMono::ObjBindItemMonoCtrl(const HeDataType& record, CircleListCtrlMono* ctrl) {
    ObjBindItemMonoCtrl(ctrl);
    ShowRecord(record);
}

void CircleListItemMono::SetRectInspector() {
    Kelvo::RectTransform* rect = RectTrans();
    if (!rect) return;
    rect->setAnchorMin({0.5f, 0});
    rect->setAnchorMax({0.5f, 0});
    rect->setPivot({0.5f, 0});
    rect->transform()->setLocalScale(glm::vec3(1));
    rect->transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
}

void CircleListItemMono::MoveToNext(float) {
    CircleListCtrlMono* ctrl = ctrlMono.get();
    Kelvo::RectTransform* rect = RectTrans();
    if (!ctrl || !rect) return;
    isMoveToNext = true;
    targetPosY = rect->anchoredPosition().y - ctrl->rankItemPosOff();
}

void CircleListItemMono::Update() {
    CircleListCtrlMono* ctrl = ctrlMono.get();
    if (ctrl && (ctrl->isStartSlider || isMoveToNext)) UpdateMove();
}

void CircleListItemMono::UpdateMove() {
    CircleListCtrlMono* ctrl = ctrlMono.get();
    Kelvo::RectTransform* rect = RectTrans();
    if (!ctrl || !rect) return;
    const float y = rect->anchoredPosition().y;
    // A row in the lowest slot stands at exactly -height, so it is recycled at the start of the
    // frame after it arrives. The move then continues in the same frame, which keeps it level with
    // the other rows.
    if (ctrl->isStartSlider && y < ctrl->topHideItemPosY() && y <= -rect->height()) {
        // StopMove has already snapped the rows to their slots; moving on would push this one off
        // again.
        if (!TryShowNextData()) return;
    }
    const float stepT = isMoveToNext ? moveToNextT : ctrl->perT;
    // The timer is capped at the step time, so a long frame ends on the slot and the excess is
    // dropped: 0.25 s plus a 0.1 s frame in a 0.3 s step gives 0.3.
    moveTimer = std::min(moveTimer + static_cast<float>(Kelvo::Time::deltaTime()), stepT);
    const float s = stepT > 0 ? std::clamp(moveTimer / stepT, 0.0f, 1.0f) : 1.0f;
    const float now = startPosY + (targetPosY - startPosY) * s;
    PlaceAt(now);
    if (now <= targetPosY) FinishStep();
}

bool CircleListItemMono::TryShowNextData() {
    CircleListCtrlMono* ctrl = ctrlMono.get();
    HeDataType record(0);
    if (!ctrl->GetNextInfo(record)) {
        ctrl->StopMove();
        return false;
    }
    ShowRecord(record);
    const float top = ctrl->topHideItemPosY();
    // The new step runs from the hidden slot to slot 0, so start, target and timer are all reset
    // with the position.
    PlaceAt(top);
    targetPosY = top - ctrl->rankItemPosOff();
    startPosY = top;
    moveTimer = 0;
    ctrl->TopItem(this);
    RectTrans()->transform()->SetAsFirstSibling();
    return true;
}

void CircleListItemMono::FinishStep() {
    PlaceAt(targetPosY);
    // The next step starts from the exact slot position, so rounding does not build up over many
    // steps.
    startPosY = targetPosY;
    if (CircleListCtrlMono* ctrl = ctrlMono.get()) targetPosY = startPosY - ctrl->rankItemPosOff();
    moveTimer = 0;
    isMoveToNext = false;
}

void CircleListItemMono::PlaceAt(float y) {
    if (Kelvo::RectTransform* rect = RectTrans()) rect->setAnchoredPosition({0, y});
}

} // namespace UtilityMono
