#include "game/board/Element.h"

#include "framework/log/CLog.h"
#include "game/board/MoveQueue.h"
#include "game/board/PlaneBoard.h"

#include <algorithm>

namespace Proj_vemt {

namespace {

// One allocation for both halves: the aliasing pointers of MakeDouble share
// its count.
struct ElementPair {
    Element first;
    Element second;
};

int NextSlot(int slot) { return (slot + 1) % Element::itemNum; }
int PreviousSlot(int slot) { return (slot + Element::itemNum - 1) % Element::itemNum; }
constexpr unsigned kAllSlots = (1u << Element::itemNum) - 1;

} // namespace

// ---- making plates -----------------------------------------------------------

ElementPtr Element::MakeSingle(const ElementItems& items) {
    auto plate = std::make_shared<Element>();
    plate->SetItems(items);
    return plate;
}

std::pair<ElementPtr, ElementPtr> Element::MakeDouble(const ElementItems& first,
                                                      const ElementItems& second, bool isRow) {
    auto pair = std::make_shared<ElementPair>();
    ElementPtr a(pair, &pair->first);
    ElementPtr b(pair, &pair->second);
    a->SetItems(first);
    b->SetItems(second);
    a->isDouble = b->isDouble = true;
    a->isRow = b->isRow = isRow;
    a->AdjacencyDic = NearElement{b.get(), isRow ? Cell{0, -1} : Cell{-1, 0}};
    b->AdjacencyDic = NearElement{a.get(), isRow ? Cell{0, 1} : Cell{1, 0}};
    return {a, b};
}

void Element::SetItems(const ElementItems& items) {
    itemArray = items;
    foodKinds = foodTotal = 0;
    filledSlots = 0;
    for (int k = 0; k < itemNum; ++k) {
        if (itemArray[k] == 0) continue;
        Fill(k);
        Count(itemArray[k], 1);
    }
    typeNum = foodKinds; // also for a plate without food
}

void Element::Count(int type, int change) {
    if (type == 0) return; // an empty slot
    foodTotal += change;
    // A plain walk: std::find's unrolled search costs more than these few entries.
    int k = 0;
    while (k < foodKinds && kindTypes[k] != type) ++k;
    if (k == foodKinds) {
        kindTypes[k] = type;
        kindCounts[k] = 0;
        ++foodKinds;
    }
    kindCounts[k] += change;
    // The last food of a type leaves: the last kind takes its place.
    if (kindCounts[k] == 0) {
        --foodKinds;
        kindTypes[k] = kindTypes[foodKinds];
        kindCounts[k] = kindCounts[foodKinds];
    }
    typeNum = foodKinds;
}

// ---- content -----------------------------------------------------------------

Element::TypeList Element::Types() const {
    TypeList list;
    if (typeNum <= 0) return list;
    if (foodKinds == 1) { // one type: no slot order to find
        list.types[list.count++] = kindTypes[0];
        return list;
    }
    for (int value : itemArray) {
        if (value == 0) continue;
        int k = 0;
        while (k < list.count && list.types[k] != value) ++k;
        if (k == list.count) list.types[list.count++] = value;
    }
    return list;
}

std::vector<int> Element::GetTypeList() const {
    const TypeList list = Types();
    return {list.begin(), list.end()};
}

// ---- slots -------------------------------------------------------------------

int Element::PutOut(int type) {
    if (const int k = LastSlotOf(type); k >= 0) {
        itemArray[k] = 0;
        Empty(k);
        Count(type, -1);
        return k;
    }
    Framework::CLog::LogByColor(Framework::LogColor{1, 0, 0}, "盘子中不存在该物品");
    return -1;
}

int Element::PutIn(int type, MoveQueue& queue) {
    const int last = LastSlotOf(type);
    if (last < 0 || CheckIsFull()) return -1;

    const int index = NextSlot(last);
    if (filledSlots & (1u << index)) {
        // Only the run of foods from the insertion slot up to the first free
        // slot moves, so a food is never written over another one even when
        // the run wraps past slot 5. Last food first: each leaves its slot
        // before the next one arrives there.
        const unsigned empty = ~filledSlots & kAllSlots;
        const unsigned emptyAfter = empty >> index;
        const int free = emptyAfter != 0 ? index + std::countr_zero(emptyAfter) : std::countr_zero(empty);
        for (int to = free; to != index; to = PreviousSlot(to)) {
            const int from = PreviousSlot(to);
            itemArray[to] = itemArray[from];
            itemArray[from] = 0;
            queue.EnqueueMove(MoveOperateData::Move(Ref(), from, Ref(), to));
        }
        Fill(free);
    }
    itemArray[index] = type;
    Fill(index);
    Count(type, 1);
    return index;
}

void Element::CloseGaps(MoveQueue& queue) {
    // The empty slots before the first food stay.
    for (int i = std::countr_zero(filledSlots); i < itemNum - 1; ++i) {
        if (itemArray[i] != 0 || itemArray[i + 1] == 0) continue;
        itemArray[i] = itemArray[i + 1];
        itemArray[i + 1] = 0;
        Fill(i);
        Empty(i + 1);
        queue.EnqueueMove(MoveOperateData::Move(Ref(), i + 1, Ref(), i));
    }
}

// ---- clearing ----------------------------------------------------------------

void Element::Clean(int type, PlaneBoard& board) {
    if (!board.GetElementIsAlive(*this)) return;
    board.CleanByType(*this);
    board.moveQueue.EnqueueMove(MoveOperateData::Remove(Ref(), type));
    // As with Destroy: a half left on the board never links to one gone.
    BreakLink();
}

void Element::Destroy(PlaneBoard& board) {
    board.CleanByType(*this);
    BreakLink();
}

// ---- double plates -----------------------------------------------------------

void Element::BreakLink() {
    if (Element* other = OtherHalf()) {
        other->AdjacencyDic.reset();
        other->isDouble = false;
    }
    AdjacencyDic.reset();
    isDouble = false;
}

} // namespace Proj_vemt
