#include "game/widgets/CircleListCtrlMono.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/widgets/CircleListItemMono.h"

#include <algorithm>

namespace UtilityMono {

void CircleListCtrlMono::SetInitData(float maxSliderSeconds, float perSliderSeconds, float gapY) {
    sliderMaxT = maxSliderSeconds;
    perSliderT = perSliderSeconds;
    itemGapY = gapY;
}

Kelvo::RectTransform* CircleListCtrlMono::ContentRect() {
    if (!contentRect) contentRect = GetComponent<Kelvo::RectTransform>();
    return contentRect;
}

float CircleListCtrlMono::topHideItemPosY() {
    Kelvo::RectTransform* rect = ContentRect();
    return rect ? rect->sizeDelta().y : 0.0f;
}

float CircleListCtrlMono::SlotY(int slot) { return topHideItemPosY() - rankItemPosOff() * static_cast<float>(slot + 1); }

void CircleListCtrlMono::InitItems(std::vector<CircleListItemMono*>* rows, std::deque<HeDataType>* queue, bool autoStart) {
    Kelvo::RectTransform* content = ContentRect();
    if (!content) return;
    if (!queue || queue->empty()) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:展示的数据队列为空!!!");
        return;
    }
    if (!rows || rows->size() < 2) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:用于展示的item列表为空!!!");
        return;
    }
    if (queue->size() < rows->size() - 1) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:数据队列的个数必须大于或者等于展示item的个数!!!：" +
                          std::to_string(queue->size()) + ":" + std::to_string(rows->size()));
        return;
    }
    Kelvo::RectTransform* first = rows->front()->RectTrans();
    if (!first) return;
    const glm::vec2 rowSize = first->sizeDelta();
    itemH = rowSize.y;
    dataQueue = queue;
    itemList = rows;
    listCanShowNum = static_cast<int>(rows->size()) - 1;
    content->setSizeDelta({rowSize.x, itemGapY + rankItemPosOff() * static_cast<float>(listCanShowNum)});
    for (int i = static_cast<int>(rows->size()) - 1; i >= 0; --i) {
        CircleListItemMono* row = (*rows)[static_cast<std::size_t>(i)];
        if (!row->RectTrans() || !transform()) break;
        row->transform()->SetParent(transform(), false);
        row->SetRectInspector();
        row->RectTrans()->setAnchoredPosition({0.0f, SlotY(i)});
        row->transform()->SetAsFirstSibling();
        if (i == static_cast<int>(rows->size()) - 1) {
            row->ObjBindItemMonoCtrl(this);
            continue;
        }
        row->ObjBindItemMonoCtrl(queue->front(), this);
        queue->pop_front();
        if (queue->empty()) break;
    }
    if (autoStart) StartMove();
}

void CircleListCtrlMono::StartMove() {
    const std::size_t left = dataQueue ? dataQueue->size() : 0;
    if (left == 0) {
        perT = 0;
        isStartSlider = false;
        return;
    }
    perT = std::min(perSliderT, sliderMaxT / static_cast<float>(left));
    isStartSlider = perT > 0;
}

void CircleListCtrlMono::StopMove() {
    if (!isStartSlider) return;
    isStartSlider = false;
    if (itemList)
        for (std::size_t i = 0; i < itemList->size(); ++i)
            if (Kelvo::RectTransform* rect = (*itemList)[i]->RectTrans())
                rect->setAnchoredPosition({0.0f, SlotY(static_cast<int>(i))});
    if (onMoveStop) onMoveStop();
}

bool CircleListCtrlMono::GetNextInfo(HeDataType& record) {
    if (!dataQueue || dataQueue->empty()) return false;
    record = std::move(dataQueue->front());
    dataQueue->pop_front();
    if (onShowNewData) onShowNewData();
    return true;
}

void CircleListCtrlMono::TopItem(CircleListItemMono* row) {
    if (!itemList) return;
    auto at = std::find(itemList->begin(), itemList->end(), row);
    if (at == itemList->end()) return;
    itemList->erase(at);
    itemList->insert(itemList->begin(), row);
}

void CircleListCtrlMono::Unbind() {
    isStartSlider = false;
    itemList = nullptr;
    dataQueue = nullptr;
    onMoveStop = nullptr;
    onShowNewData = nullptr;
}

void CircleListCtrlMono::Update() {
    if (!itemList) return;
    // A row moved to the front during its step is not stepped twice.
    const std::vector<CircleListItemMono*> rows = *itemList;
    for (CircleListItemMono* row : rows) row->UpdateFrame(Kelvo::Time::deltaTime());
}

} // namespace UtilityMono
