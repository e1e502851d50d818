/*
 * Makes a package object from its row's id, with type2 choosing between opening on grant and
 * opening by hand. Any other type2 gives null, which callers must expect.
 */
#include "game/items/factories/PackageItem_Factory.h"

#include "game/items/kinds/GameItemKinds.h"
#include "game/items/kinds/PackageItemBase.h"

namespace Proj_vemt::Item {

std::shared_ptr<ItemModule::ItemBase> PackageItem_Factory::Produce() {
    switch (static_cast<PackageItem>(row_.type2)) {
    case PackageItem::OpenAuto: return std::make_shared<PackageItem_OpenAuto>(row_.id);
    case PackageItem::OepnManual: return std::make_shared<PackageItem_OepnManual>(row_.id);
    }
    return nullptr;
}

} // namespace Proj_vemt::Item
