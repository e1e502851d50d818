#include "game/items/ItemManager.h"

#include "data/managers/SavedRecord.h"
#include "engine/core/Log.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/factories/GameFactoryBase.h"
#include "game/utility/UtilityWays.h"

#include <string>

namespace Proj_vemt::Item {

void ItemManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    // An unreadable record is kept aside before the next save replaces it.
    auto saved = Framework::ReadSavedRecord<ItemModule::ItemManagerData>(*this, text, "ItemManager: the saved item record");
    ItemModule::GlobalItemManager::Instance().Init(std::move(saved), this);
}

void ItemManager::OnSave() { SaveLocalData(ItemModule::GlobalItemManager::Instance().OnSave()); }

void ItemManager::OnRelease() { ItemModule::GlobalItemManager::OnRelease(); }

std::shared_ptr<ItemModule::ItemBase> ItemManager::GetItem(const ItemModule::GameItemConfig& config) {
    return FactoryBase(config.id).Produce();
}

void ItemManager::AddRewards(const std::vector<ItemModule::RewardData>& rewards) {
    for (const auto& reward : rewards)
        Kelvo::Log::Info("获得了道具: " + std::to_string(reward.itemId) + " - " + std::to_string(reward.itemCount));
}

void ItemManager::ExpendReward(const std::vector<ItemModule::RewardData>& rewards) {
    for (const auto& reward : rewards)
        Kelvo::Log::Error("消耗了道具: " + std::to_string(reward.itemId) + " - " + std::to_string(reward.itemCount));
}

Framework::LocalDateTime ItemManager::GetNowDateTime() {
    // Without the SDK (gone at shutdown, or not up yet) the device clock
    // stands in: a save must never carry the time 0.
    return UtilityMono::UtilityWays::GetCurDataTime(true);
}

} // namespace Proj_vemt::Item
