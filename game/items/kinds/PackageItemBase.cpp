/*
 * Turns packages into drawn rewards and hands them to GlobalItemManager. Use spends held packages
 * and then calls Open, while Open alone serves packages that are opened as they are granted.
 */
#include "game/items/kinds/PackageItemBase.h"

#include "framework/log/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"

#include <algorithm>

namespace Proj_vemt::Item {

using ItemModule::RewardData;

std::vector<RewardData> PackageItemBase::ItemToReward(std::int64_t count) {
    std::vector<RewardData> rewards;
    if (!ItemConfig) return rewards;
    auto& tables = ItemModule::ItemConfigMgr::Instance();
    const auto slots = tables.GetPackageRewards(ItemConfig->paramInt);
    for (std::int64_t package = 0; package < count; ++package) {
        for (const auto& [slotId, slot] : slots) {
            // Counts in ten-thousandths, rolled per slot and per package: a rewardRandom of 2500
            // pays on rolls 0 to 2499, and 10000 always pays.
            if (Framework::RandomHelper::Random(0, 9999) >= slot.rewardRandom) continue;
            // A fresh list each time: a slot never pays one entry twice.
            auto entries = tables.GetRewardItemRanges(slot.rewardId);
            for (int pick = 0; pick < slot.rewardItemCount && !entries.empty(); ++pick) {
                const auto* chosen = Framework::RandomHelper::GetRandomWeight(entries);
                const auto& row = chosen->RewardConfig;
                const int low = std::min(row.itemCountMin, row.itemCountMax);
                const int high = std::max(row.itemCountMin, row.itemCountMax);
                rewards.emplace_back(row.itemId, Framework::RandomHelper::Random(low, high), row.rewardOrder);
                // chosen points into entries, so its offset is the index to erase. row refers to
                // the same element and must not be read after this.
                entries.erase(entries.begin() + (chosen - entries.data()));
            }
        }
    }
    return rewards;
}

// Spends nothing itself, so a caller with held packages must have paid for them first.
void PackageItemBase::Open(std::int64_t count) {
    if (!ItemConfig) return;
    ItemBase::Use(count);
    ItemModule::GlobalItemManager::Instance().AddRewardsByItemSelf(ItemToReward(count));
}

void PackageItemBase::Use(std::int64_t count) {
    if (!ItemConfig) return;
    if (count <= 0 || !ItemModule::GlobalItemManager::Instance().TryExpendReward({{ItemConfig->id, count, 0}})) {
        Framework::CLog::Error("礼包使用失败, 持有不足: 道具id " + std::to_string(ItemConfig->id) + ", 使用 " +
                               std::to_string(count));
        return;
    }
    Open(count);
}

} // namespace Proj_vemt::Item
