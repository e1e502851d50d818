#pragma once
// ChallengerData — one entry of the challenge day's top ten: a computer
// challenger (the key of its ChallengeAIInfoConfig row) or the player.
#include "data/json/Json.h"

#include <tuple>

namespace Proj_vemt {

struct ChallengerData {
    static constexpr int PlayerID = -1;

    int playerID = 0;
    int score = 0;

    bool IsPlayer() const { return playerID == PlayerID; }
    bool operator==(const ChallengerData&) const = default;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"playerID", &ChallengerData::playerID}, JsonField{"score", &ChallengerData::score}};
    }
};

} // namespace Proj_vemt
