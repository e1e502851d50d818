/*
 * Checks the gold price of a revive: the number of revives so far picks the entry in the cost
 * table, held within the table's ends.
 */
#include "game/screens/RevivePrice.h"

#include "tests/support/ErrorLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Proj_vemt::UI::MainMenu::RevivePrice;

TEST(RevivePriceTest, PriceClimbsTheTablePerReviveAndStaysAtItsEnd) {
    struct Case {
        std::vector<int> costs;
        int revivesSoFar;
        int price;
    };
    const std::vector<Case> cases = {
        {{100, 200, 300}, 0, 100}, // the first revive costs the first price
        {{100, 200, 300}, 1, 200},
        {{100, 200, 300}, 2, 300},
        {{100, 200, 300}, 7, 300},
        {{250}, 0, 250},
        {{250}, 3, 250},
        {{100, 200}, -1, 100}, // a count below zero is read as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revivesSoFar);
        // With three prices, 7 revives read the last entry, 300, and -1 reads the first.
        EXPECT_EQ(RevivePrice::ForNextRevive(c.costs, c.revivesSoFar), c.price);
    }
}

TEST(RevivePriceTest, AnEmptyTableOffersNoGoldReviveAndSaysSo) {
    Testing::ErrorLines errors;
    // With no entry to pick, the result is nullopt rather than 0, which would read as a free
    // revive.
    EXPECT_EQ(RevivePrice::ForNextRevive({}, 0), std::nullopt);
    EXPECT_TRUE(errors.Contains("ReviveGoldCost is empty"));
}

} // namespace
