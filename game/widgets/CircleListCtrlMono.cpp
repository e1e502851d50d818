/*
 * InitItems checks its input, sizes the content, places the rows and deals out the first records;
 * StartMove then sets the step time and the flag that the rows poll in their own Update. From
 * there the rows drive the list: one that has passed the bottom edge calls GetNextInfo and
 * TopItem, or StopMove when no record is left. The order of itemList is the order of the slots
 * from the top, and StopMove relies on it. SetInitData has to come before InitItems, because the
 * gap enters the layout.
 */
#include "game/widgets/CircleListCtrlMono.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/widgets/CircleListItemMono.h"

namespace UtilityMono {

KELVO_REGISTER_COMPONENT_AS(CircleListCtrlMono, "CircleListCtrlMono")

Kelvo::RectTransform* CircleListCtrlMono::ContentRect() {
    if (!contentRect) contentRect = GetComponent<Kelvo::RectTransform>();
    return contentRect.get();
}

float CircleListCtrlMono::topHideItemPosY() {
    Kelvo::RectTransform* content = ContentRect();
    return content ? content->height() : 0;
}

// With itemH 40, gap 4 and 3 visible rows the pitch is 44 and the content height 136: slot 0 lies
// at 92, slot 2 at 4 and slot 3 at -40. The last slot always comes out at -itemH, the height at
// which a row counts as having left.
float CircleListCtrlMono::SlotY(int k) {
    const float pitch = rankItemPosOff();
    return itemGapY + pitch * static_cast<float>(listCanShowNum) - pitch * static_cast<float>(k + 1);
}

void CircleListCtrlMono::SetInitData(float sliderMax, float perSlider, float gapY) {
    sliderMaxT = sliderMax;
    perSliderT = perSlider;
    itemGapY = gapY;
}

void CircleListCtrlMono::InitItems(std::shared_ptr<ItemList> items, std::shared_ptr<DataQueue> queue, bool autoStart) {
    Kelvo::RectTransform* content = ContentRect();
    if (!content) return;
    if (!queue || queue->empty()) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:展示的数据队列为空!!!");
        return;
    }
    if (!items || items->size() < 2) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:用于展示的item列表为空!!!");
        return;
    }
    // The subtraction cannot wrap below zero, as at least two rows were required above. Four rows
    // need three records or more.
    if (queue->size() < items->size() - 1) {
        Kelvo::Log::Error("Error[CircleListCtrlMono-InitItems]:数据队列的个数必须大于或者等于展示item的个数!!!：" +
                          std::to_string(queue->size()) + ":" + std::to_string(items->size()));
        return;
    }
    Kelvo::RectTransform* first = items->front() ? items->front()->RectTrans() : nullptr;
    if (!first) return;
    const float rowWidth = first->width();
    itemH = first->height();
    // Taken over only after the checks, so a refused call keeps the previous rows and queue.
    dataQueue = std::move(queue);
    itemList = std::move(items);
    listCanShowNum = static_cast<int>(itemList->size()) - 1;
    content->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Horizontal, rowWidth);
    content->SetSizeWithCurrentAnchors(Kelvo::RectTransform::Axis::Vertical,
                                       itemGapY + rankItemPosOff() * static_cast<float>(listCanShowNum));
    // Runs from the bottom up so that the oldest record lands in the lowest visible slot, which is
    // the first to leave. Making each row the first sibling in turn ends with the siblings in list
    // order.
    for (int i = static_cast<int>(itemList->size()) - 1; i >= 0; --i) {
        CircleListItemMono* row = (*itemList)[static_cast<std::size_t>(i)];
        Kelvo::RectTransform* rect = row ? row->RectTrans() : nullptr;
        if (!rect || !sceneObject()) return;
        rect->transform()->SetParent(content->transform(), false);
        row->SetRectInspector();
        // The position must be set before the row is bound, because binding takes it as the start
        // of the row's next step.
        rect->setAnchoredPosition({0, SlotY(i)});
        rect->transform()->SetAsFirstSibling();
        // The row in the slot below the bottom edge waits without a record.
        if (i == static_cast<int>(itemList->size()) - 1) {
            row->ObjBindItemMonoCtrl(this);
        } else {
            row->ObjBindItemMonoCtrl(dataQueue->front(), this);
            dataQueue->pop_front();
            // The size check guarantees a record for every visible row, so the queue can run dry
            // only at row 0, after which nothing is left to fill.
            if (dataQueue->empty()) break;
        }
    }
    if (autoStart) StartMove();
}

void CircleListCtrlMono::StartMove() {
    const std::size_t left = dataQueue ? dataQueue->size() : 0;
    if (left > 0) {
        // The total time caps the step time: with sliderMaxT 4 and perSliderT 0.3, 8 waiting
        // records give 0.3 s a step and 40 give 0.1 s.
        perT = std::min(perSliderT, sliderMaxT / static_cast<float>(left));
        isStartSlider = perT > 0;
    } else {
        perT = 0;
        isStartSlider = false;
    }
}

void CircleListCtrlMono::StopMove() {
    if (!isStartSlider) return;
    // Cleared before the callback runs, so a StopMove called from inside it returns at once.
    isStartSlider = false;
    if (itemList) {
        for (std::size_t i = 0; i < itemList->size(); ++i)
            if (CircleListItemMono* row = (*itemList)[i]; row && row->RectTrans())
                row->RectTrans()->setAnchoredPosition({0, SlotY(static_cast<int>(i))});
    }
    if (onMoveStop) onMoveStop();
}

bool CircleListCtrlMono::GetNextInfo(HeDataType& record) {
    if (!dataQueue || dataQueue->empty()) return false;
    record = dataQueue->front();
    dataQueue->pop_front();
    // Raised after the record is taken, so a listener already sees the shorter queue.
    if (onShowNewData) onShowNewData();
    return true;
}

void CircleListCtrlMono::TopItem(CircleListItemMono* item) {
    if (!itemList) return;
    auto it = std::find(itemList->begin(), itemList->end(), item);
    if (it == itemList->end()) return;
    // The other rows keep their relative order, each moving one index down to match the slot it is
    // stepping to.
    itemList->erase(it);
    itemList->insert(itemList->begin(), item);
}

} // namespace UtilityMono
