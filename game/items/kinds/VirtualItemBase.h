#pragma once
// VirtualItemBase — a counted item (gold, diamonds). A use spends the used
// count, or is refused (an error line, nothing sent) when it is not held.
#include "game/items/ItemBase.h"

namespace Proj_vemt::Item {

class VirtualItemBase : public ItemModule::ItemBase {
public:
    void Use(std::int64_t count) override;

protected:
    explicit VirtualItemBase(int itemId) : ItemBase(itemId) {}
};

class VirtualItem_Gold final : public VirtualItemBase {
public:
    explicit VirtualItem_Gold(int itemId) : VirtualItemBase(itemId) {}
};

class VirtualItem_Diamond final : public VirtualItemBase {
public:
    explicit VirtualItem_Diamond(int itemId) : VirtualItemBase(itemId) {}
};

} // namespace Proj_vemt::Item
