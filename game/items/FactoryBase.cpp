/*
 * Looks the item's row up once, at construction, and keeps a copy, so ItemConfig() needs no table
 * access later.
 */
#include "game/items/FactoryBase.h"

#include "framework/log/CLog.h"
#include "game/items/ItemConfigMgr.h"

namespace ItemModule {

FactoryBase::FactoryBase(int itemId) {
    const auto& table = ItemConfigMgr::Instance().dicGameItem;
    if (const GameItemConfig* row = Framework::FindRow(table, itemId)) itemConfig_ = *row;
    else Framework::CLog::Error("无法创建当前道具 id :" + std::to_string(itemId));
}

} // namespace ItemModule
