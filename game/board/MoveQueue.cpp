/*
 * Takes records out by advancing an index, so the remaining ones are never shifted.
 */
#include "game/board/MoveQueue.h"

namespace Proj_vemt {

std::optional<MoveOperateData> MoveQueue::DequeueMove() {
    if (Empty()) return std::nullopt;
    const MoveOperateData record = moveQueue[head++];
    if (Empty()) ClearMoveQueue();
    return record;
}

} // namespace Proj_vemt
