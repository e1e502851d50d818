// The computer entries' scores: one step's bounds and what it remembers,
// and chains below and above a base, free and clamped toward a limit.
#include "game/features/rank/RankInfoData_Value.h"

#include "framework/random/RandomHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Proj_vemt;
using Framework::BigInteger;

namespace {

// Takes the stack by value, so the caller's stack keeps its entries. The result runs from the top
// down, which puts the last pushed score first.
std::vector<long long> Drain(std::stack<BigInteger> stack) {
    std::vector<long long> top_first;
    for (; !stack.empty(); stack.pop()) top_first.push_back(std::stoll(stack.top().ToString()));
    return top_first;
}

// Equal bounds take the chance out of the step, and one star is worth 100 points: 500 up two stars
// is 700, or 600 when clamped there. In the last case the step up gives 600, yet the limit of 300
// wins although it lies below the base.
TEST(RankInfoData_ValueTest, OneStepMovesByWholeStarsAndStopsAtTheLimitOrAtZero) {
    struct Case {
        const char* name;
        long long base;
        bool above;
        int stars; // lo = hi
        bool clamp;
        long long limit, next;
    } cases[] = {
        {"up", 500, true, 2, false, 0, 700},
        {"down", 500, false, 3, false, 0, 200},
        {"down past zero", 500, false, 7, false, 0, 0},
        {"up to the limit", 500, true, 2, true, 600, 600},
        {"down to the limit", 500, false, 1, true, 450, 450},
        {"a limit behind base wins", 500, true, 1, true, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankInfoData_Value value(1, 3);
        EXPECT_EQ(value.GetRomdomRankAIScore(BigInteger(c.base), c.above, c.stars, c.stars, c.clamp, BigInteger(c.limit)),
                  BigInteger(c.next));
        // Neither the clamp nor the floor at zero shortens the remembered step: seven stars down
        // from 500 give a score of 0 but leave 700 here.
        EXPECT_EQ(value.lastValue, BigInteger(100LL * c.stars)); // the step, not the score
    }
}

TEST(RankInfoData_ValueTest, StepsOfTheSettingsStayInsideTheirRangeReversedOrNot) {
    Framework::RandomHelper::Seed(7);
    // The second pair is given high to low; the constructor has to order it, as the two checks on
    // the gaps show.
    for (const auto& [lo, hi] : {std::pair{1, 3}, std::pair{3, 1}}) {
        RankInfoData_Value value(lo, hi);
        EXPECT_EQ(value.gapMin, 1);
        EXPECT_EQ(value.gapMax, 3);
        for (int i = 0; i < 200; ++i) {
            // Without star bounds in the call, the step comes from the gaps set at construction:
            // one to three stars on 10000 give 10100 to 10300.
            const BigInteger next = value.GetRomdomRankAIScore(BigInteger(10'000), true, false, BigInteger(0));
            ASSERT_GE(next, BigInteger(10'100));
            ASSERT_LE(next, BigInteger(10'300));
        }
    }
}

TEST(RankInfoData_ValueTest, AChainPushesItsScoresFarthestOnTop) {
    RankInfoData_Value fixed(2, 2);
    std::stack<BigInteger> stack;
    // A chain of zero entries pushes nothing.
    EXPECT_TRUE(Drain(fixed.GetRomdomRankAIScore(stack, 0, BigInteger(1000), false, false, BigInteger(0))).empty());
    // Each score starts from the one before it, so two-star steps below 1000 push 800, 600, 400
    // and then 200, which ends on top.
    fixed.GetRomdomRankAIScore(stack, 4, BigInteger(1000), false, false, BigInteger(0));
    EXPECT_EQ(Drain(stack), (std::vector<long long>{200, 400, 600, 800}));
    EXPECT_EQ(fixed.lastValue, BigInteger(200)); // the chain's last score
    // The -1 marks the border between the two chains: the second pushes 300 and 500 above it, and
    // the four older scores must stay untouched below.
    stack.push(BigInteger(-1));                  // a chain goes on top of what the stack holds
    fixed.GetRomdomRankAIScore(stack, 2, BigInteger(100), true, false, BigInteger(0));
    EXPECT_EQ(Drain(stack), (std::vector<long long>{500, 300, -1, 200, 400, 600, 800}));
}

TEST(RankInfoData_ValueTest, AClampedChainNeverPassesItsLimitAndNeverTurnsBack) {
    Framework::RandomHelper::Seed(3);
    RankInfoData_Value value(1, 3);
    struct Case {
        long long base, limit;
        int count;
        bool above;
    } cases[] = {{1000, 1500, 10, true}, {1000, 20'000, 6, true}, {5000, 4700, 8, false}, {5000, 0, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " -> " + std::to_string(c.limit));
        for (int run = 0; run < 50; ++run) {
            std::stack<BigInteger> stack;
            const std::vector<long long> scores =
                Drain(value.GetRomdomRankAIScore(stack, c.count, BigInteger(c.base), c.above, true, BigInteger(c.limit)));
            // Reaching the limit must not cut the chain short; the full count is still pushed, so
            // scores may repeat.
            ASSERT_EQ(static_cast<int>(scores.size()), c.count);
            long long before = c.base;
            // Walking the drained list backwards restores the order of pushing, and each score is
            // compared with the one before it, the first with the base. Equal neighbours pass.
            for (auto it = scores.rbegin(); it != scores.rend(); before = *it++) {
                if (c.above) { ASSERT_TRUE(*it >= before && *it <= c.limit) << *it; }
                else ASSERT_TRUE(*it <= before && *it >= c.limit) << *it;
            }
        }
    }
}

} // namespace
