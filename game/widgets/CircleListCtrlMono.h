#pragma once
// CircleListCtrlMono — a long list of records shown by a few recycled rows.
// The rows stand in one column of equal slots on the content rectangle and,
// while the list slides, step down one slot at a time; a row that leaves
// through the bottom edge takes the next record from the queue and re-enters
// in the hidden slot above the top. The slide stops when a row at the bottom
// finds the queue empty.
//
// Geometry (rows anchored at the bottom centre): pitch P = itemH + itemGapY,
// n = rows - 1 visible; content height H = itemGapY + P n; slot k (0..n) at
// y = H - P (k + 1): slot 0 the top visible row, slot n just below the
// bottom edge, y = H the hidden slot above the top. The list does not clip.
//
// The row list and the record queue belong to the caller and are shared with
// the list: it consumes the queue and reorders the rows in place.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/widgets/HeDataType.h"

namespace Kelvo {
class RectTransform;
}

namespace UtilityMono {

class CircleListItemMono;

class CircleListCtrlMono final : public Kelvo::Component {
public:
    using ItemList = std::vector<CircleListItemMono*>;
    using DataQueue = std::deque<HeDataType>;

    float sliderMaxT = 0;
    float perSliderT = 0;
    float itemH = 0;
    float itemGapY = 0;
    // Cleared from outside, it halts every row where it stands.
    bool isStartSlider = false;
    int listCanShowNum = 0;
    float perT = 0;

    Kelvo::RectTransform* ContentRect();
    float topHideItemPosY();
    float rankItemPosOff() const { return itemH + itemGapY; }
    // y of slot k.
    float SlotY(int k);

    void SetInitData(float sliderMax, float perSlider, float gapY);
    void AddMoveStopEventListener(std::function<void()> callback) { onMoveStop = std::move(callback); }
    void AddShowNewDataEventListener(std::function<void()> callback) { onShowNewData = std::move(callback); }
    // Lays the rows out and fills the visible ones from the queue.
    void InitItems(std::shared_ptr<ItemList> items, std::shared_ptr<DataQueue> queue, bool autoStart);
    void StartMove();
    // Stops a slide, snaps the rows to their slots and raises the stop event.
    void StopMove();
    // Takes the next record; false when the queue is empty.
    bool GetNextInfo(HeDataType& record);
    // Moves the row to the front of the row list.
    void TopItem(CircleListItemMono* item);
    const std::shared_ptr<ItemList>& Items() const { return itemList; }

private:
    Kelvo::ObjectRef<Kelvo::RectTransform> contentRect;
    std::shared_ptr<DataQueue> dataQueue;
    std::shared_ptr<ItemList> itemList;
    std::function<void()> onMoveStop;
    std::function<void()> onShowNewData;
};

} // namespace UtilityMono
