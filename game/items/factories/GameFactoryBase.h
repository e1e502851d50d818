#pragma once
// FactoryBase — the game's item factory: it takes the item's row and makes
// the item object of its kind (type1), or none for an unknown kind or id.
// Same class name as the framework's (game/items/FactoryBase.h), in the
// game's namespace; the file name says which.
#include "game/items/FactoryBase.h"

namespace Proj_vemt::Item {

class FactoryBase : public ItemModule::IFactory<ItemModule::ItemBase> {
public:
    // An id without a row logs "无法创建当前道具 id :" and leaves ItemConfig empty.
    explicit FactoryBase(int itemId);
    std::shared_ptr<ItemModule::ItemBase> Produce() override;
    const std::optional<ItemModule::GameItemConfig>& ItemConfig() const { return row_.ItemConfig(); }

private:
    ItemModule::FactoryBase row_;
};

} // namespace Proj_vemt::Item
