#include "game/items/kinds/VirtualItemBase.h"

#include "framework/log/CLog.h"
#include "game/items/GlobalItemManager.h"

namespace Proj_vemt::Item {

void VirtualItemBase::Use(std::int64_t count) {
    if (!ItemConfig) return;
    // Spent first, so a use of what is not held changes and sends nothing.
    if (count <= 0 || !ItemModule::GlobalItemManager::Instance().TryExpendReward({{ItemConfig->id, count, 0}})) {
        Framework::CLog::Error("道具使用失败, 持有不足: 道具id " + std::to_string(ItemConfig->id));
        return;
    }
    ItemBase::Use(count);
}

} // namespace Proj_vemt::Item
