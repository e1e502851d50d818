#pragma once
// CellSet — a set of board cells, a bit per cell. While one evaluation
// gathers plates no plate moves or leaves, so the cells of the plates it
// gathered stand for the plates, and a lookup is one bit test.
#include "game/board/Cell.h"

#include <cstddef>
#include <cstdint>

namespace Proj_vemt {

class CellSet {
public:
    // The board's size; every cell added lies on the board.
    static constexpr int kColumns = 4;
    static constexpr std::size_t kCells = 5 * kColumns;

    // The cell's place in row order, 0 to kCells - 1.
    static constexpr std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell.x * kColumns + cell.y); }

    void Add(Cell cell) { bits |= Bit(cell); }
    bool Contains(Cell cell) const { return (bits & Bit(cell)) != 0; }
    void clear() { bits = 0; }

private:
    static std::uint32_t Bit(Cell cell) { return 1u << Index(cell); }

    std::uint32_t bits = 0;
};

} // namespace Proj_vemt
