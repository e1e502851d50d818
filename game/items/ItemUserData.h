#pragma once
// ItemUserData — the player's holding of one item, saved as {"itemId",
// "itemCount", "holdTime"}; a timed hold counts its seconds down through the
// update manager.
#include "data/json/JsonTools.h"

#include <cstdint>
#include <optional>

namespace ItemModule {

struct ItemUserData {
    int itemId = 0;
    std::int64_t itemCount = 0;
    int holdTime = 0; // seconds left of a timed hold; -999 once it ran out
    // Not saved.
    std::optional<int> updateId;
    float OSTimer = 0;

    static constexpr int HoldOver = -999;
    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"itemId", &ItemUserData::itemId}, JsonField{"itemCount", &ItemUserData::itemCount},
                          JsonField{"holdTime", &ItemUserData::holdTime}};
    }

    ItemUserData Clone() const { return *this; }
    // Holds one of the item for `seconds`; 0 or less only sets holdTime.
    void HoldItem(int seconds);
    // One frame of the hold countdown.
    void Update();
    // Ends the countdown registration, if any.
    void StopHold();
};

} // namespace ItemModule
