#pragma once
// PlaneData — the board's saved record under "PlaneManager". It holds
// nothing: the board is not saved, a level always starts on an empty board.
#include "data/json/Json.h"

#include <tuple>

namespace Proj_vemt {

struct PlaneData {
    static constexpr auto JsonFields() { return std::tuple{}; }
};

} // namespace Proj_vemt
