#pragma once
// RandomData — an int value drawn by weight (a name language or a country id
// of the computer rank list).
#include "framework/random/RandomObject.h"

namespace Proj_vemt {

struct RandomData : Framework::RandomObject {
    RandomData() = default;
    RandomData(int value, int weight) : id(value) { Weight = weight; }
    int id = 0;
};

} // namespace Proj_vemt
