#pragma once
// PackageItem_Factory — a package opened at once or by hand, by the row's type2.
#include "game/items/FactoryBase.h"
#include "game/items/GameItemConfig.h"
#include "game/items/ItemBase.h"

namespace Proj_vemt::Item {

class PackageItem_Factory : public ItemModule::IFactory<ItemModule::ItemBase> {
public:
    explicit PackageItem_Factory(const ItemModule::GameItemConfig& row) : row_(row) {}
    std::shared_ptr<ItemModule::ItemBase> Produce() override;

private:
    const ItemModule::GameItemConfig& row_;
};

} // namespace Proj_vemt::Item
