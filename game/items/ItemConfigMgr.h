#pragma once
// ItemConfigMgr — the four item tables (items, package slots, reward entries,
// products) and their indexes: the slots of each package, the entries of
// each reward group (and their weighted form, cached), the products of each
// group. Read once when the global item manager is made. Main thread only.
#include "game/items/GameItemConfig.h"
#include "game/items/GamePackageConfig.h"
#include "game/items/GameProductConfig.h"
#include "game/items/GameRewardConfig.h"
#include "game/items/RewardRangeData.h"

#include <map>
#include <memory>
#include <vector>

namespace ItemModule {

class ItemConfigMgr {
public:
    template <class T> using Table = Framework::ConfigRead::Table<T>;

    static ItemConfigMgr& Instance();
    // Clears the caches and drops the instance; the next one starts empty.
    static void Dispose();

    void InitMgr();

    Table<GameItemConfig> dicGameItem;
    Table<GamePackageConfig> dicGamePackage;
    Table<GameRewardConfig> dicGameReward;
    Table<GameProductConfig> dicGameProduct;
    std::map<int, std::map<int, GamePackageConfig>> GamePackageRewards;
    std::map<int, std::map<int, GameRewardConfig>> GameRewardItems;
    std::map<int, std::vector<GameProductConfig>> groupId_productConfigs;

    // Null (and an error line) for an unknown id.
    const GameItemConfig* GetGameItemConfig(int id) const;
    const GameProductConfig* GetGameProductConfig(int id) const;
    // Empty for a package or group without rows.
    std::map<int, GamePackageConfig> GetPackageRewards(int packageId) const;
    std::map<int, GameRewardConfig> GetRewardItems(int rewardId) const;
    // A new list each call; callers may change it freely.
    std::vector<RewardRangeData> GetRewardItemRanges(int rewardId);

private:
    ItemConfigMgr() = default;
    std::map<int, std::vector<RewardRangeData>> rangeCache_;
    static std::unique_ptr<ItemConfigMgr> instance_;
};

} // namespace ItemModule
