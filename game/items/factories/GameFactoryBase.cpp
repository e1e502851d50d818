/*
 * Makes an item object in two steps: the row's type1 picks the package or virtual factory here,
 * and that factory picks the class by type2. A missing row or an unlisted number gives null.
 */
#include "game/items/factories/GameFactoryBase.h"

#include "game/items/factories/PackageItem_Factory.h"
#include "game/items/factories/VirtualItem_Factory.h"
#include "game/items/kinds/GameItemKinds.h"

namespace Proj_vemt::Item {

FactoryBase::FactoryBase(int itemId) : row_(itemId) {}

std::shared_ptr<ItemModule::ItemBase> FactoryBase::Produce() {
    const auto& row = ItemConfig();
    if (!row) return nullptr;
    switch (static_cast<ItemType>(row->type1)) {
    case ItemType::VirtualItem: return VirtualItem_Factory(*row).Produce();
    case ItemType::PackageItem: return PackageItem_Factory(*row).Produce();
    }
    return nullptr;
}

} // namespace Proj_vemt::Item
