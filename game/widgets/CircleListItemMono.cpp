#include "game/widgets/CircleListItemMono.h"

#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/widgets/CircleListCtrlMono.h"

#include <algorithm>

namespace UtilityMono {

Kelvo::RectTransform* CircleListItemMono::RectTrans() {
    if (!rectTransform) rectTransform = GetComponent<Kelvo::RectTransform>();
    return rectTransform;
}

void CircleListItemMono::ObjBindItemMonoCtrl(CircleListCtrlMono* ctrl) {
    isMoveToNext = false;
    ctrlMono = ctrl;
    moveTimer = 0;
    startPosY = RectTrans() ? RectTrans()->anchoredPosition().y : 0.0f;
    if (ctrlMono) targetPosY = startPosY - ctrlMono->rankItemPosOff();
}

void CircleListItemMono::ObjBindItemMonoCtrl(const HeDataType& record, CircleListCtrlMono* ctrl) {
    ObjBindItemMonoCtrl(ctrl);
    ShowRecord(record);
}

void CircleListItemMono::SetRectInspector() {
    Kelvo::RectTransform* rect = RectTrans();
    if (!rect) return;
    rect->setAnchorMin({0.5f, 0.0f});
    rect->setAnchorMax({0.5f, 0.0f});
    rect->setPivot({0.5f, 0.0f});
    transform()->setLocalScale(glm::vec3(1.0f));
    transform()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CircleListItemMono::MoveToNext(float) {
    isMoveToNext = true;
    if (ctrlMono && RectTrans()) targetPosY = RectTrans()->anchoredPosition().y - ctrlMono->rankItemPosOff();
}

void CircleListItemMono::UpdateFrame(float deltaSeconds) {
    if (ctrlMono && (ctrlMono->isStartSlider || isMoveToNext)) UpdateMove(deltaSeconds);
}

void CircleListItemMono::UpdateMove(float deltaSeconds) {
    Kelvo::RectTransform* rect = RectTrans();
    if (!rect) return;
    if (ctrlMono->isStartSlider) {
        const float y = rect->anchoredPosition().y;
        if (y < ctrlMono->topHideItemPosY() && y <= -rect->sizeDelta().y) {
            if (!TryShowNextData()) return;
        }
    }
    const float stepTime = isMoveToNext ? singleStepSeconds : ctrlMono->PerT();
    moveTimer = std::min(moveTimer + deltaSeconds, stepTime);
    const float progress = stepTime > 0 ? std::clamp(moveTimer / stepTime, 0.0f, 1.0f) : 1.0f;
    const float y = startPosY + (targetPosY - startPosY) * progress;
    PlaceAt(y);
    if (y <= targetPosY) FinishStep(targetPosY);
}

bool CircleListItemMono::TryShowNextData() {
    HeDataType record;
    if (!ctrlMono->GetNextInfo(record)) {
        ctrlMono->StopMove();
        return false;
    }
    ShowRecord(record);
    const float top = ctrlMono->topHideItemPosY();
    PlaceAt(top);
    targetPosY = top - ctrlMono->rankItemPosOff();
    startPosY = top;
    moveTimer = 0;
    ctrlMono->TopItem(this);
    transform()->SetAsFirstSibling();
    return true;
}

void CircleListItemMono::PlaceAt(float y) {
    if (Kelvo::RectTransform* rect = RectTrans()) rect->setAnchoredPosition({0.0f, y});
}

void CircleListItemMono::FinishStep(float y) {
    PlaceAt(y);
    targetPosY = y - ctrlMono->rankItemPosOff();
    startPosY = y;
    moveTimer = 0;
    isMoveToNext = false;
}

} // namespace UtilityMono
