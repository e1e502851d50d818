#pragma once
// RankSubConfig — one rank step: its upper bound and the random ranges of a
// rise (randValue) and a drop (randDownValue) inside it.
#include "game/config/ConfigJson.h"
#include "game/config/IRSub.h"

#include <vector>

namespace Proj_vemt {

struct RankSubConfig : Framework::BaseConfig, IRSub {
    static constexpr const char* TableName = "RankSubConfig";
    int id = 0;
    int areaValue = 0;
    std::vector<int> randValue; // [low, high]
    std::vector<int> randDownValue;

    Framework::ConfigKey UniqueID() const override { return Framework::IntKey(id); }

    int Interface_id() const override { return id; }
    void set_Interface_id(int value) override { id = value; }
    int Interface_areaValue() const override { return areaValue; }
    void set_Interface_areaValue(int value) override { areaValue = value; }
    const std::vector<int>& Interface_randValue() const override { return randValue; }
    void set_Interface_randValue(std::vector<int> value) override { randValue = std::move(value); }
    const std::vector<int>& Interface_randDownValue() const { return randDownValue; }
    void set_Interface_randDownValue(std::vector<int> value) { randDownValue = std::move(value); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RankSubConfig, id, areaValue, randValue, randDownValue)

} // namespace Proj_vemt
