#pragma once
// RankClimb — the places a newly passed level lifts the player in the level
// rank list, and the rank the shown climb starts from.
//
// What always holds: the climb starts from the rank the player held (the
// bottom of the list when none is held yet), ends at 1 or below, and the
// places shown are exactly the places between the two. A drawn rise that
// would pass the top stops at rank 1; at rank 1 there is nothing to climb.
namespace Proj_vemt {

struct RankClimb {
    int lastRank = 0; // where the shown climb starts
    int curRank = 0;  // where it ends (the rank now held)
    int Rise() const { return lastRank - curRank; }

    // heldRank 0 means none held yet: the climb starts from bottomRank.
    // Without a new level the rank stays and nothing is climbed.
    static RankClimb ApplyRankUp(int heldRank, bool isLevelUp, int drawnRise, int bottomRank);
};

} // namespace Proj_vemt
