#pragma once
// Shared by the level tests: a running SDK layer (reports and log lines), the
// game's tables with chosen levels in place of the authored ones, a screen
// recorder and the level events sent.
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/sdk/SdkTestHost.h"

#include "framework/event/MsgDispatcher.h"
#include "game/config/GameEventType.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelScreens.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LevelTesting {

// Every screen opened, with its arguments and close action.
class RecordingScreens : public Proj_vemt::LevelScreens {
public:
    struct Opened {
        std::string name;
        Framework::EventArgs args;
        std::function<void()> closeAction;
    };
    void Show(const std::string& uiName, const Framework::EventArgs& args, std::function<void()> closeAction) override {
        opened.push_back({uiName, args, std::move(closeAction)});
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& screen : opened) count += screen.name == name;
        return count;
    }
    const Opened* Last(const std::string& name) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::vector<Opened> opened;
};

// One level row and its rule: the targets as (food, count) pairs, the foods
// dealt and the ready-plate weights.
struct LevelRow {
    int id = 1;
    std::vector<std::pair<int, int>> targets;
    std::vector<int> foods{1001, 1002, 1003};
    std::vector<int> typeWeight{60, 40, 0};
    std::vector<int> numWeight{10, 40, 40, 10};
};

// The level and rule tables of the rows, and the authored settings with the loop level.
inline std::map<std::string, std::optional<std::string>> LevelTables(const std::vector<LevelRow>& rows, int loopLevel) {
    nlohmann::json levels = nlohmann::json::array(), rules = nlohmann::json::array();
    for (const LevelRow& row : rows) {
        levels.push_back({{"id", row.id}, {"goldReward", 10 * row.id}, {"ruleId", row.id}, {"ProgressRewardId", nlohmann::json::array()}});
        nlohmann::json targets = nlohmann::json::array();
        for (const auto& [food, count] : row.targets) targets.push_back({{"datas", {food, count}}});
        rules.push_back({{"id", row.id},
                         {"type", row.foods},
                         {"targetNum", targets},
                         {"typeWeight", row.typeWeight},
                         {"numWeight", row.numWeight},
                         {"pr", 0}});
    }
    std::ifstream in(GameConfigTest::ContentFolder() / "SettingConfig.json");
    nlohmann::json setting = nlohmann::json::parse(in);
    setting["LoopLevel"] = loopLevel;
    return {{"LevelConfig", nlohmann::json{{"Datas", levels}}.dump()},
            {"RefreshRuleConfig", nlohmann::json{{"Datas", rules}}.dump()},
            {"SettingConfig", setting.dump()}};
}

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override { UseTables({}); }
    void TearDown() override {
        level.OnDispose();
        bundle.reset();
    }

    // Loads the authored tables with the given ones in their place and
    // starts the level control on them.
    void UseTables(const std::map<std::string, std::optional<std::string>>& tables) {
        level.OnDispose();
        bundle.reset();
        bundle = std::make_unique<GameConfigTest::ConfigBundle>(tables);
        bundle->Loaded();
        level.SetScreens(&screens);
        Framework::MsgDispatcher::ClearEvent();
        for (const char* name : {Proj_vemt::GlobalEventType::LevelChange, Proj_vemt::GlobalEventType::RefreshTarget,
                                 Proj_vemt::GlobalEventType::LevelStateChange}) {
            Framework::MsgDispatcher::AddEventListener(name, [this, name](const Framework::EventArgs* args) {
                events.push_back(std::string(name) + (args && !args->empty() ? ":" + args->front().ToString() : ""));
            });
        }
    }
    int EventsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event == name;
        return count;
    }
    // Clears `count` plates of a food, each followed by the board's win check.
    void Clear(int food, int count = 1) {
        for (int i = 0; i < count; ++i) {
            level.Clean(food);
            level.CheckPass();
        }
    }

    SdkTesting::SdkTestHost sdk;
    std::unique_ptr<GameConfigTest::ConfigBundle> bundle;
    RecordingScreens screens;
    std::vector<std::string> events;
    Proj_vemt::LevelControl& level = Proj_vemt::LevelControl::I();
};

} // namespace LevelTesting
