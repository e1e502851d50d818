// The weight of a stack entry: how many of its values equal the top one.
#include "game/config/RandomStackData.h"

#include <gtest/gtest.h>

using Proj_vemt::RandomStackData;

namespace {

// Checks that RandomStackData, built from a stack and a starting weight, knows its top value at
// once but counts its weight only when UpdateW runs. Pushed adds the values left to right, so the
// last one listed ends on top and each expected `topFirst` is the list reversed. The stack stays
// the source: a test changes it and calls UpdateW again to bring the other fields up to date.
std::stack<int> Pushed(std::initializer_list<int> values) {
    std::stack<int> stack;
    for (int value : values) stack.push(value);
    return stack;
}

TEST(RandomStackData, WeightCountsTheEntriesEqualToTheTop) {
    struct Case {
        const char* name;
        std::initializer_list<int> pushed;
        std::vector<int> topFirst;
        int top, weight;
    };
    const Case cases[] = {
        {"empty", {}, {}, 0, 0},
        {"one", {5}, {5}, 5, 1},
        {"a run on top", {1, 2, 2}, {2, 2, 1}, 2, 2},
        {"equal values apart count too", {2, 1, 2}, {2, 1, 2}, 2, 2},
        {"the top alone", {2, 2, 1}, {1, 2, 2}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomStackData data(Pushed(c.pushed), 9);
        EXPECT_EQ(data.Weight, 9) << "the given weight until UpdateW";
        EXPECT_EQ(data.topValue, c.top);
        data.UpdateW();
        EXPECT_EQ(data.stackValues, c.topFirst);
        EXPECT_EQ(data.topValue, c.top);
        EXPECT_EQ(data.Weight, c.weight);
        EXPECT_EQ(data.Value.size(), c.topFirst.size()) << "the stack itself is kept";
    }
}

TEST(RandomStackData, UpdateWFollowsTheStackAsItChanges) {
    RandomStackData data(Pushed({3, 3}), 1);
    data.UpdateW();
    EXPECT_EQ(data.Weight, 2);
    data.Value.push(4);
    data.UpdateW();
    EXPECT_EQ(data.topValue, 4);
    EXPECT_EQ(data.Weight, 1);
    while (!data.Value.empty()) data.Value.pop();
    // With nothing left, UpdateW must not read top(), which is undefined on an empty std::stack.
    data.UpdateW();
    EXPECT_EQ(data.Weight, 0);
    EXPECT_TRUE(data.stackValues.empty());
}

} // namespace
