#pragma once
// AssetChange — what an asset exchange did on the server: the items paid
// (costs), the player's counts after it (finals) and the items granted
// (outputs).
#include "game/items/ItemNetData.h"

#include <vector>

namespace ItemModule {

struct AssetChange {
    std::vector<ItemNetData> costs;
    std::vector<ItemNetData> finals;
    std::vector<ItemNetData> outputs;
};

} // namespace ItemModule
