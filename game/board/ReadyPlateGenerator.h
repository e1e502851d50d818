#pragma once
// ReadyPlateGenerator — makes the three plates of a ready-area fill from a
// level's refresh rule: level 1's tutorial always offers the same three;
// otherwise the middle plate is a double at the rule's percent, never in two
// fills in a row.
#include "game/board/Element.h"
#include "game/board/RandomSource.h"
#include "game/board/ReadyPlateRule.h"

#include <array>
#include <vector>

namespace Proj_vemt {

class ReadyPlateGenerator {
public:
    static constexpr int readyNum = 3;
    static const std::array<ElementItems, readyNum> kLevelOnePlates;

    explicit ReadyPlateGenerator(RandomSource& random) : random(random) {}

    // Fills ReadyElement anew (for a double, its first half). A rule the
    // generator cannot draw from is logged and the level-1 plates are offered.
    // A challenge run draws from the rule on level 1 too: the fixed plates
    // are the tutorial's, and would deal the same three all run long.
    void RefreshReady(int curLevel, const ReadyPlateRule& rule, bool challengeRun = false);
    // The rule can make plates: food types, food-count weights, and a weight
    // for one type (every plate may hold a single food).
    static bool IsUsable(const ReadyPlateRule& rule);

    std::vector<ElementPtr> ReadyElement;
    bool lastHadDouble = false;

private:
    ElementPtr CreateReadyPlate(const ReadyPlateRule& rule);
    ElementPtr CreateDoublePlate(const ReadyPlateRule& rule);
    ElementItems DrawItems(const ReadyPlateRule& rule);

    // The framework's single weighted pick: each value competes with its
    // weight plus one uniform term over a shared range, so values of weight 0
    // still come up.
    int PickWeighted(const std::vector<int>& values, const std::vector<int>& weights);
    bool RandomPercent(int percent) { return random.Below(100) < percent; }

    RandomSource& random;
};

} // namespace Proj_vemt
