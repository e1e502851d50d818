/*
 * Gives the settings record its shape and its JSON conversion, with each field name doubling as a
 * JSON key. A key absent from the data leaves the default written at the field's declaration, so a
 * partial record still loads with zeros and empty lists in the gaps.
 */
#pragma once
// SettingConfig — the game's settings, one record.
#include "game/config/ConfigJson.h"

#include <vector>

namespace Proj_vemt {

struct SettingConfig : Framework::BaseConfig {
    static constexpr const char* TableName = "SettingConfig";
    int AllMusic_PlayWaitTime = 0;
    float FoodLayerGap = 0.0f;
    int IceCellUnlock = 0;
    int FenceCellUnlock = 0;
    float CameraDefaultSize = 0.0f;
    int MatchPropID = 0;
    int ResortPropID = 0;
    int CoinPropID = 0;
    int ProceessRewardGoldNum = 0;
    int InitStarNum = 0;
    int InitMatchPropCount = 0;
    int InitResortPropCount = 0;
    int InitGoldCount = 0;
    int ReviveAddTime = 0;
    std::vector<int> ratioAnimV_f;
    int GSRatioAnimT = 0;
    int LoopLevel = 0;
    int BannerShowLevel = 0;
    int InsertAdShowLevel = 0;
    int EvaluateShowLevel = 0;
    int EvaluateShowAgainLevel = 0;
    // Low id, then high id, both included; NameRoll::DrawNameId draws nothing from fewer than two
    // entries or from a low above the high.
    std::vector<int> NameIdRange;
    int RandomNameCost = 0;
    std::vector<int> SettleADGetCoinRatio;
    int SettleRatioAniTime = 0;
    std::vector<int> ReviveGoldCost;
    int ChallengeRiviveGoldCost = 0;
    std::vector<int> SignInRewards;
    int ChallengeCountLimit = 0;
    int ChallengeUnlockLevel = 0;
    int ChallengeAIAverage = 0;
    int ChallengeAINormalDelta = 0;
    int ChallengeAIMax = 0;
    std::vector<int> ChallengeAIRandomR;
    int ProceessRewardGoldRatio = 0;
    double RotateSpeed = 0.0;
    double moveSpeed = 0.0;

    // The key is the value of the first field, so editing that setting in the data also changes
    // the key of the record.
    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(AllMusic_PlayWaitTime); }
};
// A new field must be listed here as well as declared above, or it keeps its default whatever the
// data holds. Renaming a field changes its JSON key, so the data must be renamed with it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SettingConfig, AllMusic_PlayWaitTime, FoodLayerGap, IceCellUnlock, FenceCellUnlock, CameraDefaultSize, MatchPropID, ResortPropID, CoinPropID, ProceessRewardGoldNum, InitStarNum, InitMatchPropCount, InitResortPropCount, InitGoldCount, ReviveAddTime, ratioAnimV_f, GSRatioAnimT, LoopLevel, BannerShowLevel, InsertAdShowLevel, EvaluateShowLevel, EvaluateShowAgainLevel, NameIdRange, RandomNameCost, SettleADGetCoinRatio, SettleRatioAniTime, ReviveGoldCost, ChallengeRiviveGoldCost, SignInRewards, ChallengeCountLimit, ChallengeUnlockLevel, ChallengeAIAverage, ChallengeAINormalDelta, ChallengeAIMax, ChallengeAIRandomR, ProceessRewardGoldRatio, RotateSpeed, moveSpeed)

} // namespace Proj_vemt
