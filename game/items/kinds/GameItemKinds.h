#pragma once
// The game's item kinds: the numbers of the item table's type1 and type2.
// This ItemType is the item table's, not the props' Proj_vemt::ItemType.
namespace Proj_vemt::Item {

enum class ItemType { VirtualItem = 1, PackageItem = 2 };
enum class VirtualItem { Gold = 1, Diamond = 2 };
enum class PackageItem { OpenAuto = 1, OepnManual = 2 };

} // namespace Proj_vemt::Item
