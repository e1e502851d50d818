#pragma once
// IItemManager — the host side of the item manager: the game object that
// saves the items and hears of every grant and cost.
#include "framework/time/TimeHelper.h"
#include "game/items/ReceiveRewardData.h"

#include <functional>
#include <memory>
#include <vector>

namespace ItemModule {

class ItemBase;
struct GameItemConfig;

class IItemManager {
public:
    virtual ~IItemManager() = default;
    virtual void Update() = 0;
    virtual std::shared_ptr<ItemBase> GetItem(const GameItemConfig& config) = 0;
    virtual void AddRewards(const std::vector<RewardData>& rewards) = 0;
    // The host decides whether and when to call `complete` (after a video).
    virtual void MultiAddReward(const ReceiveRewardData& grant, std::function<void()> complete) = 0;
    virtual void ExpendReward(const std::vector<RewardData>& rewards) = 0;
    virtual Framework::LocalDateTime GetNowDateTime() = 0;
};

} // namespace ItemModule
