#pragma once
// AssetChangeResponse — the server's reply to an asset exchange:
// {"code": .., "msg": .., "data": {"ace": {"costs": [..], "finals": [..],
// "outputs": [..]}}}, each list of {"id", "number"}. Read as every reply: a
// member missing or of another type keeps its default, an entry that is not
// an object is skipped, and a text that is not a JSON object gives code -1.
#include "data/server/ServerRecords.h"
#include "game/items/AssetChange.h"

#include <string>

namespace ItemModule {

struct AssetChangeResponse : Framework::IResponseData {
    struct Data {
        AssetChange ace;
    };
    Data data;

    static AssetChangeResponse Read(const std::string& text);
};

// The "data" member (found by the server client's reply reader).
void Read(const nlohmann::json& data, AssetChangeResponse::Data& out);

} // namespace ItemModule
