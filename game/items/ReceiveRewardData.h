#pragma once
// ReceiveRewardData — a grant that may be multiplied (after a video, or for
// a cost in items).
#include "game/items/RewardData.h"

#include <vector>

namespace ItemModule {

enum class receiveMode { Normal = 0, Video = 1, Item = 2 };

struct ReceiveRewardData {
    std::vector<RewardData> singleRewards;
    int multi = 1;
    ItemModule::receiveMode receiveMode = ItemModule::receiveMode::Normal;
    std::vector<RewardData> cost; // paid when the multiplied part is claimed in Item mode
};

} // namespace ItemModule
