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
    for (int value : itemArray) Count(value, 1);
    typeNum = foodKinds; // also for a plate without food
}

void Element::Count(int type, int change) {
    if (type == 0) return; // an empty slot
    foodTotal += change;
    // A plain walk: std::find's unrolled search costs more than these few entries.
    FoodCount* const end = foodCounts.data() + foodKinds;
    FoodCount* entry = foodCounts.data();
    while (entry != end && entry->type != type) ++entry;
    if (entry == end) {
        *entry = {type, 0};
        ++foodKinds;
    }
    entry->count += change;
    // The last food of a type leaves: the last entry takes its place.
    if (entry->count == 0) *entry = foodCounts[--foodKinds];
    typeNum = foodKinds;
}

// ---- content -----------------------------------------------------------------

Element::TypeList Element::Types() const {
    TypeList list;
    if (typeNum <= 0) return list;
    if (foodKinds == 1) { // one type: no slot order to find
        list.types[list.count++] = foodCounts[0].type;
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
    for (int k = itemNum - 1; k >= 0; --k) {
        if (itemArray[k] != type) continue;
        itemArray[k] = 0;
        Count(type, -1);
        return k;
    }
    Framework::CLog::LogByColor(Framework::LogColor{1, 0, 0}, "盘子中不存在该物品");
    return -1;
}

int Element::PutIn(int type, MoveQueue& queue) {
    int last = -1;
    for (int k = itemNum - 1; k >= 0 && last < 0; --k)
        if (itemArray[k] == type) last = k;
    if (last < 0 || CheckIsFull()) return -1;

    const int index = NextSlot(last);
    if (itemArray[index] != 0) {
        // Only the run of foods from the insertion slot up to the first free
        // slot moves, so a food is never written over another one even when
        // the run wraps past slot 5. Last food first: each leaves its slot
        // before the next one arrives there.
        int free = index;
        while (itemArray[free] != 0) free = NextSlot(free);
        for (int to = free; to != index; to = PreviousSlot(to)) {
            const int from = PreviousSlot(to);
            itemArray[to] = itemArray[from];
            itemArray[from] = 0;
            queue.EnqueueMove(MoveOperateData::Move(Ref(), from, Ref(), to));
        }
    }
    itemArray[index] = type;
    Count(type, 1);
    return index;
}

void Element::CheckOrder(MoveQueue& queue) {
    int i = 0;
    while (i < itemNum && itemArray[i] == 0) ++i; // the empty slots before the first food stay
    for (; i < itemNum - 1; ++i) {
        if (itemArray[i] != 0 || itemArray[i + 1] == 0) continue;
        itemArray[i] = itemArray[i + 1];
        itemArray[i + 1] = 0;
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
