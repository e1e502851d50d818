/*
 * Answers a cell's occupancy by asking the board in use; without one, false.
 */
#include "game/boardview/PlaneEntity.h"

#include "game/boardview/PlaneControl.h"

namespace Proj_vemt {

bool PlaneEntity::IsFull() const {
    const PlaneControl* control = PlaneControl::Instance();
    return control && control->board.IsFull(pos);
}

} // namespace Proj_vemt
