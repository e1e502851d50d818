#pragma once
// Helpers shared by the board model suites: boards written as cell -> slots,
// records written compactly, and a replay that plays queued records on a
// plain copy of the board the way the view will.
#include "game/board/PlaneBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Proj_vemt::test {

constexpr int A = 1001, B = 1002, C = 1003, D = 1004, E = 1005;

// A record by cells, as the view and the board simulator see it.
struct Rec {
    bool destroy = false;
    Cell from{};
    int fromIndex = -1;
    Cell to{};
    int toIndex = -1;
    int type = -1;
    friend bool operator==(const Rec&, const Rec&) = default;
};
inline Rec M(Cell from, int fromIndex, Cell to, int toIndex) { return {false, from, fromIndex, to, toIndex, -1}; }
inline Rec Gone(Cell plate, int type) { return {true, plate, -1, {}, -1, type}; }

inline std::ostream& operator<<(std::ostream& out, const Rec& r) {
    if (r.destroy) return out << "destroy(" << r.from.x << "," << r.from.y << " type " << r.type << ")";
    return out << "move(" << r.from.x << "," << r.from.y << ":" << r.fromIndex << " -> " << r.to.x << ","
               << r.to.y << ":" << r.toIndex << ")";
}

inline std::vector<Rec> Records(const MoveQueue& queue) {
    std::vector<Rec> records;
    for (const MoveOperateData& r : queue.Pending()) {
        if (r.operateType == OperateType::Destroy) records.push_back(Gone(r.DestroyPlane.pos, r.type));
        else records.push_back(M(r.fromObj.pos, r.fromIndex, r.toObj.pos, r.toIndex));
    }
    return records;
}

// Moves between two different plates only.
inline int CountHops(const std::vector<Rec>& records) {
    int hops = 0;
    for (const Rec& r : records)
        if (!r.destroy && !(r.from == r.to)) ++hops;
    return hops;
}

struct PlateAt {
    Cell cell;
    ElementItems items;
};

// Stands plates on a fresh board; every one counts as placed earlier.
inline void StandPlates(PlaneBoard& board, const std::vector<PlateAt>& plates) {
    for (const PlateAt& p : plates) {
        ElementPtr plate = Element::MakeSingle(p.items);
        plate->isNew = false;
        board.SetUpPlate(p.cell, plate);
    }
}

inline ElementItems ItemsAt(const PlaneBoard& board, Cell cell) {
    const Element* plate = board.GetElement(cell);
    return plate ? plate->itemArray : ElementItems{};
}

// Cell -> slots of every plate standing on the board.
using Snapshot = std::map<std::pair<int, int>, ElementItems>;

inline Snapshot Snap(const PlaneBoard& board) {
    Snapshot snap;
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y)
            if (const Element* plate = board.GetElement({x, y})) snap[{x, y}] = plate->itemArray;
    return snap;
}

inline std::map<int, int> FoodCounts(const Snapshot& snap) {
    std::map<int, int> counts;
    for (const auto& [cell, items] : snap)
        for (int food : items)
            if (food != 0) ++counts[food];
    return counts;
}

// Plays `records` on `start` (every plate of the placement standing already)
// and checks each one could be played: the food is there, its target slot is
// free, a removed plate holds six of its type (or nothing for type -1) and
// is never named again. Returns the board the replay ends with.
inline Snapshot Replay(Snapshot start, const MoveQueue& queue) {
    Snapshot board = std::move(start);
    for (const Rec& r : Records(queue)) {
        SCOPED_TRACE(::testing::Message() << r);
        const auto from = board.find({r.from.x, r.from.y});
        if (from == board.end()) {
            ADD_FAILURE() << "record names a plate that is not there";
            continue;
        }
        if (r.destroy) {
            const int held = static_cast<int>(std::count_if(from->second.begin(), from->second.end(),
                                                            [](int v) { return v != 0; }));
            const int ofType = static_cast<int>(std::count(from->second.begin(), from->second.end(), r.type));
            if (r.type >= 0) { EXPECT_EQ(ofType, Element::itemNum) << "a cleared plate holds six of its type"; }
            else EXPECT_EQ(held, 0) << "an emptied plate holds nothing";
            board.erase(from);
            continue;
        }
        const auto to = board.find({r.to.x, r.to.y});
        if (to == board.end()) {
            ADD_FAILURE() << "record names a plate that is not there";
            continue;
        }
        int& food = from->second[r.fromIndex];
        int& slot = to->second[r.toIndex];
        EXPECT_NE(food, 0) << "no food in the source slot";
        EXPECT_EQ(slot, 0) << "target slot is taken";
        const int moving = food;
        food = 0;
        slot = moving;
    }
    return board;
}

} // namespace Proj_vemt::test

namespace Proj_vemt::test {

// Places `plate` (the dragged half for a double) and checks what every
// placement must keep: replaying the records turns the old board into the
// new one, and foods are conserved per type except the six of each plate
// cleared with a type. Returns the revive flag.
inline bool PlaceAndCheck(PlaneBoard& board, Cell cell, const ElementPtr& plate) {
    Snapshot before = Snap(board);
    before[{cell.x, cell.y}] = plate->itemArray;
    if (plate->isDouble && plate->AdjacencyDic) {
        const Cell other = cell + plate->AdjacencyDic->pos;
        before[{other.x, other.y}] = plate->OtherHalf()->itemArray;
    }
    board.moveQueue.ClearMoveQueue();
    const bool revive = board.PutIn(cell, plate, true);

    const Snapshot after = Snap(board);
    EXPECT_EQ(Replay(before, board.moveQueue), after) << "replaying the records gives the new board";
    std::map<int, int> expected = FoodCounts(before);
    for (const Rec& r : Records(board.moveQueue))
        if (r.destroy && r.type >= 0) expected[r.type] -= Element::itemNum;
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(FoodCounts(after), expected) << "foods are conserved";
    return revive;
}

} // namespace Proj_vemt::test
