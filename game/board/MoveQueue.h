#pragma once
// MoveQueue — the board's first-in first-out queue of MoveOperateData. The
// model fills it at once during a placement; the view takes the records out
// one at a time and plays them.
#include "game/board/MoveOperateData.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace Proj_vemt {

class MoveQueue {
public:
    void EnqueueMove(const MoveOperateData& record) { moveQueue.push_back(record); }
    // The oldest record; none when the queue is empty.
    std::optional<MoveOperateData> DequeueMove();
    // Drops every pending record (level start).
    void ClearMoveQueue() { moveQueue.clear(); }

    bool Empty() const { return moveQueue.empty(); }
    std::size_t Count() const { return moveQueue.size(); }
    const std::deque<MoveOperateData>& Pending() const { return moveQueue; }

private:
    std::deque<MoveOperateData> moveQueue;
};

} // namespace Proj_vemt
