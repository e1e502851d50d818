/*
 * Checks the random helper on ranges, distinct draws, weighted picks, uniform picks and shuffling.
 * Exact results are compared where the input leaves no choice; elsewhere many draws are counted
 * and held against the expected share with a tolerance. The fixture seeds the generator with a
 * fixed value before each test and gathers log lines, since rejected input is reported through the
 * log as well as by an empty result.
 */
#include "framework/random/RandomHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace Framework;

namespace {

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed keeps the counted draws repeatable, so the tolerances below do not fail by
        // chance from one run to the next.
        RandomHelper::Seed(12345);
        CLog::SetIsShowLog(true);
        Kelvo::Log::SetEcho(false);
        listener_ = Kelvo::Log::AddListener([this](Kelvo::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        Kelvo::Log::RemoveListener(listener_);
        Kelvo::Log::SetEcho(true);
    }
    // Looks for a fragment anywhere in the lines gathered since the test began, so the prefix and
    // colour marks need not be spelled out.
    bool Logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> lines;

private:
    int listener_ = 0;
};

RandomObject W(int weight) {
    RandomObject o;
    o.Weight = weight;
    return o;
}

TEST_F(RandomHelperTest, RangesAndPercent) {
    struct Case {
        int minimum, maximum;
    };
    // Both bounds can be drawn: -5 to 5 has 5 - (-5) + 1 = 11 values, and 400 draws make it
    // practically certain that each turns up. Equal bounds leave a single value.
    for (auto c : {Case{3, 3}, Case{0, 1}, Case{-5, 5}}) {
        SCOPED_TRACE(c.minimum);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(RandomHelper::Random(c.minimum, c.maximum));
        EXPECT_EQ(*seen.begin(), c.minimum);
        EXPECT_EQ(*seen.rbegin(), c.maximum);
        EXPECT_EQ(static_cast<int>(seen.size()), c.maximum - c.minimum + 1);
    }
    EXPECT_THROW(RandomHelper::Random(2, 1), std::out_of_range);
    EXPECT_EQ(RandomHelper::Random(std::vector<int>{7}), 7);
    for (int i = 0; i < 100; ++i) {
        // The first two entries bound the result, so 100 must never come up. A list of one entry,
        // as above, yields that entry.
        int v = RandomHelper::Random(std::vector<int>{4, 6, 100});
        EXPECT_TRUE(v >= 4 && v <= 6);
        EXPECT_FALSE(RandomHelper::RandomPercent(0));
        EXPECT_TRUE(RandomHelper::RandomPercent(100));
    }
}

TEST_F(RandomHelperTest, DistinctDraws) {
    // The upper bound is excluded here, unlike in Random: three distinct values from 0 up to 3 can
    // only be 0, 1 and 2 in some order.
    auto permutation = RandomHelper::Randoms(3, 0, 3);
    ASSERT_TRUE(permutation);
    std::vector<int> sorted = *permutation;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));

    // Four distinct values cannot come from a range of three, so there is no result and the log
    // names both numbers.
    EXPECT_EQ(RandomHelper::Randoms(4, 0, 3), std::nullopt);
    EXPECT_TRUE(Logged("[GFDefault:] </color>随机次数[4]大于区间值[3]"));
    // The reversed range is what gets reported, although the count is negative too.
    EXPECT_EQ(RandomHelper::Randoms(-3, 5, 2), std::nullopt);
    EXPECT_TRUE(Logged("随机区间值错误[2]小于[5]"));
    // Asking for none is valid and gives an empty list, distinct from the missing result of a
    // rejected call.
    EXPECT_EQ(RandomHelper::Randoms(0, 5, 9), std::vector<int>{});

    // A wide range costs no memory and still gives distinct values.
    auto wide = RandomHelper::Randoms(1000, 0, 2147483647);
    ASSERT_TRUE(wide);
    EXPECT_EQ(std::set<int>(wide->begin(), wide->end()).size(), 1000u);
}

