/*
 * Works out where a climb starts and ends from its arguments alone, keeping no state.
 */
#include "game/features/rank/RankClimb.h"

#include <algorithm>

namespace Proj_vemt {

RankClimb RankClimb::ApplyRankUp(int heldRank, bool isLevelUp, int drawnRise, int bottomRank) {
    const int held = heldRank > 0 ? heldRank : std::max(bottomRank, 1);
    RankClimb climb{held, held};
    if (!isLevelUp) return climb;
    // From rank 3 a drawn rise of 5 gives max(1, -2) = 1; a negative rise counts as 0.
    climb.curRank = std::max(1, held - std::max(drawnRise, 0));
    return climb;
}

} // namespace Proj_vemt
