#pragma once
// Element — a plate's model: six food slots and the rules for putting a food
// in, taking one out, closing gaps and clearing. Every slot change the player
// must see is queued as a MoveOperateData record; nothing here draws.
//
// A double plate is two Elements linked by NearElement. Both halves live in
// one allocation (see MakeDouble), so holding either half keeps its partner
// alive and the link never dangles.
#include "game/board/Cell.h"
#include "game/board/MoveOperateData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Proj_vemt {

class Element;
class MoveQueue;
class PlaneBoard;

using ElementPtr = std::shared_ptr<Element>;
// Slot contents, slot 0 first: a food type id, or 0 for an empty slot.
using ElementItems = std::array<int, 6>;

// The link from one half of a double plate to the other.
struct NearElement {
    Element* nearElement = nullptr;
    // Offset from this half's cell to the other half's cell.
    Cell pos{};
};

class Element {
public:
    static constexpr int itemNum = 6;

    // ---- state -------------------------------------------------------------
    int typeNum = 3;          // distinct food types; kept with the counts below
    ElementItems itemArray{};
    bool canMove = true;      // waits in the ready area
    bool isNew = true;        // steers the choice of the receiving plate
    std::optional<NearElement> AdjacencyDic;
    bool isDouble = false;
    bool isRow = false;       // double: halves side by side in one row
    Cell pos{};               // board cell once placed
    int uid = 0;              // given by the board when placed; names the plate in records

    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // ---- making plates -----------------------------------------------------
    static ElementPtr MakeSingle(const ElementItems& items);
    // The second half lies one column left of the first in a row double, one
    // row above it in a column double.
    static std::pair<ElementPtr, ElementPtr> MakeDouble(const ElementItems& first,
                                                        const ElementItems& second, bool isRow);
    // For a plate not on the board: a board indexes a standing plate's
    // food types when it stands, and after that only food steps change them.
    void SetItems(const ElementItems& items);

    // ---- content -----------------------------------------------------------
    // Inline: the transfer chain asks these far more often than a food moves.
    bool CheckIsFull() const { return foodTotal == itemNum; }
    int GetNumByType(int type) const {
        if (type == 0) return itemNum - foodTotal; // the empty slots
        for (int k = 0; k < foodKinds; ++k)
            if (kindTypes[k] == type) return kindCounts[k];
        return 0;
    }
    int GetItemNum() const { return foodTotal; }
    // The types held, in no particular order.
    std::span<const int> Kinds() const { return {kindTypes.data(), static_cast<std::size_t>(foodKinds)}; }
    // The type of a plate holding one type only; 0 for any other plate.
    int SoleType() const { return foodKinds == 1 ? kindTypes[0] : 0; }
    // The most foods of one type other than `type`; 0 when there is none.
    int MostOfAnotherType(int type) const {
        int most = 0;
        for (int k = 0; k < foodKinds; ++k)
            if (kindTypes[k] != type) most = std::max(most, kindCounts[k]);
        return most;
    }
    // Distinct food types in slot order of first appearance; empty for a plate
    // without food.
    std::vector<int> GetTypeList() const;
    // The same, held in place: the transfer chain takes it many times per
    // placement. A copy, so it stays as it was while the plate changes.
    struct TypeList {
        ElementItems types{};
        int count = 0;
        const int* begin() const { return types.data(); }
        const int* end() const { return types.data() + count; }
    };
    TypeList Types() const;

    // ---- slots (each returns the slot used, or -1) --------------------------
    // Empties the last slot holding `type`.
    int PutOut(int type);
    // Puts a food of a type the plate already holds right after its last one,
    // moving the foods in the way one slot on (wrapping from slot 5 to 0).
    int PutIn(int type, MoveQueue& queue);
    // Closes gaps behind the first food; empty slots before it stay.
    // Inline: mostly nothing moves, which one bit step tells.
    void CheckOrder(MoveQueue& queue) {
        if (filledSlots == 0) return;
        // Nothing moves unless an empty slot past the first food has a
        // food right after it.
        if (((~filledSlots & (filledSlots >> 1)) >> std::countr_zero(filledSlots)) != 0) CloseGaps(queue);
    }

    // ---- clearing ----------------------------------------------------------
    // Inline: every food step asks both, and mostly nothing clears.
    // Clears a plate left without food (type -1). True when it cleared.
    bool CheckSelfClean(PlaneBoard& board) {
        if (GetItemNum() != 0) return false;
        Clean(-1, board);
        return true;
    }
    // Clears a plate holding six of `type`. True when it cleared. Only six
    // of one type clears; a plate without `type` is not cleared.
    bool CheckCanClean(int type, PlaneBoard& board) {
        if (GetNumByType(type) != itemNum) return false;
        Clean(type, board);
        return true;
    }
    // Leaves the board at once and queues the removal. A surviving other
    // half becomes a plain plate (the same rule as Destroy).
    void Clean(int type, PlaneBoard& board);
    // Leaves the board without a record and without counting (reset, revive).
    // A surviving other half becomes a plain plate.
    void Destroy(PlaneBoard& board);

    // ---- double plates -----------------------------------------------------
    Element* OtherHalf() const { return AdjacencyDic ? AdjacencyDic->nearElement : nullptr; }
    // Both halves become plain plates.
    void BreakLink();

    PlateRef Ref() const { return {uid, pos}; }

private:
    // Foods per type, kept as the slots change: the transfer chain asks for
    // counts far more often than a food moves between plates.
    void Count(int type, int change);
    // The last slot holding `type`, or -1.
    int LastSlotOf(int type) const {
        int k = itemNum - 1;
        while (k >= 0 && itemArray[k] != type) --k;
        return k;
    }
    void CloseGaps(MoveQueue& queue);
    void Fill(int slot) { filledSlots |= 1u << slot; }
    void Empty(int slot) { filledSlots &= ~(1u << slot); }

    std::array<int, itemNum> kindTypes{};
    std::array<int, itemNum> kindCounts{};
    int foodKinds = 0;
    int foodTotal = 0;
    unsigned filledSlots = 0; // a bit per slot holding a food
};

} // namespace Proj_vemt
