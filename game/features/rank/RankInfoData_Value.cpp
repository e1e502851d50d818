/*
 * Builds chains of scores that move away from a base in whole stars. The chain method settles the
 * step range once, then feeds each score back in as the base of the next step and pushes it onto
 * the caller's stack. The chain and the single step both write lastValue, so its meaning depends
 * on which ran last.
 */
#include "game/features/rank/RankInfoData_Value.h"

#include "framework/random/RandomHelper.h"

#include <algorithm>
#include <string>

namespace Proj_vemt {

using Framework::BigInteger;

namespace {

constexpr int StarScore = 100;

BigInteger Abs(const BigInteger& value) { return value < BigInteger(0) ? -value : value; }

} // namespace

// Inside the initialisers both names mean the parameters, so 7 and 3 are stored as 3 and 7
// whichever member is set first.
RankInfoData_Value::RankInfoData_Value(int gapMin, int gapMax)
    : gapMin(std::min(gapMin, gapMax)), gapMax(std::max(gapMin, gapMax)) {}

std::stack<RankInfoData_Value::Score>& RankInfoData_Value::GetRomdomRankAIScore(std::stack<Score>& stack, int count,
                                                                                const Score& base, bool above,
                                                                                bool clamp, const Score& limit) {
    if (count <= 0) return stack;
    const auto [lo, hi] = clamp ? FitGapRange(base, limit, count) : std::pair{gapMin, gapMax};
    lastValue = base;
    for (int k = 0; k < count; ++k) {
        const Score next = GetRomdomRankAIScore(lastValue, above, lo, hi, clamp, limit);
        // The single step has just left its step size in lastValue; putting the score back is what
        // makes the next round continue from it.
        lastValue = next;
        stack.push(next);
    }
    return stack;
}

RankInfoData_Value::Score RankInfoData_Value::GetRomdomRankAIScore(const Score& base, bool above, int lo, int hi,
                                                                   bool clamp, const Score& limit) {
    // Widened before the multiplication, so that a large number of stars does not overflow an int.
    const BigInteger step(static_cast<long long>(Framework::RandomHelper::Random(std::min(lo, hi), std::max(lo, hi))) *
                          StarScore);
    // base may be lastValue itself (a chain steps from it): read it before it changes.
    const BigInteger next = above ? base + step : base - step;
    lastValue = step;
    // Going down from 1000 by 5 stars gives 500, which a limit of 700 raises to 700. The floor of
    // 0 below applies to unclamped scores only.
    if (clamp) return above ? std::min(next, limit) : std::max(next, limit);
    return next > BigInteger(0) ? next : BigInteger(0);
}

RankInfoData_Value::Score RankInfoData_Value::GetRomdomRankAIScore(const Score& base, bool above, bool clamp,
                                                                   const Score& limit) {
    return GetRomdomRankAIScore(base, above, gapMin, gapMax, clamp, limit);
}

std::pair<int, int> RankInfoData_Value::FitGapRange(const Score& base, const Score& limit, int count) const {
    if (count <= 0) return {gapMin, gapMax};
    // Taken without its sign, so the same sum serves chains that climb and chains that fall.
    const BigInteger gap = Abs(base - limit);
    if (gap >= BigInteger(static_cast<long long>(count) * StarScore)) return {0, gapMin};
    // Whole stars per step that still fit between base and limit.
    const long long steps = std::max(count - 1, 1);
    const BigInteger perStep = gap / BigInteger(steps * StarScore);
    // Compared as big integers first, so only a value of at most gapMax is ever parsed and stoll
    // cannot go out of range.
    const long long fit = perStep > BigInteger(gapMax) ? gapMax : std::stoll(perStep.ToString());
    if (fit >= gapMax) return {gapMin, gapMax};
    if (gapMin < fit) return {gapMin, static_cast<int>(fit)};
    return {0, gapMin};
}

} // namespace Proj_vemt
