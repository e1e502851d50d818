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
    static constexpr int kRows = 5;
    static constexpr std::size_t kCells = kRows * kColumns;

    // The cell's place in row order, 0 to kCells - 1.
    static constexpr std::size_t Index(Cell cell) { return static_cast<std::size_t>(cell.x * kColumns + cell.y); }

    constexpr void Add(Cell cell) { bits |= Bit(cell); }
    constexpr void Remove(Cell cell) { bits &= ~Bit(cell); }
    constexpr bool Contains(Cell cell) const { return (bits & Bit(cell)) != 0; }
    // The same by a cell's Index, for walks that keep indices.
    constexpr void Add(std::size_t index) { bits |= 1u << index; }
    constexpr bool Contains(std::size_t index) const { return ((bits >> index) & 1u) != 0; }
    constexpr void clear() { bits = 0; }
    constexpr bool Empty() const { return bits == 0; }
    constexpr bool HasEveryCell() const { return bits == kBoard; }

    // The cells orthogonally next to a cell of the set (its own cells only
    // when they lie next to one another).
    constexpr CellSet Neighbours() const {
        constexpr std::uint32_t kFirstColumn = 0x11111u; // y == 0 in every row
        constexpr std::uint32_t kLastColumn = kFirstColumn << (kColumns - 1);
        const std::uint32_t rows = (bits >> kColumns) | (bits << kColumns);
        const std::uint32_t columns = ((bits & ~kFirstColumn) >> 1) | ((bits & ~kLastColumn) << 1);
        return CellSet((rows | columns) & kBoard);
    }
    friend constexpr CellSet operator|(CellSet a, CellSet b) { return CellSet(a.bits | b.bits); }
    friend constexpr CellSet operator&(CellSet a, CellSet b) { return CellSet(a.bits & b.bits); }

    constexpr CellSet() = default;

private:
    static constexpr std::uint32_t kBoard = (1u << kCells) - 1;

    constexpr explicit CellSet(std::uint32_t bits) : bits(bits) {}
    static constexpr std::uint32_t Bit(Cell cell) { return 1u << Index(cell); }

    std::uint32_t bits = 0;
};

} // namespace Proj_vemt
