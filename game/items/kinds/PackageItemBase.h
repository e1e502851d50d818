#pragma once
// PackageItemBase — a package: it is not counted when granted but drawn into
// the items of its slots. Using held packages spends them first (refused,
// with an error line, when fewer are held) and grants a fresh draw.
#include "game/items/ItemBase.h"

namespace Proj_vemt::Item {

class PackageItemBase : public ItemModule::ItemBase {
public:
    std::vector<ItemModule::RewardData> ItemToReward(std::int64_t count) override;
    void Use(std::int64_t count) override;

protected:
    explicit PackageItemBase(int itemId) : ItemBase(itemId) {}
    // Sends "Item_Use" and the report, then grants a draw for `count` packages.
    void Open(std::int64_t count);
};

// Opens as soon as it is granted.
class PackageItem_OpenAuto final : public PackageItemBase {
public:
    explicit PackageItem_OpenAuto(int itemId) : PackageItemBase(itemId) {}
    void AddItem(std::int64_t count) override { Open(count); }
};

// Kept until the player opens it; a use spends it.
class PackageItem_OepnManual final : public PackageItemBase {
public:
    explicit PackageItem_OepnManual(int itemId) : PackageItemBase(itemId) {}
};

} // namespace Proj_vemt::Item
