/*
 * Reads four tables and regroups their rows so that lookups by package, reward group or product
 * group need no scan. Instance makes an empty manager on first use, so InitMgr has to run before a
 * lookup can find a row. The weighted form of a reward group is built on its first request and
 * kept until Dispose.
 */
#include "game/items/ItemConfigMgr.h"

#include "framework/log/CLog.h"

namespace ItemModule {

using Framework::ConfigRead;

std::unique_ptr<ItemConfigMgr> ItemConfigMgr::instance_;

ItemConfigMgr& ItemConfigMgr::Instance() {
    if (!instance_) instance_.reset(new ItemConfigMgr());
    return *instance_;
}

void ItemConfigMgr::Dispose() {
    if (instance_) {
        instance_->rangeCache_.clear();
        instance_->groupId_productConfigs.clear();
    }
    instance_.reset();
}

namespace {

template <class T> void ReadTable(ConfigRead::Table<T>& table) {
    if (ConfigRead::IsUserJsonUtility) ConfigRead::readConfigByVexorJson(table);
    else ConfigRead::readConfig(table);
}

} // namespace

void ItemConfigMgr::InitMgr() {
    ReadTable(dicGameItem);
    ReadTable(dicGamePackage);
    ReadTable(dicGameReward);
    ReadTable(dicGameProduct);
    GamePackageRewards.clear();
    // Rows are assigned by package and slot id, so of two rows with the same pair the one read
    // last stays.
    for (const auto& [key, slot] : dicGamePackage) GamePackageRewards[slot.packageId][slot.packageRewardId] = slot;
    GameRewardItems.clear();
    for (const auto& [key, entry] : dicGameReward) GameRewardItems[entry.rewardId][entry.rewardItemId] = entry;
    for (const auto& [key, product] : dicGameProduct) groupId_productConfigs[product.groupID].push_back(product);
}

// The pointer leads into the table and must not be held across Dispose; copy the row to keep it
// longer.
const GameItemConfig* ItemConfigMgr::GetGameItemConfig(int id) const {
    const GameItemConfig* row = Framework::FindRow(dicGameItem, id);
    if (!row) Framework::CLog::Error("道具表配置中不包含id", id);
    return row;
}

const GameProductConfig* ItemConfigMgr::GetGameProductConfig(int id) const {
    const GameProductConfig* row = Framework::FindRow(dicGameProduct, id);
    if (!row) Framework::CLog::Error("商品表配置中不包含id", id);
    return row;
}

std::map<int, GamePackageConfig> ItemConfigMgr::GetPackageRewards(int packageId) const {
    const auto it = GamePackageRewards.find(packageId);
    return it == GamePackageRewards.end() ? std::map<int, GamePackageConfig>{} : it->second;
}

std::map<int, GameRewardConfig> ItemConfigMgr::GetRewardItems(int rewardId) const {
    const auto it = GameRewardItems.find(rewardId);
    return it == GameRewardItems.end() ? std::map<int, GameRewardConfig>{} : it->second;
}

std::vector<RewardRangeData> ItemConfigMgr::GetRewardItemRanges(int rewardId) {
    auto it = rangeCache_.find(rewardId);
    // A group without rows is cached as an empty list too, so it is looked up once.
    if (it == rangeCache_.end()) {
        std::vector<RewardRangeData> ranges;
        // GetRewardItems returns a map by value, which the loop keeps alive; the ranges come out
        // in ascending rewardItemId.
        for (const auto& [id, entry] : GetRewardItems(rewardId)) ranges.emplace_back(entry);
        it = rangeCache_.emplace(rewardId, std::move(ranges)).first;
    }
    return it->second;
}

} // namespace ItemModule
