#pragma once
// ItemConst — the item framework's event names and the ids of gold and
// diamonds, and the reading of a reward from a short text ("5;10").
#include "game/items/RewardData.h"

#include <optional>
#include <string>

namespace ItemModule {

class ItemConst {
public:
    static constexpr const char* ItemUI_RefreshStore = "ItemUI_RefreshStore";
    // [0] int item id
    static constexpr const char* ItemUI_RefreshUserItem = "ItemUI_RefreshUserItem";
    // [0] int item id, [1] int64 amount
    static constexpr const char* Item_Change = "Item_ItemChange";
    // [0] int item id, [1] int64 count
    static constexpr const char* Item_Use = "Item_Use";
    static constexpr const char* ItemUI_ProductReset = "ItemUI_ProductReset";
    static constexpr const char* ItemUI_ProductReward = "ItemUI_ProductReward";
    static constexpr int ItemId_Gold = 1000;
    static constexpr int ItemId_Diamond = 1001;

    // "item;count" with a count of 0 or more; none (and an error line) otherwise.
    static std::optional<RewardData> GetRewardDataByStr(const std::string& text);
    // A lone item id; 0 (and an error line) otherwise.
    static int GetRewardItemID(const std::string& text);
};

} // namespace ItemModule
