#pragma once
// ItemBase — one kind of item as an object: how a count of it is granted and
// used. Item kinds (virtual items, packages) override these.
#include "game/items/GameItemConfig.h"
#include "game/items/RewardData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ItemModule {

class ItemBase {
public:
    virtual ~ItemBase() = default;

    // Through the manager's AddRewards (the host is told).
    virtual void AddItem(std::int64_t count);
    // Through the manager's AddRewardsModel (the host is not told).
    virtual void AddItemOnlyModel(std::int64_t count);
    // One reward of this item; empty when the item has no row.
    virtual std::vector<RewardData> ItemToReward(std::int64_t count);
    // Sends "Item_Use" and an item_use report.
    virtual void Use(std::int64_t count);

protected:
    explicit ItemBase(int itemId);
    std::optional<GameItemConfig> ItemConfig;
};

} // namespace ItemModule
