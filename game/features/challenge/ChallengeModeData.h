#pragma once
// ChallengeModeData — the challenge record of "ChallengeModeManager", saved
// as JSON with the field names as keys in this order. The top ten and the
// hidden scores are null between the midnight reset and the 00:05
// regeneration.
#include "data/json/Json.h"
#include "game/features/challenge/ChallengerData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Proj_vemt {

struct ChallengeModeData {
    bool isUnlock = false;
    int challengeNum = 0;
    int playerRank = 0; // 0: no rank yet
    int playerScore = 0;
    std::optional<std::vector<ChallengerData>> challengerDatas; // best first
    std::optional<std::vector<int>> rankScores;                 // highest first
    int bestScore = -1;
    int bestPlayerRank = 0;
    int goldReviveCount = 1; // revives used in the current run, by kind
    int adReviveCount = 1;
    std::int64_t lastRrefreshTime = -1; // clock seconds of the last regeneration
    std::string updateUserFlag;         // app version at the last load

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        using D = ChallengeModeData;
        return std::tuple{JsonField{"isUnlock", &D::isUnlock},
                          JsonField{"challengeNum", &D::challengeNum},
                          JsonField{"playerRank", &D::playerRank},
                          JsonField{"playerScore", &D::playerScore},
                          JsonField{"challengerDatas", &D::challengerDatas},
                          JsonField{"rankScores", &D::rankScores},
                          JsonField{"bestScore", &D::bestScore},
                          JsonField{"bestPlayerRank", &D::bestPlayerRank},
                          JsonField{"goldReviveCount", &D::goldReviveCount},
                          JsonField{"adReviveCount", &D::adReviveCount},
                          JsonField{"lastRrefreshTime", &D::lastRrefreshTime},
                          JsonField{"updateUserFlag", &D::updateUserFlag}};
    }
};

} // namespace Proj_vemt
