#pragma once
// ItemData — the request body of an asset exchange: an item and its number,
// written as {"id": .., "number": ..}.
#include "data/server/ServerRecords.h"

namespace ItemModule {

struct ItemData : Framework::IRequesData {
    int id = 0;
    int number = 0;
    nlohmann::ordered_json ToJson() const override { return {{"id", id}, {"number", number}}; }
    const char* TypeName() const override { return "ItemData"; }
};

} // namespace ItemModule
