#pragma once
// ItemNetData — an item and its number as the server states it in an asset
// exchange.
namespace ItemModule {

struct ItemNetData {
    int id = 0;
    int number = 0;
    friend bool operator==(const ItemNetData&, const ItemNetData&) = default;
};

} // namespace ItemModule
