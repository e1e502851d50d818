/*
 * Holds one JSON row keyed by levelTypeId; a field absent from the JSON gets its default of zero.
 */
#pragma once
// LevelTypeConfig — board geometry of one level type.
#include "game/config/ConfigJson.h"

namespace Proj_vemt {

struct LevelTypeConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "LevelTypeConfig";
    int levelTypeId = 0;
    int matchCount = 0;
    float cellWidthScale = 0.0f;
    float foodXGap = 0.0f;
    float cellBeginX = 0.0f;
    float cellBeginY = 0.0f;
    float cellGapX = 0.0f;
    float cellGapY = 0.0f;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(levelTypeId); }
};
// These names are also the JSON keys; a field not listed is neither read nor written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTypeConfig, levelTypeId, matchCount, cellWidthScale, foodXGap, cellBeginX, cellBeginY, cellGapX, cellGapY)

} // namespace Proj_vemt
