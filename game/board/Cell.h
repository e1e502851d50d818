#pragma once
// Cell — one board cell: x is the row (0 to 4), y the column (0 to 3). Also
// used for the offset between the two halves of a double plate.
#include <array>

namespace Proj_vemt {

struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
};

// The two neighbour orders of the board; operations that visit neighbours
// name the one they use, and the transfer's tie-breaks depend on it.
// Up, down, left, right: top-up, group evaluation and flood.
inline constexpr std::array<Cell, 4> kFloodOrder{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// Up, down, right, left: the path map toward a receiving plate.
inline constexpr std::array<Cell, 4> kPathOrder{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

} // namespace Proj_vemt
