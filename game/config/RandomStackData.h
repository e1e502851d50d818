#pragma once
// RandomStackData — a stack of int values drawn by weight: the weight is how
// many entries equal the one on top (after UpdateW).
#include "framework/random/RandomObject.h"

#include <stack>
#include <vector>

namespace Proj_vemt {

struct RandomStackData : Framework::RandomObject {
    RandomStackData(std::stack<int> stack, int weight);

    // Weight = the number of entries equal to the top one; 0 when empty.
    void UpdateW();

    std::stack<int> Value;
    int topValue = 0;             // 0 for an empty stack
    std::vector<int> stackValues; // top first; filled by UpdateW
};

} // namespace Proj_vemt
