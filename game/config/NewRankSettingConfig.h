/*
 * Groups the rank list settings into one JSON-readable record, where absent numbers become zero
 * and absent lists become empty.
 */
#pragma once
// NewRankSettingConfig — settings of the rank list and its settlement animation, one record.
#include "game/config/ConfigJson.h"

#include <vector>

namespace Proj_vemt {

struct NewRankSettingConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "NewRankSettingConfig";
    int intPlayerRank = 0;
    int HM_RankShowNum = 0;
    int HM_UpPlayerNum = 0;
    int HM_LowPlayerNum = 0;
    std::vector<int> HM_RankGapRag;
    std::vector<int> GM_RankGapRe;
    int moveDownOneT = 0;
    int playerItemScaleT = 0;
    int playerItemscaleV = 0;
    int upInfoHidT = 0;
    int rankSliderT = 0;
    int rankAnimUpMaxNum = 0;
    int perItemSliderT = 0;
    int rankDownLimit = 0;

    // With no id field, the record uses intPlayerRank as its key, so editing that setting also
    // changes the key.
    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(intPlayerRank); }
};
// A new field must be added here too, or it keeps its default whatever the JSON holds.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NewRankSettingConfig, intPlayerRank, HM_RankShowNum, HM_UpPlayerNum, HM_LowPlayerNum, HM_RankGapRag, GM_RankGapRe, moveDownOneT, playerItemScaleT, playerItemscaleV, upInfoHidT, rankSliderT, rankAnimUpMaxNum, perItemSliderT, rankDownLimit)

} // namespace Proj_vemt
