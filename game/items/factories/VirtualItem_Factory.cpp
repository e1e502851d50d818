/*
 * Makes the gold or diamond object from its row's id, with type2 choosing the class. Any other
 * type2 gives null, which callers must expect.
 */
#include "game/items/factories/VirtualItem_Factory.h"

#include "game/items/kinds/GameItemKinds.h"
#include "game/items/kinds/VirtualItemBase.h"

namespace Proj_vemt::Item {

std::shared_ptr<ItemModule::ItemBase> VirtualItem_Factory::Produce() {
    switch (static_cast<VirtualItem>(row_.type2)) {
    case VirtualItem::Gold: return std::make_shared<VirtualItem_Gold>(row_.id);
    case VirtualItem::Diamond: return std::make_shared<VirtualItem_Diamond>(row_.id);
    }
    return nullptr;
}

} // namespace Proj_vemt::Item
