#include "game/board/MoveQueue.h"

namespace Proj_vemt {

std::optional<MoveOperateData> MoveQueue::DequeueMove() {
    if (moveQueue.empty()) return std::nullopt;
    MoveOperateData record = moveQueue.front();
    moveQueue.pop_front();
    return record;
}

} // namespace Proj_vemt
