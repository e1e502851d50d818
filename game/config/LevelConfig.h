#pragma once
// LevelConfig — one level: the gold of a pass, its board rule and the reward
// ids of its progress milestones.
#include "game/config/ConfigJson.h"
#include "game/config/ILv.h"

#include <vector>

namespace Proj_vemt {

struct LevelConfig : Framework::BaseConfig, ILv {
    static constexpr const char* TableName = "LevelConfig";
    int id = 0;
    int goldReward = 0;
    int ruleId = 0; // a RefreshRuleConfig id
    std::vector<int> ProgressRewardId;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }

    int Interface_id() const override { return id; }
    void set_Interface_id(int value) override { id = value; }
    int Interface_goldReward() const override { return goldReward; }
    void set_Interface_goldReward(int value) override { goldReward = value; }
    int Interface_ruleId() const override { return ruleId; }
    void set_Interface_ruleId(int value) override { ruleId = value; }
    const std::vector<int>& Interface_ProgressRewardId() const override { return ProgressRewardId; }
    void set_Interface_ProgressRewardId(std::vector<int> value) override { ProgressRewardId = std::move(value); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelConfig, id, goldReward, ruleId, ProgressRewardId)

} // namespace Proj_vemt
