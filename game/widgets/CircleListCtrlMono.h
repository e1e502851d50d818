#pragma once
// CircleListCtrlMono — a column of equal slots that shows a long queue of
// records with a few rows. While it slides every row steps down one slot
// per step; a row that has left through the bottom takes the next record
// and re-enters in the hidden slot above the top. The slide stops when a row
// reaches the bottom and the queue is empty.
//
//   list->SetInitData(maxSeconds, stepSeconds, gap);
//   list->AddMoveStopEventListener(onStop);
//   list->InitItems(rows, queue, false);   // lays out, fills the visible rows
//   list->StartMove();
//
// Geometry: rows are anchored at the bottom centre of the content; with
// pitch P = itemH + itemGapY and n visible rows the content is
// itemGapY + P × n high and slot k lies at y = H − P × (k + 1): slots 0 … n−1
// are visible top to bottom, slot n just below the bottom edge, y = H (the
// top hidden slot) just above the top edge. The list does not clip.
//
// The queue and the rows belong to the caller; the list reads them in
// place. Rows are driven by the list's own update, in list order.
#include "engine/scene/Component.h"
#include "game/widgets/HeDataType.h"

#include <deque>
#include <functional>
#include <vector>

namespace Kelvo {
class RectTransform;
}

namespace UtilityMono {

class CircleListItemMono;

class CircleListCtrlMono : public Kelvo::Component {
public:
    // ---- set-up ------------------------------------------------------------------
    void SetInitData(float maxSliderSeconds, float perSliderSeconds, float gapY);
    void AddMoveStopEventListener(std::function<void()> action) { onMoveStop = std::move(action); }
    void AddShowNewDataEventListener(std::function<void()> action) { onShowNewData = std::move(action); }
    // Needs at least two rows and one record per visible row; logs and does
    // nothing otherwise.
    void InitItems(std::vector<CircleListItemMono*>* rows, std::deque<HeDataType>* queue, bool autoStart);

    // ---- the slide -----------------------------------------------------------------
    void StartMove();
    // Snaps the rows to their slots and raises the stop event (while sliding).
    void StopMove();
    // Takes the next record; raises the new-data event.
    bool GetNextInfo(HeDataType& record);
    // Puts the row first in the list order.
    void TopItem(CircleListItemMono* row);
    // Forgets the caller's rows, queue and actions (they are going away).
    void Unbind();

    // ---- geometry --------------------------------------------------------------------
    Kelvo::RectTransform* ContentRect();
    float topHideItemPosY();
    float rankItemPosOff() const { return itemH + itemGapY; }
    float SlotY(int slot);
    float PerT() const { return perT; }

    bool isStartSlider = false; // rows halt in place when cleared from outside
    int listCanShowNum = 0;

protected:
    void Update() override;

private:
    Kelvo::RectTransform* contentRect = nullptr;
    float sliderMaxT = 0;
    float perSliderT = 0;
    float itemH = 0;
    float itemGapY = 0;
    float perT = 0;
    std::deque<HeDataType>* dataQueue = nullptr;
    std::vector<CircleListItemMono*>* itemList = nullptr;
    std::function<void()> onMoveStop;
    std::function<void()> onShowNewData;
};

} // namespace UtilityMono
