#pragma once
// RankInfoData_Value — the scores of a rank list's computer entries: a chain
// steps away from a base score by a whole number of stars each time, drawn
// from gapMin..gapMax, or from a range fitted to the room left before a
// limit so that a clamped chain does not pile up on it.
//
// What always holds: a step moves by 0 or more stars toward `above`; a
// clamped score never passes the limit, an unclamped one never falls below
// 0. Scores are big integers in hundredths of a star; steps are drawn from
// RandomHelper's shared generator. No engine calls.
#include "data/numbers/BigInteger.h"

#include <stack>
#include <utility>

namespace Proj_vemt {

class RankInfoData_Value {
public:
    using Score = Framework::BigInteger;

    // A reversed range is read the right way round.
    RankInfoData_Value(int gapMin, int gapMax);

    // Pushes a chain of count scores from base (each a step from the one
    // before) onto the stack, the farthest from base on top, and returns the
    // stack. Scores stay numbers: the list makes their texts once it is sorted.
    std::stack<Score>& GetRomdomRankAIScore(std::stack<Score>& stack, int count, const Score& base, bool above,
                                            bool clamp, const Score& limit);
    // The next score of a chain: base plus (above) or minus a step of lo..hi stars.
    Score GetRomdomRankAIScore(const Score& base, bool above, int lo, int hi, bool clamp, const Score& limit);
    // The same with steps of gapMin..gapMax stars.
    Score GetRomdomRankAIScore(const Score& base, bool above, bool clamp, const Score& limit);

    // The step range of a clamped chain of count scores from base to limit:
    // small steps (0..gapMin) when the room is tight or wide enough for any,
    // gapMin..the stars per step that fit when that is more than gapMin.
    std::pair<int, int> FitGapRange(const Score& base, const Score& limit, int count) const;

    int gapMin;
    int gapMax;
    // The last step (after one step) or score (after a chain) made.
    Score lastValue;
};

} // namespace Proj_vemt
