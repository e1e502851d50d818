#pragma once
// VirtualItem_Factory — gold or diamonds, by the row's type2.
#include "game/items/GameItemConfig.h"
#include "game/items/ItemBase.h"
#include "game/items/FactoryBase.h"

namespace Proj_vemt::Item {

class VirtualItem_Factory : public ItemModule::IFactory<ItemModule::ItemBase> {
public:
    explicit VirtualItem_Factory(const ItemModule::GameItemConfig& row) : row_(row) {}
    std::shared_ptr<ItemModule::ItemBase> Produce() override;

private:
    const ItemModule::GameItemConfig& row_;
};

} // namespace Proj_vemt::Item
