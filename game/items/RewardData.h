#pragma once
// RewardData — one grant or cost: an item, a 64-bit count and a display order.
#include <cstdint>

namespace ItemModule {

struct RewardData {
    RewardData() = default;
    RewardData(int item, std::int64_t count, int order = 0) : itemId(item), itemCount(count), rewardOrder(order) {}
    int itemId = 0;
    std::int64_t itemCount = 0;
    int rewardOrder = 0;
    bool operator==(const RewardData&) const = default;
};

} // namespace ItemModule
