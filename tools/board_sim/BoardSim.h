#pragma once
// BoardSim — one line of the board simulator: a board, a placement and the
// plates left in the ready area as JSON in; the queued records, the board
// afterwards and whether the revive screen opens as JSON out. Runs only the
// board model.
//
// In:  {"grid": {"x,y": [6 slots] | {"slots": [...], "isNew": bool,
//                 "double": {"isRow": bool, "half": 1|2}}},
//       "place": {"cell": [x, y], "slots": [...],
//                 "double": {"isRow": bool, "second": [...], "half": 1|2}},
//       "readyLeft": [[...] | {"slots": [...], "double": {"isRow": bool, "second": [...]}}]}
// Out: {"records": [["move", [x, y], from, [x, y], to] | ["destroy", [x, y], type]],
//       "grid": {"x,y": {"slots": [...], "isNew": bool}}, "revive": bool}
// A double half whose partner is not on the grid (what the revive prop
// leaves) stands as a plain plate. A line that cannot be read or played
// gives {"error": "..."}, and the next line is still answered. Placing marks every
// plate already on the board old, so a grid plate's "isNew" does not change
// the result.
#include <string>
#include <string_view>

namespace Proj_vemt {

class BoardSim {
public:
    static std::string RunLine(std::string_view line);
};

} // namespace Proj_vemt
