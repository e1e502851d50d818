/*
 * Pairs a stack with a draw weight, given at construction and recounted by UpdateW.
 */
#include "game/config/RandomStackData.h"

#include <algorithm>

namespace Proj_vemt {

RandomStackData::RandomStackData(std::stack<int> stack, int weight) : Value(std::move(stack)) {
    Weight = weight;
    if (!Value.empty()) topValue = Value.top();
}

void RandomStackData::UpdateW() {
    Weight = 0;
    stackValues.clear();
    // Works on a copy because reading a std::stack means popping it. From the top, 5, 5, 2, 5
    // gives weight 3.
    for (std::stack<int> copy = Value; !copy.empty(); copy.pop()) stackValues.push_back(copy.top());
    if (stackValues.empty()) return;
    topValue = stackValues.front();
    Weight = static_cast<int>(std::count(stackValues.begin(), stackValues.end(), topValue));
}

} // namespace Proj_vemt
