#pragma once
// RankData — the player's standing, saved under "RankManager" as JSON with
// the field names as keys in this order. curPlayerScore keeps the old form
// (the score cut to its display precision) for older readers;
// curPlayerScoreExact holds the exact score in hundredths of a star and is
// what this game reads back first.
#include "data/json/Json.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Proj_vemt {

struct RankData {
    int playerCurRank = 0;
    std::string curPlayerScore;
    std::int64_t getDayLimitTimeSpam_Max = 0; // ms timestamp of 23:59:59 of the window's day
    std::int64_t getDayLimitTimeSpam_Min = 0; // ms timestamp of 00:00:00 of that day
    std::string curPlayerScoreExact;

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"playerCurRank", &RankData::playerCurRank},
                          JsonField{"curPlayerScore", &RankData::curPlayerScore},
                          JsonField{"getDayLimitTimeSpam_Max", &RankData::getDayLimitTimeSpam_Max},
                          JsonField{"getDayLimitTimeSpam_Min", &RankData::getDayLimitTimeSpam_Min},
                          JsonField{"curPlayerScoreExact", &RankData::curPlayerScoreExact}};
    }
};

} // namespace Proj_vemt
