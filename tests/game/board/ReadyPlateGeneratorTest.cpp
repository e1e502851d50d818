// Ready-area fills: the fixed level-1 plates, plate contents drawn from a
// rule, and the double plate in the middle every other fill at most.
#include "game/board/ReadyPlateGenerator.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Proj_vemt {
namespace {

// The lists are the food types, the weights for 1 to 4 foods on a plate, and the weights for 1 to
// 3 types on it. The last value is the chance in percent of a double in a fill that does not
// follow a fill with one.
ReadyPlateRule Rule(int pr) { return {{1001, 1002, 1003, 1004}, {10, 40, 40, 10}, {60, 40, 20}, pr}; }

// The rule asks for a double with chance 100, yet none appears: on level 1 the rule is not
// consulted. Repeating the fill shows that the plates do not change from one to the next.
TEST(ReadyPlateGenerator, LevelOneOffersTheFixedPlates) {
    SeededRandom random(7);
    ReadyPlateGenerator generator(random);
    for (int fill = 0; fill < 3; ++fill) {
        generator.RefreshReady(1, Rule(100));
        ASSERT_EQ(generator.ReadyElement.size(), 3u);
        EXPECT_EQ(generator.ReadyElement[0]->itemArray, (ElementItems{1001, 1001, 1001, 1002, 1002, 0}));
        EXPECT_EQ(generator.ReadyElement[1]->itemArray, (ElementItems{1001, 1001, 1002, 0, 0, 0}));
        EXPECT_EQ(generator.ReadyElement[2]->itemArray, (ElementItems{1001, 1001, 1001, 0, 0, 0}));
        for (const ElementPtr& plate : generator.ReadyElement) {
            EXPECT_TRUE(plate->isNew && plate->canMove && !plate->isDouble);
            EXPECT_EQ(plate->typeNum, static_cast<int>(plate->GetTypeList().size()));
        }
    }
}

// The third argument makes level 1 draw like other levels. The fixed plates also hold only 1001
// and 1002, so the food check alone would pass for them; the number of different first plates is
// what tells the two apart.
TEST(ReadyPlateGenerator, AChallengeRunOnLevelOneDrawsFromTheRule) {
    SeededRandom random(7);
    ReadyPlateGenerator generator(random);
    const ReadyPlateRule rule{{1001, 1002}, {10, 40, 40, 10}, {60, 40, 0}, 0};
    std::set<ElementItems> firstPlates;
    for (int fill = 0; fill < 20; ++fill) {
        generator.RefreshReady(1, rule, true);
        ASSERT_EQ(generator.ReadyElement.size(), 3u);
        firstPlates.insert(generator.ReadyElement[0]->itemArray);
        for (const ElementPtr& plate : generator.ReadyElement)
            for (int food : plate->GetTypeList()) EXPECT_TRUE(food == 1001 || food == 1002);
    }
    EXPECT_GT(firstPlates.size(), 3u) << "drawn, not the tutorial's three";
}

// Over 500 fills each count the rule gives a weight for must turn up, and no other. The fixed seed
// makes the draws the same on every run.
TEST(ReadyPlateGenerator, PlatesFollowTheRule) {
    SeededRandom random(11);
    ReadyPlateGenerator generator(random);
    const ReadyPlateRule rule = Rule(50);
    std::set<int> counts, typeCounts;
    for (int fill = 0; fill < 500; ++fill) {
        generator.RefreshReady(5, rule);
        std::vector<const Element*> plates;
        for (const ElementPtr& plate : generator.ReadyElement) {
            plates.push_back(plate.get());
            // The ready list holds one half of a double, so the other is reached through its link
            // and checked as a plate of its own.
            if (plate->OtherHalf()) plates.push_back(plate->OtherHalf());
        }
        for (const Element* plate : plates) {
            // The number of foods also serves as the end of the filled part: {1001, 1001, 1003, 0,
            // 0, 0} gives 3, the first three slots must be sorted and the rest zero.
            const int n = plate->GetItemNum();
            counts.insert(n);
            typeCounts.insert(plate->typeNum);
            EXPECT_LE(plate->typeNum, n);
            EXPECT_TRUE(std::is_sorted(plate->itemArray.begin(), plate->itemArray.begin() + n)) << "foods sorted";
            EXPECT_TRUE(std::all_of(plate->itemArray.begin() + n, plate->itemArray.end(), [](int v) { return v == 0; }));
            for (int food : plate->GetTypeList())
                EXPECT_NE(std::find(rule.type.begin(), rule.type.end(), food), rule.type.end());
        }
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(typeCounts, (std::set<int>{1, 2, 3}));
}

// A weight of 0 does not rule a count out. With {0, 0, 5} plates of one and two foods are still
// drawn beside those of three, but nothing beyond the end of the list.
TEST(ReadyPlateGenerator, CountsOfWeightZeroStillComeUp) {
    SeededRandom random(3);
    ReadyPlateGenerator generator(random);
    const ReadyPlateRule rule{{1001, 1002}, {0, 0, 5}, {1, 1}, 0};
    std::set<int> counts;
    for (int fill = 0; fill < 300; ++fill) {
        generator.RefreshReady(4, rule);
        for (const ElementPtr& plate : generator.ReadyElement) counts.insert(plate->GetItemNum());
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

struct DoubleCase {
    const char* name;
    int pr;
};

TEST(ReadyPlateGenerator, DoubleInTheMiddleNeverTwoFillsInARow) {
    const DoubleCase cases[] = {{"never", 0}, {"every other fill", 100}, {"at half", 50}};
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeededRandom random(42);
        ReadyPlateGenerator generator(random);
        // afterPlain counts the fills that were allowed a double, which are those following a fill
        // without one. The first fill is among them, as previous starts out false.
        int withDouble = 0, afterPlain = 0;
        bool previous = false;
        for (int fill = 0; fill < 2000; ++fill) {
            generator.RefreshReady(3, Rule(c.pr));
            const auto& ready = generator.ReadyElement;
            ASSERT_EQ(ready.size(), 3u);
            EXPECT_FALSE(ready[0]->isDouble || ready[2]->isDouble) << "only the middle plate is a double";
            const bool hasDouble = ready[1]->isDouble;
            EXPECT_FALSE(previous && hasDouble) << "two fills in a row";
            // The generator's own memory of the last fill must agree with what it just offered,
            // since the next fill depends on it.
            EXPECT_EQ(generator.lastHadDouble, hasDouble);
            if (hasDouble) {
                ++withDouble;
                const Element& second = *ready[1]->OtherHalf();
                EXPECT_EQ(second.OtherHalf(), ready[1].get());
                EXPECT_EQ(second.isRow, ready[1]->isRow);
                EXPECT_GT(second.GetItemNum(), 0);
            }
            if (!previous) ++afterPlain;
            previous = hasDouble;
        }
        if (c.pr == 0) {
            EXPECT_EQ(withDouble, 0);
        } else if (c.pr == 100) {
            // At 100 the first fill has a double, the second may not, the third has one again, and
            // so on: 1000 out of 2000.
            EXPECT_EQ(withDouble, 1000);
        } else if (c.pr == 50) {
            // The share is taken of the allowed fills. Measured against all 2000 fills, a chance
            // of one half would come out near one third, because each double blocks the fill after
            // it.
            EXPECT_NEAR(static_cast<double>(withDouble) / afterPlain, 0.5, 0.05);
        }
    }
}

// Chance 100 gives a double in every other fill, about 500 samples. The tolerance of 0.07 allows
// some 35 doubles either way.
TEST(ReadyPlateGenerator, DoublesLieInRowsAndColumnsAlike) {
    SeededRandom random(5);
    ReadyPlateGenerator generator(random);
    int rows = 0, doubles = 0;
    for (int fill = 0; fill < 1000; ++fill) {
        generator.RefreshReady(3, Rule(100));
        if (!generator.ReadyElement[1]->isDouble) continue;
        ++doubles;
        rows += generator.ReadyElement[1]->isRow ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(rows) / doubles, 0.5, 0.07);
}

// In the last rule a plate with one food needs exactly one type, but the weight for one type is 0,
// so that plate could not be drawn. Level 9 then gets the level 1 plates instead of an empty ready
// area.
TEST(ReadyPlateGenerator, AnUnusableRuleFallsBackToTheFixedPlates) {
    SeededRandom random(1);
    ReadyPlateGenerator generator(random);
    const ReadyPlateRule broken[] = {
        {{}, {1, 1}, {1}, 0},             // no food types
        {{1001}, {}, {1}, 0},             // no food counts
        {{1001}, {1, 1}, {0, 5}, 0},      // a single food has no type count
    };
    // The echo is off only while the unusable rules are tried.
    Kelvo::Log::SetEcho(false);
    for (const ReadyPlateRule& rule : broken) {
        EXPECT_FALSE(ReadyPlateGenerator::IsUsable(rule));
        generator.RefreshReady(9, rule);
        ASSERT_EQ(generator.ReadyElement.size(), 3u);
        EXPECT_EQ(generator.ReadyElement[0]->itemArray, ReadyPlateGenerator::kLevelOnePlates[0]);
    }
    Kelvo::Log::SetEcho(true);
}

} // namespace
} // namespace Proj_vemt
