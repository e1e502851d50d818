#pragma once
// GameProductWeight — a product row drawn by weight.
#include "framework/random/RandomObject.h"
#include "game/items/GameProductConfig.h"

namespace ItemModule {

struct GameProductWeight : Framework::RandomObject {
    GameProductWeight(GameProductConfig product, int weight) : config(std::move(product)) { Weight = weight; }
    GameProductConfig config;
};

} // namespace ItemModule