TEST_F(RandomHelperTest, SingleWeightedPick) {
    struct Case {
        std::vector<int> weights;
        int expectedIndex;
    };
    // With weights 0, 0, 5 only the last can be picked; when all weights are 0 the first entry is
    // returned; a single entry is always itself.
    const Case cases[] = {{{0, 0, 5}, 2}, {{0, 0, 0}, 0}, {{7}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedIndex);
        std::vector<RandomObject> list;
        for (int w : c.weights) list.push_back(W(w));
        // Compares addresses, so the pick must point into the caller's list and not to a copy.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomHelper::GetRandomWeight(list), &list[c.expectedIndex]);
    }
    std::vector<RandomObject> oneThree{W(1), W(3)};
    int second = 0;
    // The comparison adds 1 whenever the second entry wins. Its share is 3 / (1 + 3) = 0.75, and
    // over 40000 draws the standard deviation is about 0.002, well inside the tolerance of 0.01.
    for (int i = 0; i < 40000; ++i) second += RandomHelper::GetRandomWeight(oneThree) == &oneThree[1];
    EXPECT_NEAR(second / 40000.0, 0.75, 0.01);

    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(RandomHelper::GetRandomWeight<RandomObject>(nullptr), nullptr);
    EXPECT_TRUE(Logged("权重随机集合不能为空"));
}

TEST_F(RandomHelperTest, MultiWeightedPick) {
    std::vector<std::shared_ptr<AdvertEntity>> list;
    for (int i = 0; i < 4; ++i) {
        auto e = std::make_shared<AdvertEntity>();
        // Weights run 0, 10, 20, 30, so the list includes an entry that has no weight at all.
        e->Weight = i * 10;
        e->index = i;
        list.push_back(e);
    }
    // The count must lie between 1 and the size of the list; 0 and 5 both give no result for four
    // entries.
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 0), std::nullopt);
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 5), std::nullopt);
    EXPECT_EQ(RandomHelper::GetRandomWeight<RandomObject>(nullptr, 1), std::nullopt);
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 4), list); // the whole list, order kept
    auto two = RandomHelper::GetRandomWeight(list, 2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    // Shared pointers compare by address, so this proves that the same entry was not drawn twice.
    EXPECT_NE((*two)[0], (*two)[1]);
}

TEST_F(RandomHelperTest, RandomGetNum) {
    std::vector<int> list{1, 2, 3, 4, 5};
    auto copy = list;
    // Asking for 10 of 5 entries is cut down to all five instead of failing.
    auto drawn = RandomHelper::RandomGetNum(copy, 10, true);
    EXPECT_EQ(copy, list); // worked on a copy
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, list); // every entry once

    // Without the copy the list itself is reordered, and the drawn entries end up in its last two
    // places. The entries are distinct, so counting by value is enough to tell drawn from kept.
    auto two = RandomHelper::RandomGetNum(list, 2, false);
    EXPECT_EQ(two.size(), 2u);
    // The first three positions hold the entries not drawn.
    std::vector<int> rest(list.begin(), list.begin() + 3);
    for (int v : two) EXPECT_EQ(std::count(rest.begin(), rest.end(), v), 0);
}

enum class Suit { Hearts, Spades, Clubs };

TEST_F(RandomHelperTest, UniformPicks) {
    std::map<Suit, int> counts;
    constexpr std::array<Suit, 3> suits{Suit::Hearts, Suit::Spades, Suit::Clubs};
    for (int i = 0; i < 300; ++i) ++counts[RandomHelper::RandomEnum(suits)];
    EXPECT_EQ(counts.size(), 3u);
    // An empty list has nothing to return, so it throws instead of giving a default value.
    EXPECT_THROW(RandomHelper::Random(std::vector<int>{}), std::out_of_range);
    std::vector<std::string> words{"a", "b"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(RandomHelper::Random(words));
    EXPECT_EQ(seen.size(), 2u);
}

// Mended: the shuffle never moved a two-entry list and was not uniform.
TEST_F(RandomHelperTest, ShuffleIsUniform) {
    struct Case {
        std::vector<int> list;
        int permutations;
    };
    const Case cases[] = {{{1, 2}, 2}, {{1, 2, 3}, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permutations);
        std::map<std::vector<int>, int> seen;
        constexpr int kRuns = 60000;
        for (int i = 0; i < kRuns; ++i) {
            // Each run starts again from the same order; shuffling the previous result would blur
            // any bias towards particular positions.
            auto list = c.list;
            RandomHelper::Shuffle(list);
            ++seen[list];
        }
        ASSERT_EQ(static_cast<int>(seen.size()), c.permutations);
        // Two entries have 2 orders, expected 30000 times each within 1500; three have 6, expected
        // 10000 times each within 500.
        for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / c.permutations, kRuns / c.permutations * 0.05);
    }
    // Lists with nothing to swap must pass through without an out-of-range access or a change.
    std::vector<int> empty, one{1};
    RandomHelper::Shuffle(empty);
    RandomHelper::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{1});
}

} // namespace
