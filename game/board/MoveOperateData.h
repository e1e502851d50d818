#pragma once
// MoveOperateData — one queued board animation: a food flying from a slot to
// a slot (also inside one plate), or a cleared plate being removed.
//
// The model names plates by PlateRef rather than by their scene component:
// `uid` stays the plate's for as long as it is on the board, and `pos` is
// its cell when the record was queued. The view keeps the uid -> component
// map; within one placement a cell never holds two different plates, so the
// cell alone also names the plate.
#include "game/board/Cell.h"

namespace Proj_vemt {

enum class OperateType { move = 0, Destroy = 1 };

struct PlateRef {
    int uid = 0;
    Cell pos{};

    friend bool operator==(const PlateRef&, const PlateRef&) = default;
};

struct MoveOperateData {
    // Destroy: the food type whose six cleared the plate; -1 for an emptied
    // plate, which counts toward no target.
    int type = -1;
    PlateRef fromObj{};
    PlateRef toObj{};
    int fromIndex = -1;
    int toIndex = -1;
    OperateType operateType = OperateType::move;
    PlateRef DestroyPlane{};

    static MoveOperateData Move(PlateRef from, int fromIndex, PlateRef to, int toIndex) {
        MoveOperateData record;
        record.fromObj = from;
        record.toObj = to;
        record.fromIndex = fromIndex;
        record.toIndex = toIndex;
        return record;
    }
    static MoveOperateData Remove(PlateRef plate, int type) {
        MoveOperateData record;
        record.operateType = OperateType::Destroy;
        record.DestroyPlane = plate;
        record.type = type >= 0 ? type : -1;
        return record;
    }

    friend bool operator==(const MoveOperateData&, const MoveOperateData&) = default;
};

} // namespace Proj_vemt
