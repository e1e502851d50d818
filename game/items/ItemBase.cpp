/*
 * Binds an item object to its table row and turns a count into a reward list that the global item
 * manager books. Both grant calls go through the virtual ItemToReward, so an item kind that
 * overrides it changes both; without a row the list is empty.
 */
#include "game/items/ItemBase.h"

#include "framework/event/MsgDispatcher.h"
#include "game/items/GlobalItemManager.h"
#include "game/items/ItemConfigMgr.h"
#include "game/items/ItemConst.h"

namespace ItemModule {

// The row is copied, so the object keeps it after ItemConfigMgr::Dispose; an unknown id leaves
// ItemConfig empty.
ItemBase::ItemBase(int itemId) {
    if (const GameItemConfig* row = ItemConfigMgr::Instance().GetGameItemConfig(itemId)) ItemConfig = *row;
}

void ItemBase::AddItem(std::int64_t count) { GlobalItemManager::Instance().AddRewards(ItemToReward(count)); }

void ItemBase::AddItemOnlyModel(std::int64_t count) { GlobalItemManager::Instance().AddRewardsModel(ItemToReward(count)); }

std::vector<RewardData> ItemBase::ItemToReward(std::int64_t count) {
    if (!ItemConfig) return {};
    return {RewardData(ItemConfig->id, count, 0)};
}

void ItemBase::Use(std::int64_t count) {
    if (!ItemConfig) return;
    Framework::MsgDispatcher::SendMessage(ItemConst::Item_Use, {ItemConfig->id, count});
    GlobalItemManager::Instance().ReportItemUse(*ItemConfig);
}

} // namespace ItemModule
