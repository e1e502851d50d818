// The bit steps of CellSet against cell arithmetic: a row's last cell and the
// next row's first lie side by side in the bits but not on the board.
#include "game/board/CellSet.h"
#include "game/board/PlaneBoard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace Proj_vemt::test {
namespace {

std::vector<Cell> AllCells() {
    std::vector<Cell> cells;
    for (int x = 0; x < PlaneBoard::row; ++x)
        for (int y = 0; y < PlaneBoard::column; ++y) cells.push_back({x, y});
    return cells;
}

bool Beside(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

TEST(CellSet, NeighboursAreTheCellsOneStepAwayOnTheBoard) {
    const std::vector<std::vector<Cell>> sets{
        {{0, 0}}, {{1, 3}}, {{2, 0}}, {{4, 3}}, {{2, 1}, {2, 2}}, {{0, 3}, {1, 0}}, {{3, 3}, {4, 0}}};
    for (const std::vector<Cell>& members : sets) {
        CellSet set;
        for (Cell cell : members) set.Add(cell);
        const CellSet neighbours = set.Neighbours();
        for (Cell cell : AllCells()) {
            bool expected = false;
            for (Cell member : members) expected = expected || Beside(cell, member);
            EXPECT_EQ(neighbours.Contains(cell), expected)
                << "cell " << cell.x << "," << cell.y << " beside a set of " << members.size()
                << " from " << members.front().x << "," << members.front().y;
        }
    }
}

TEST(CellSet, HasEveryCellOnlyWhenTheBoardIsFull) {
    CellSet set;
    for (Cell cell : AllCells()) {
        EXPECT_FALSE(set.HasEveryCell());
        set.Add(cell);
    }
    EXPECT_TRUE(set.HasEveryCell());
    set.Remove({4, 3});
    EXPECT_FALSE(set.HasEveryCell());
}

} // namespace
} // namespace Proj_vemt::test
