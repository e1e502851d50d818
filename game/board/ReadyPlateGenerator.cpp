/*
 * Deals the plates of a ready-area fill, either the fixed set or plates drawn from a rule.
 * RefreshReady checks the rule first, because the drawing relies on non-empty lists and a non-zero
 * first type weight. Each drawn plate, or half of a double, takes one pass through DrawItems: food
 * count, number of types, the types, then the foods. lastHadDouble carries over from one fill to
 * the next.
 */
#include "game/board/ReadyPlateGenerator.h"

#include "framework/log/CLog.h"

#include <algorithm>
#include <string>

namespace Proj_vemt {

const std::array<ElementItems, ReadyPlateGenerator::readyNum> ReadyPlateGenerator::kLevelOnePlates{{
    {1001, 1001, 1001, 1002, 1002, 0},
    {1001, 1001, 1002, 0, 0, 0},
    {1001, 1001, 1001, 0, 0, 0},
}};

bool ReadyPlateGenerator::IsUsable(const ReadyPlateRule& rule) {
    return !rule.type.empty() && !rule.numWeight.empty() && !rule.typeWeight.empty() && rule.typeWeight[0] != 0;
}

void ReadyPlateGenerator::RefreshReady(int curLevel, const ReadyPlateRule& rule, bool challengeRun) {
    ReadyElement.clear();
    const bool usable = IsUsable(rule);
    const bool tutorial = curLevel == 1 && !challengeRun;
    if (tutorial || !usable) {
        if (!tutorial)
            Framework::CLog::Error("关卡", curLevel, "配置有误请检查:", "RefreshRuleConfig type/numWeight/typeWeight");
        for (const ElementItems& items : kLevelOnePlates) ReadyElement.push_back(Element::MakeSingle(items));
        // lastHadDouble is left as it was, so a double dealt before this fill still bars one from
        // the next drawn fill.
        return;
    }
    bool madeDouble = false;
    for (int position = 0; position < readyNum; ++position) {
        if (position == 1 && !lastHadDouble && RandomPercent(rule.pr) && rule.pr != 0) {
            ReadyElement.push_back(CreateDoublePlate(rule));
            madeDouble = true;
        } else {
            ReadyElement.push_back(CreateReadyPlate(rule));
        }
    }
    lastHadDouble = madeDouble;
}

ElementPtr ReadyPlateGenerator::CreateReadyPlate(const ReadyPlateRule& rule) {
    return Element::MakeSingle(DrawItems(rule));
}

ElementPtr ReadyPlateGenerator::CreateDoublePlate(const ReadyPlateRule& rule) {
    const ElementItems first = DrawItems(rule);
    const ElementItems second = DrawItems(rule);
    return Element::MakeDouble(first, second, RandomPercent(50)).first;
}

ElementItems ReadyPlateGenerator::DrawItems(const ReadyPlateRule& rule) {
    // Food count: every value enters, also one of weight 0; a plate has six slots.
    std::vector<int> values, weights;
    const int maxCount = std::min<int>(static_cast<int>(rule.numWeight.size()), Element::itemNum);
    for (int v = 1; v <= maxCount; ++v) {
        values.push_back(v);
        weights.push_back(rule.numWeight[v - 1]);
    }
    const int count = PickWeighted(values, weights);

    // Distinct types: only counts of non-zero weight that fit the food count.
    values.clear();
    weights.clear();
    for (int v = 1; v <= static_cast<int>(rule.typeWeight.size()) && v <= count; ++v) {
        if (rule.typeWeight[v - 1] == 0) continue;
        values.push_back(v);
        weights.push_back(rule.typeWeight[v - 1]);
    }
    // The lists hold at least one entry: count is 1 or more and IsUsable requires typeWeight[0] to
    // be non-zero.
    const int typeCount = PickWeighted(values, weights);

    // That many different ids from the rule's list, without repeating a position.
    std::vector<int> pool = rule.type;
    std::vector<int> drawn;
    for (int last = static_cast<int>(pool.size()) - 1; static_cast<int>(drawn.size()) < typeCount && last >= 0; --last) {
        const int index = random.Below(last + 1);
        drawn.push_back(pool[index]);
        // The last open entry fills the gap: from {7, 8, 9}, drawing index 0 leaves {9, 8} for the
        // next draw.
        pool[index] = pool[last];
    }

    // Each drawn type goes in once before any repeats, so none is missing. With count 4 and drawn
    // {1002, 1001}, two more picks of 1001 give {1001, 1001, 1001, 1002, 0, 0}.
    std::vector<int> foods = drawn;
    while (static_cast<int>(foods.size()) < count) foods.push_back(drawn[random.Below(static_cast<int>(drawn.size()))]);
    std::sort(foods.begin(), foods.end());
    ElementItems items{};
    std::copy(foods.begin(), foods.end(), items.begin());
    return items;
}

int ReadyPlateGenerator::PickWeighted(const std::vector<int>& values, const std::vector<int>& weights) {
    if (values.size() == 1) return values.front(); // a pick of every entry draws nothing
    int range = 0;
    // Weights {3, 0} give range 5, so the keys run 4 to 8 and 1 to 5. The second value wins only
    // with 5 against 4, one case in 25.
    for (int weight : weights) range += weight + 1;
    int best = values.front();
    int bestKey = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int key = weights[i] + random.Below(range) + 1;
        if (key > bestKey) { // the earlier entry wins a tie
            best = values[i];
            bestKey = key;
        }
    }
    return best;
}

} // namespace Proj_vemt
