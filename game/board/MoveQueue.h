#pragma once
// MoveQueue — the board's first-in first-out queue of MoveOperateData. The
// model fills it at once during a placement; the view takes the records out
// one at a time and plays them.
#include "game/board/MoveOperateData.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Proj_vemt {

class MoveQueue {
public:
    // Room for the records of a long chain, so a placement allocates nothing.
    MoveQueue() { moveQueue.reserve(64); }

    void EnqueueMove(const MoveOperateData& record) { moveQueue.push_back(record); }
    // The oldest record; none when the queue is empty.
    std::optional<MoveOperateData> DequeueMove();
    // Drops every pending record (level start).
    void ClearMoveQueue() {
        moveQueue.clear();
        head = 0;
    }

    bool Empty() const { return head == moveQueue.size(); }
    std::size_t Count() const { return moveQueue.size() - head; }
    std::span<const MoveOperateData> Pending() const { return {moveQueue.data() + head, Count()}; }

private:
    // Records taken out stay behind `head` until the queue runs empty; then
    // the storage is used again from its start.
    std::vector<MoveOperateData> moveQueue;
    std::size_t head = 0;
};

} // namespace Proj_vemt
