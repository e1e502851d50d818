#pragma once
// LevelSaveData — the level record of "LevelManager", saved as JSON with the
// field names as keys in this order.
#include "data/json/Json.h"

#include <cstdint>
#include <tuple>

namespace Proj_vemt {

struct LevelSaveData {
    int level = 1;
    int configLevel = 1;
    int goldNum = 0;
    bool isFirstEnterGame = true;
    int maxUnlockLevelIndex = 1;
    int tipPropCount = 0;
    int resortPropCount = 0;
    int TodayPassLevel = 0;
    std::int64_t lastPlayTime = 0; // seconds of the time module's clock
    std::int64_t evaluateTime = 0; // seconds, written by the rating prompt

    static constexpr auto JsonFields() {
        using Framework::Tools::JsonField;
        return std::tuple{JsonField{"level", &LevelSaveData::level},
                          JsonField{"configLevel", &LevelSaveData::configLevel},
                          JsonField{"goldNum", &LevelSaveData::goldNum},
                          JsonField{"isFirstEnterGame", &LevelSaveData::isFirstEnterGame},
                          JsonField{"maxUnlockLevelIndex", &LevelSaveData::maxUnlockLevelIndex},
                          JsonField{"tipPropCount", &LevelSaveData::tipPropCount},
                          JsonField{"resortPropCount", &LevelSaveData::resortPropCount},
                          JsonField{"TodayPassLevel", &LevelSaveData::TodayPassLevel},
                          JsonField{"lastPlayTime", &LevelSaveData::lastPlayTime},
                          JsonField{"evaluateTime", &LevelSaveData::evaluateTime}};
    }
};

} // namespace Proj_vemt
